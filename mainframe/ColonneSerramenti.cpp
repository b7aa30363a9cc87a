#include "mainframe/ColonneSerramenti.h"

#include "base/NumberFormat.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ChoiceQueries.h"
#include "entry/HingeTypes.h"
#include "entry/RicalcoloCommessa.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/wxsqlite3.h>

#include <set>

#include <algorithm>
#include <numeric>

namespace
{

const ColonnaInfo kColonne[kColonneSerramenti] = {
    {wxTRANSLATE("Nome"), 0, false},
    {wxTRANSLATE("Quantita'"), 70, true},
    {wxTRANSLATE("Anta"), 140, false},
    {wxTRANSLATE("Misure (mm)"), 120, false},
    {wxTRANSLATE("Vetro (mm)"), 85, true},
    {wxTRANSLATE("Tipo di cerniera"), 170, false},
    {wxTRANSLATE("Comando"), 110, false},
    {wxTRANSLATE("Finitura cerniera"), 110, false},
    {wxTRANSLATE("Righe distinta"), 90, true},
    {wxTRANSLATE("Stato"), 220, false},
};

wxString Nome(const std::map<int, wxString>& nomi, int id)
{
    const auto found = nomi.find(id);
    return found == nomi.end() ? wxString() : found->second;
}

wxString Anta(const CSerramento& s)
{
    const wxString tipologia = IsDoppia(s) ? _("Doppia anta") : _("Mono anta");
    return tipologia + wxS(", ") + (IsAperturaDestra(s) ? _("destra") : _("sinistra"));
}

wxString Misure(const CSerramento& s)
{
    wxString testo = IntToString(s.LarghezzaAnta) + wxS(" x ") + IntToString(s.AltezzaAnta);
    if (IsDoppia(s))
        testo += wxS(" + ") + IntToString(s.LarghezzaAntaAffiancata);
    return testo;
}

wxString Stato(const CSerramento& s, const EsitoVerifica& esito)
{
    if (esito.stato == EsitoVerifica::Rifiutato)
        return esito.motivo;
    if (s.Articoli.empty())
        return _("Senza distinta");
    if (esito.stato == EsitoVerifica::DaAggiornare)
        return _("Distinta da aggiornare");
    return wxString();
}

// A text column's key until the column is first sorted.
constexpr long kNonClassificato = -1;

// Numbers sort as numbers; a text column sorts by its text.
long Chiave(const CSerramento& s, int colonna)
{
    switch (colonna)
    {
    case ColonnaQuantita: return s.Quantita;
    case ColonnaMisure: return static_cast<long>(s.LarghezzaAnta) * 100000 + s.AltezzaAnta;
    case ColonnaVetro: return s.SpessoreVetro;
    case ColonnaRighe: return static_cast<long>(s.Articoli.size());
    default: return 0;
    }
}

bool Numerica(int colonna)
{
    return colonna == ColonnaQuantita || colonna == ColonnaMisure || colonna == ColonnaVetro ||
           colonna == ColonnaRighe;
}

wxUniChar SenzaAccento(wxUniChar c)
{
    static const wxString accentate = wxString::FromUTF8("àáâãäåèéêëìíîïòóôõöùúûüýÿçñ");
    static const wxString base = wxS("aaaaaaeeeeiiiiooooouuuuyycn");
    const int at = accentate.Find(c);
    return at == wxNOT_FOUND ? c : base[static_cast<size_t>(at)];
}

void LeggiCodici(wxSQLite3Database& db, const wxString& sql, std::map<int, wxString>& codici, IReporter& reporter)
{
    try
    {
        wxSQLite3ResultSet rows = db.ExecuteQuery(sql);
        while (rows.NextRow())
            codici[rows.GetInt(wxS("ID"))] = rows.GetString(wxS("CODE"));
    }
    catch (const wxSQLite3Exception& e)
    {
        ReportDataAccessError(reporter, e);
    }
}

// Each text compared once per change of the order, not at every click and keystroke: its place
// in the column's order becomes its key.
void ClassificaTesti(const std::vector<std::vector<wxString>>& testi, std::vector<std::vector<long>>& chiavi,
                     int colonna)
{
    if (testi.empty() || chiavi.front()[colonna] != kNonClassificato)
        return;
    std::vector<size_t> ordine(testi.size());
    std::iota(ordine.begin(), ordine.end(), size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](size_t a, size_t b) { return testi[a][colonna].CmpNoCase(testi[b][colonna]) < 0; });
    long posto = 0;
    for (size_t k = 0; k < ordine.size(); ++k)
    {
        // Texts that compare equal share a key, so that they keep the order of entry.
        if (k > 0 && testi[ordine[k - 1]][colonna].CmpNoCase(testi[ordine[k]][colonna]) != 0)
            ++posto;
        chiavi[ordine[k]][colonna] = posto;
    }
}

} // namespace

NomiCatalogo LeggiNomiCatalogo(wxSQLite3Database& db, const CCommessa& commessa, IReporter& reporter)
{
    std::set<int> comandi, finiture;
    for (const CSerramento& s : commessa.Serramenti)
    {
        if (s.CodiceComandoID > 0)
            comandi.insert(s.CodiceComandoID);
        if (s.FinituraCernieraID > 0)
            finiture.insert(s.FinituraCernieraID);
    }
    NomiCatalogo nomi;
    if (!comandi.empty())
        LeggiCodici(db, SqlCodiciArticoli({comandi.begin(), comandi.end()}), nomi.comandi, reporter);
    if (!finiture.empty())
        LeggiCodici(db, SqlCodiciFiniture({finiture.begin(), finiture.end()}), nomi.finiture, reporter);
    return nomi;
}

void EsitiDaRicalcolo(const RicalcoloCommessa& ricalcolo, size_t count, std::vector<EsitoVerifica>& esiti)
{
    esiti.resize(count);
    for (const SerramentoRicalcolato& entry : ricalcolo.serramenti)
    {
        if (entry.indice >= count)
            continue;
        EsitoVerifica& esito = esiti[entry.indice];
        esito = EsitoVerifica();
        esito.stato = EsitoVerifica::Buono;
        if (!entry.rifiuto.empty())
        {
            esito.stato = EsitoVerifica::Rifiutato;
            esito.motivo = entry.rifiuto;
        }
        else if (entry.righeDiverse > 0)
        {
            esito.stato = EsitoVerifica::DaAggiornare;
            esito.righeDiverse = entry.righeDiverse;
        }
    }
}

std::vector<EsitoVerifica> EsitiRiallineati(const std::vector<CSerramento>& prima,
                                            const std::vector<EsitoVerifica>& esiti,
                                            const std::vector<CSerramento>& dopo)
{
    std::vector<EsitoVerifica> allineati(dopo.size());
    // Every action inserts, removes or changes entries in place, never several of these at
    // once, so walking both lists side by side finds each entry that stayed.
    size_t i = 0;
    for (size_t j = 0; j < dopo.size();)
    {
        const size_t restanoPrima = prima.size() - i;
        const size_t restanoDopo = dopo.size() - j;
        if (restanoPrima > 0 && prima[i] == dopo[j])
        {
            if (i < esiti.size())
                allineati[j] = esiti[i];
            ++i;
            ++j;
        }
        else if (restanoDopo > restanoPrima)
            ++j; // put in
        else if (restanoPrima > restanoDopo)
            ++i; // taken out
        else
        {
            ++i; // changed
            ++j;
        }
    }
    return allineati;
}

const ColonnaInfo& InfoColonna(int colonna)
{
    return kColonne[std::clamp(colonna, 0, kColonneSerramenti - 1)];
}

wxString TestoColonna(const CSerramento& s, int colonna, const NomiCatalogo& nomi, const EsitoVerifica& esito)
{
    switch (colonna)
    {
    case ColonnaNome: return s.Nome;
    case ColonnaQuantita: return IntToString(s.Quantita);
    case ColonnaAnta: return Anta(s);
    case ColonnaMisure: return Misure(s);
    case ColonnaVetro: return IntToString(s.SpessoreVetro);
    case ColonnaCerniera:
    {
        const HingeType* tipo = FindHingeType(s.TipoCerniera);
        return tipo ? EtichettaCerniera(*tipo) : wxString();
    }
    case ColonnaComando:
        return s.CodiceComandoID == ComandoNessuno ? _("Nessuna") : Nome(nomi.comandi, s.CodiceComandoID);
    case ColonnaFinituraCerniera: return Nome(nomi.finiture, s.FinituraCernieraID);
    case ColonnaRighe: return IntToString(static_cast<int>(s.Articoli.size()));
    case ColonnaStato: return Stato(s, esito);
    default: return wxString();
    }
}

bool StatoInRosso(const CSerramento& s, const EsitoVerifica& esito)
{
    return esito.stato == EsitoVerifica::Rifiutato || s.Articoli.empty();
}

wxString TestoDiRicerca(const wxString& testo)
{
    wxString piano;
    piano.reserve(testo.length());
    for (wxUniChar c : testo)
    {
        const wxUniChar::value_type v = c.GetValue();
        if (v >= 'A' && v <= 'Z')
            c = wxUniChar(v + 0x20);
        else if ((v >= 0xC0 && v <= 0xDE && v != 0xD7) || (v >= 0x410 && v <= 0x42F))
            c = wxUniChar(v + 0x20); // Latin-1 and Cyrillic capitals
        else if (v >= 0x400 && v <= 0x40F)
            c = wxUniChar(v + 0x50);
        if (c.GetValue() == 0x451)
            c = wxUniChar(0x435); // ё reads as е
        piano += SenzaAccento(c);
    }
    return piano;
}

ColonneVisibili::ColonneVisibili()
{
    for (int i = 0; i < kColonneSerramenti; ++i)
    {
        visibile[i] = true;
        larghezza[i] = kColonne[i].larghezza;
    }
}

ColonneVisibili ColonneVisibili::Leggi(const wxString& testo)
{
    // "width,width,..." in column order, a hidden column's width negative; anything unreadable
    // keeps the default of its column.
    ColonneVisibili colonne;
    wxStringTokenizer parti(testo, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < kColonneSerramenti && parti.HasMoreTokens(); ++i)
    {
        long valore = 0;
        if (!parti.GetNextToken().ToLong(&valore) || valore == 0 || valore < -2000 || valore > 2000)
            continue;
        colonne.visibile[i] = valore > 0 || i <= ColonnaQuantita;
        colonne.larghezza[i] = static_cast<int>(std::abs(valore));
    }
    return colonne;
}

wxString ColonneVisibili::Scrivi() const
{
    wxString testo;
    for (int i = 0; i < kColonneSerramenti; ++i)
    {
        if (i > 0)
            testo += wxS(",");
        const int w = std::max(1, larghezza[i]);
        testo += IntToString(visibile[i] ? w : -w);
    }
    return testo;
}

void CVistaSerramenti::Aggiorna(const CCommessa& commessa, const NomiCatalogo& nomi,
                                const std::vector<EsitoVerifica>& esiti)
{
    const EsitoVerifica nessuno;
    const size_t n = commessa.GetCount();
    m_testi.assign(n, {});
    m_chiavi.assign(n, {});
    m_ricerca.assign(n, wxString());
    m_rosso.assign(n, false);
    for (size_t i = 0; i < n; ++i)
    {
        const CSerramento& s = commessa.Serramenti[i];
        const EsitoVerifica& esito = i < esiti.size() ? esiti[i] : nessuno;
        m_rosso[i] = StatoInRosso(s, esito);
        wxString ricerca;
        for (int c = 0; c < kColonneSerramenti; ++c)
        {
            m_testi[i].push_back(TestoColonna(s, c, nomi, esito));
            m_chiavi[i].push_back(Numerica(c) ? Chiave(s, c) : kNonClassificato);
            ricerca += m_testi[i].back() + wxS("\n");
        }
        for (const CArticolo& articolo : s.Articoli)
            ricerca += articolo.Codice + wxS("\n");
        m_ricerca[i] = TestoDiRicerca(ricerca);
    }
    Ricostruisci();
}

void CVistaSerramenti::Ordina(int colonna)
{
    if (colonna < 0 || colonna >= kColonneSerramenti)
        return;
    m_crescente = colonna == m_colonna ? !m_crescente : true;
    m_colonna = colonna;
    Ricostruisci();
}

void CVistaSerramenti::Filtra(const wxString& testo)
{
    m_filtro = TestoDiRicerca(testo);
    Ricostruisci();
}

long CVistaSerramenti::Riga(size_t indice) const
{
    return indice < m_posizioni.size() ? m_posizioni[indice] : -1;
}

void CVistaSerramenti::Ricostruisci()
{
    m_righe.clear();
    for (size_t i = 0; i < m_testi.size(); ++i)
        if (m_filtro.empty() || m_ricerca[i].find(m_filtro) != wxString::npos)
            m_righe.push_back(i);
    if (m_colonna >= 0)
    {
        const int c = m_colonna;
        ClassificaTesti(m_testi, m_chiavi, c);
        const auto prima = [&](size_t a, size_t b) { return m_chiavi[a][c] < m_chiavi[b][c]; };
        // Equal rows keep the order of entry, whichever way the column sorts.
        if (m_crescente)
            std::stable_sort(m_righe.begin(), m_righe.end(), prima);
        else
            std::stable_sort(m_righe.begin(), m_righe.end(), [&](size_t a, size_t b) { return prima(b, a); });
    }
    m_posizioni.assign(m_testi.size(), -1);
    for (size_t r = 0; r < m_righe.size(); ++r)
        m_posizioni[m_righe[r]] = static_cast<long>(r);
}
