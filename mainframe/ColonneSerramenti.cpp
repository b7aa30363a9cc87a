/*
 * Turns the entries of an order into the rows and cells of a list: the text of each column, its
 * red state, the widths saved as text, and the sorted and filtered view over them. Catalogue codes
 * are read once into a NomiCatalogo and check outcomes come in as one value per entry, so drawing
 * a cell needs no query. CVistaSerramenti points to the order and holds row lists that translate
 * between row and entry number. Aggiorna must come first; after the order changes,
 * AggiornaCambiati carries the cached outcomes, search texts and rows over to the new positions,
 * or falls back to a full Aggiorna when the change does not add up.
 */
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

// Indexed by column number, so the lines must stand in the order of the Colonna constants.
// wxTRANSLATE only marks a title for the message catalogue; the translation itself has to happen
// where the title is shown.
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
    // The order of the tests is the priority: a refusal hides a missing parts list, and a missing
    // list hides an outdated one. An entry found good and one never checked both give an empty
    // text.
    if (esito.stato == EsitoVerifica::Rifiutato)
        return esito.motivo;
    if (s.Articoli.empty())
        return _("Senza distinta");
    if (esito.stato == EsitoVerifica::DaAggiornare)
        return _("Distinta da aggiornare");
    return wxString();
}

// Numbers sort as numbers; a text column sorts by its text.
long Chiave(const CSerramento& s, int colonna)
{
    switch (colonna)
    {
    case ColonnaQuantita: return s.Quantita;
    // Width decides and height breaks the tie, as long as the height stays below 100000: 800 x
    // 2100 gives 80002100, which sorts before 800 x 2200 (80002200) and 900 x 100 (90000100).
    case ColonnaMisure: return static_cast<long>(s.LarghezzaAnta) * 100000 + s.AltezzaAnta;
    case ColonnaVetro: return s.SpessoreVetro;
    case ColonnaRighe: return static_cast<long>(s.Articoli.size());
    default: return 0;
    }
}

// Must name the same columns as the cases of Chiave: a column listed here alone would get key 0
// for every entry and never sort.
bool Numerica(int colonna)
{
    return colonna == ColonnaQuantita || colonna == ColonnaMisure || colonna == ColonnaVetro ||
           colonna == ColonnaRighe;
}

wxUniChar SenzaAccento(wxUniChar c)
{
    // The two strings run in parallel, one base letter for each accented one: è stands at 6, and
    // so does the first e of `base`. Only small letters are listed, so capitals must be lowered
    // before the call.
    static const wxString accentate = wxString::FromUTF8("àáâãäåèéêëìíîïòóôõöùúûüýÿçñ");
    static const wxString base = wxS("aaaaaaeeeeiiiiooooouuuuyycn");
    const int at = accentate.Find(c);
    return at == wxNOT_FOUND ? c : base[static_cast<size_t>(at)];
}

// A database error goes to the reporter and not to the caller; the codes read before it stay in
// the map.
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

// Whether `cambio` can take `prima` entries to `dopo`: positions ascending, each once, within
// the order they belong to.
bool Coerente(const CambioPosizioni& cambio, size_t prima, size_t dopo)
{
    const auto crescenti = [](const std::vector<size_t>& p, size_t limite)
    {
        // Strictly ascending, so {2, 2} fails as well as {3, 1}. Riallinea walks each list once
        // and would miss a position that came late or twice.
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i] >= limite || (i > 0 && p[i] <= p[i - 1]))
                return false;
        return true;
    };
    // The size of `tolti` is tested before it is subtracted, because the unsigned difference would
    // wrap. With 5 entries, 2 taken out and 1 put in, `dopo` must be 4.
    return cambio.noto && cambio.tolti.size() <= prima && prima - cambio.tolti.size() + cambio.messi.size() == dopo &&
           crescenti(cambio.tolti, prima) && crescenti(cambio.messi, dopo);
}

// One value per entry of the order as it was made one per entry of the order as it became, in
// one pass: the values of the entries taken out go, the entries put in get `nuovo(position)`.
template <class T, class Nuovo>
std::vector<T> Riallinea(std::vector<T> valori, const CambioPosizioni& cambio, Nuovo nuovo)
{
    // Needs a change that Coerente accepted; the reads below have no bounds check of their own.
    // `tolti` holds positions in the old order, `messi` positions in the new one. Values {A, B, C,
    // D} with tolti {1} and messi {2} become {A, C, new, D}.
    const size_t dopo = valori.size() - cambio.tolti.size() + cambio.messi.size();
    std::vector<T> allineati;
    allineati.reserve(dopo);
    size_t vecchio = 0;
    auto tolto = cambio.tolti.begin();
    auto messo = cambio.messi.begin();
    for (size_t j = 0; j < dopo; ++j)
    {
        if (messo != cambio.messi.end() && *messo == j)
        {
            allineati.push_back(nuovo(j));
            ++messo;
            continue;
        }
        // A loop and not a single test, since neighbours may go together: with tolti {1, 2},
        // `vecchio` moves from 1 straight to 3.
        for (; tolto != cambio.tolti.end() && *tolto == vecchio; ++tolto)
            ++vecchio;
        allineati.push_back(std::move(valori[vecchio++]));
    }
    return allineati;
}

} // namespace

NomiCatalogo LeggiNomiCatalogo(wxSQLite3Database& db, const CCommessa& commessa, IReporter& reporter)
{
    // Sets, so that an id shared by many entries is asked for once. Ids of zero or less are not
    // looked up, and an empty set runs no query.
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
    // A code the catalogue does not have is known to be empty: no need to ask again.
    for (const int id : comandi)
        nomi.comandi.emplace(id, wxString());
    for (const int id : finiture)
        nomi.finiture.emplace(id, wxString());
    return nomi;
}

void EsitiDaRicalcolo(const RicalcoloCommessa& ricalcolo, size_t count, std::vector<EsitoVerifica>& esiti)
{
    // Entries the recalculation does not mention keep the outcome they had; those added by the
    // resize start with a default one.
    esiti.resize(count);
    for (const SerramentoRicalcolato& entry : ricalcolo.serramenti)
    {
        if (entry.indice >= count)
            continue;
        EsitoVerifica& esito = esiti[entry.indice];
        // Reset first, so that no reason or line count from an earlier check survives under the
        // new state.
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

// Tells whether `nomi` already covers the entries at these positions, so that the catalogue need
// not be read again. It looks for the id and not for a text: a code known to be empty counts as
// present. A position past the end gives false.
bool NomiCompleti(const NomiCatalogo& nomi, const CCommessa& commessa, const std::vector<size_t>& posizioni)
{
    for (const size_t i : posizioni)
    {
        if (i >= commessa.GetCount())
            return false;
        const CSerramento& s = commessa.Serramenti[i];
        if ((s.CodiceComandoID > 0 && !nomi.comandi.count(s.CodiceComandoID)) ||
            (s.FinituraCernieraID > 0 && !nomi.finiture.count(s.FinituraCernieraID)))
            return false;
    }
    return true;
}

std::vector<EsitoVerifica> EsitiRiallineati(std::vector<EsitoVerifica> esiti, const CambioPosizioni& cambio)
{
    // The new size is worked out from the change itself, so here Coerente really tests the
    // positions, `noto`, and that no more is taken out than there is. An empty result means that
    // no outcome is known.
    if (esiti.empty() || !Coerente(cambio, esiti.size(), esiti.size() - cambio.tolti.size() + cambio.messi.size()))
        return {};
    return Riallinea(std::move(esiti), cambio, [](size_t) { return EsitoVerifica(); });
}

const ColonnaInfo& InfoColonna(int colonna)
{
    // An out-of-range column gets the nearest valid one: -1 gives the first, a number too large
    // the last.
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
        // The "no control" value is tested before the map, which would give an empty text for an
        // id it does not hold.
        return s.CodiceComandoID == ComandoNessuno ? _("Nessuna") : Nome(nomi.comandi, s.CodiceComandoID);
    case ColonnaFinituraCerniera: return Nome(nomi.finiture, s.FinituraCernieraID);
    case ColonnaRighe: return IntToString(static_cast<int>(s.Articoli.size()));
    case ColonnaStato: return Stato(s, esito);
    default: return wxString();
    }
}

// An outdated parts list is not red; only a refusal or an empty list is.
bool StatoInRosso(const CSerramento& s, const EsitoVerifica& esito)
{
    return esito.stato == EsitoVerifica::Rifiutato || s.Articoli.empty();
}

// Filter and searched texts both pass through here, which makes the search blind to case and
// accents. Case goes first because SenzaAccento knows small letters only: È (0xC8) becomes è
// (0xE8), then e.
wxString TestoDiRicerca(const wxString& testo)
{
    wxString piano;
    piano.reserve(testo.length());
    for (wxUniChar c : testo)
    {
        const wxUniChar::value_type v = c.GetValue();
        // 0xD7 is left out below because it is the multiplication sign, in the middle of the
        // Latin-1 capitals. Ё (0x401) takes the 0x50 step to 0x451 and is then folded to 0x435
        // like its small form.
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
    // Empty parts are returned too, so that later widths stay with their columns: in "100,,80" the
    // second column keeps its default and the third gets 80.
    wxStringTokenizer parti(testo, wxS(","), wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < kColonneSerramenti && parti.HasMoreTokens(); ++i)
    {
        long valore = 0;
        if (!parti.GetNextToken().ToLong(&valore) || valore == 0 || valore < -2000 || valore > 2000)
            continue;
        // Columns up to ColonnaQuantita cannot be hidden: a negative width there still sets the
        // width, but the column stays visible.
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
        // At least 1, since the sign carries the visibility and zero has none; Leggi would skip a
        // 0. A default width of 0 is thus written as 1.
        const int w = std::max(1, larghezza[i]);
        testo += IntToString(visibile[i] ? w : -w);
    }
    return testo;
}

void CVistaSerramenti::Aggiorna(const CCommessa& commessa, const NomiCatalogo& nomi, std::vector<EsitoVerifica> esiti)
{
    // Only the address is kept: the order must outlive the view or be replaced by another
    // Aggiorna. Sort column and filter are left as they were and applied again by Ricostruisci.
    m_commessa = &commessa;
    m_quanti = commessa.GetCount();
    m_nomi = nomi;
    m_esiti = std::move(esiti);
    // Keeps the rule that there are either no outcomes or exactly one per entry.
    if (m_esiti.size() != m_quanti)
        m_esiti.resize(m_esiti.empty() ? 0 : m_quanti);
    m_ricerca.clear();
    Ricostruisci();
}

void CVistaSerramenti::AggiornaCambiati(const CCommessa& commessa, const NomiCatalogo& nomi,
                                        const CambioPosizioni& cambio)
{
    const size_t prima = m_quanti;
    const size_t dopo = commessa.GetCount();
    // The order has already changed when this is called, so `prima` comes from the view's own
    // count. Another order, or a change that does not fit the two counts, means starting again
    // without outcomes.
    if (m_commessa != &commessa || !Coerente(cambio, prima, dopo))
    {
        Aggiorna(commessa, nomi, std::vector<EsitoVerifica>());
        return;
    }
    m_quanti = dopo;
    m_nomi = nomi;
    if (!m_esiti.empty())
        m_esiti = Riallinea(std::move(m_esiti), cambio, [](size_t) { return EsitoVerifica(); });
    // Comes after the names and outcomes are updated, because Ricerca builds the text of a new
    // entry from both. Entries that stay keep their old search text.
    if (m_ricerca.size() == prima && prima > 0)
        m_ricerca = Riallinea(std::move(m_ricerca), cambio, [this](size_t j) { return Ricerca(j); });
    else
        m_ricerca.clear();
    if (Identita())
        return;
    if (!m_filtro.empty() && m_ricerca.size() != dopo)
    {
        Ricostruisci();
        return;
    }
    // The rows that stay keep their order under their new numbers; the entries put in find
    // their place among them.
    constexpr size_t kNuova = static_cast<size_t>(-1);
    // `vecchie` gives the old number for each new position, and `nuovo` turns that round. With 4
    // entries, tolti {1} and messi {2}, `vecchie` is {0, 2, kNuova, 3} and `nuovo` is {0, -1, 1,
    // 3}; rows {3, 0, 1, 2} then become {3, 0, 1}.
    std::vector<size_t> vecchie(prima);
    std::iota(vecchie.begin(), vecchie.end(), size_t{0});
    vecchie = Riallinea(std::move(vecchie), cambio, [](size_t) { return kNuova; });
    std::vector<long> nuovo(prima, -1);
    for (size_t j = 0; j < vecchie.size(); ++j)
        if (vecchie[j] != kNuova)
            nuovo[vecchie[j]] = static_cast<long>(j);
    std::vector<size_t> righe;
    righe.reserve(m_righe.size() + cambio.messi.size());
    for (const size_t r : m_righe)
        if (nuovo[r] >= 0)
            righe.push_back(static_cast<size_t>(nuovo[r]));
    // The binary search relies on the rows being sorted just as Prima compares them, so Prima and
    // the sorts in Ricostruisci must agree, ties included.
    for (const size_t j : cambio.messi)
        if (m_filtro.empty() || m_ricerca[j].find(m_filtro) != std::string::npos)
            righe.insert(
                std::lower_bound(righe.begin(), righe.end(), j, [this](size_t a, size_t b) { return Prima(a, b); }), j);
    m_righe = std::move(righe);
    Posizioni();
}

void CVistaSerramenti::Ordina(int colonna)
{
    if (colonna < 0 || colonna >= kColonneSerramenti)
        return;
    // Compared with the old column, so it must run before m_colonna is set: the same column again
    // reverses the order, another one starts ascending.
    m_crescente = colonna == m_colonna ? !m_crescente : true;
    m_colonna = colonna;
    Ricostruisci();
}

void CVistaSerramenti::Filtra(const wxString& testo)
{
    m_filtro = TestoDiRicerca(testo).utf8_string();
    Ricostruisci();
}

// The row showing an entry, or -1 when the filter hides it or the entry does not exist. Without
// row lists, row and entry number are the same.
long CVistaSerramenti::Riga(size_t indice) const
{
    if (Identita())
        return indice < m_quanti ? static_cast<long>(indice) : -1;
    return indice < m_posizioni.size() ? m_posizioni[indice] : -1;
}

const EsitoVerifica& CVistaSerramenti::EsitoDi(size_t indice) const
{
    // Static, so that the reference returned for an entry without an outcome stays valid.
    static const EsitoVerifica nessuno;
    return indice < m_esiti.size() ? m_esiti[indice] : nessuno;
}

wxString CVistaSerramenti::Testo(size_t indice, int colonna) const
{
    // The list may be drawn before it learns that the order shrank.
    if (!m_commessa || indice >= m_commessa->GetCount())
        return wxString();
    return TestoColonna(m_commessa->Serramenti[indice], colonna, m_nomi, EsitoDi(indice));
}

bool CVistaSerramenti::Rosso(size_t indice) const
{
    return m_commessa && indice < m_commessa->GetCount() &&
           StatoInRosso(m_commessa->Serramenti[indice], EsitoDi(indice));
}

std::string CVistaSerramenti::Ricerca(size_t indice) const
{
    wxString ricerca;
    // The line break after each text keeps a match from running from the end of one column into
    // the next. The article codes added below make an entry findable by a part that no column
    // shows.
    for (int c = 0; c < kColonneSerramenti; ++c)
        ricerca += Testo(indice, c) + wxS("\n");
    if (m_commessa && indice < m_commessa->GetCount())
        for (const CArticolo& articolo : m_commessa->Serramenti[indice].Articoli)
            ricerca += articolo.Codice + wxS("\n");
    // UTF-8 keeps a quarter of the memory, and finds a text exactly where the characters do.
    return TestoDiRicerca(ricerca).utf8_string();
}

bool CVistaSerramenti::Prima(size_t a, size_t b) const
{
    int confronto = 0;
    if (m_colonna >= 0 && m_commessa && a < m_commessa->GetCount() && b < m_commessa->GetCount())
    {
        if (Numerica(m_colonna))
        {
            const long x = Chiave(m_commessa->Serramenti[a], m_colonna);
            const long y = Chiave(m_commessa->Serramenti[b], m_colonna);
            confronto = x < y ? -1 : (x > y ? 1 : 0);
        }
        else
            confronto = Testo(a, m_colonna).CmpNoCase(Testo(b, m_colonna));
        // Turned round before the tie is settled, so that a descending sort leaves equal rows in
        // order of entry.
        if (!m_crescente)
            confronto = -confronto;
    }
    // Equal rows keep the order of entry, whichever way the column sorts.
    return confronto != 0 ? confronto < 0 : a < b;
}

void CVistaSerramenti::Ricostruisci()
{
    m_righe.clear();
    m_posizioni.clear();
    if (Identita())
    {
        m_righe.shrink_to_fit();
        m_posizioni.shrink_to_fit();
        return;
    }
    const size_t n = m_quanti;
    // The search texts are made only once a filter needs them and kept for the next one, so typing
    // further in the filter only searches.
    if (!m_filtro.empty() && m_ricerca.size() != n)
    {
        m_ricerca.clear();
        m_ricerca.reserve(n);
        for (size_t i = 0; i < n; ++i)
            m_ricerca.push_back(Ricerca(i));
    }
    for (size_t i = 0; i < n; ++i)
        if (m_filtro.empty() || m_ricerca[i].find(m_filtro) != std::string::npos)
            m_righe.push_back(i);
    // The order may have shrunk since m_quanti was taken; the rows then stay unsorted, as the keys
    // would read past its end.
    if (m_colonna >= 0 && m_commessa && n <= m_commessa->GetCount())
    {
        const int c = m_colonna;
        const bool crescente = m_crescente;
        // Each key made once, not at every comparison; equal keys keep the order of entry.
        if (Numerica(c))
        {
            // Indexed by entry number, not by row, hence `n` places even when the filter leaves
            // few rows; only those rows get a key.
            std::vector<long> chiavi(n);
            for (const size_t i : m_righe)
                chiavi[i] = Chiave(m_commessa->Serramenti[i], c);
            // Descending swaps the operands instead of reversing the result: quantities {2, 5, 2}
            // give rows 1, 0, 2, where a reversed ascending list would give 1, 2, 0.
            std::stable_sort(m_righe.begin(), m_righe.end(),
                             [&](size_t a, size_t b)
                             { return crescente ? chiavi[a] < chiavi[b] : chiavi[b] < chiavi[a]; });
        }
        else
        {
            std::vector<wxString> testi(n);
            for (const size_t i : m_righe)
                testi[i] = Testo(i, c);
            std::stable_sort(m_righe.begin(), m_righe.end(),
                             [&](size_t a, size_t b)
                             {
                                 const int confronto = testi[a].CmpNoCase(testi[b]);
                                 return crescente ? confronto < 0 : confronto > 0;
                             });
        }
    }
    Posizioni();
}

void CVistaSerramenti::Posizioni()
{
    // The inverse of m_righe, with -1 for entries that have no row: rows {2, 0} of 3 entries give
    // {1, -1, 0}. It must be made again whenever m_righe changes, or Riga answers with old rows.
    m_posizioni.assign(m_quanti, -1);
    for (size_t r = 0; r < m_righe.size(); ++r)
        m_posizioni[m_righe[r]] = static_cast<long>(r);
}
