#include "entry/RicalcoloCommessa.h"

#include "base/CapturingReporter.h"
#include "base/NumberFormat.h"
#include "base/TestiTradotti.h"
#include "catalogue/ReadTransaction.h"

#include <wx/intl.h>

#include <algorithm>
#include "base/Reporter.h"

namespace
{

// Keeps the catalogue's errors for the caller: one per entry would be one box per entry.
class CErroriCatalogo : public IReporter
{
public:
    CErroriCatalogo(IReporter& next, std::vector<wxString>& errori) : m_next(next), m_errori(errori) {}

    void ShowInfo(const wxString& text) override { m_next.ShowInfo(text); }
    void ShowError(const wxString& text) override { m_errori.push_back(text); }
    // Nobody is there to answer while an order is recomputed.
    bool AskYesNo(const wxString&) override { return false; }

private:
    IReporter& m_next;
    std::vector<wxString>& m_errori;
};

} // namespace

std::vector<wxString> RicalcoloCommessa::SenzaDistinta() const
{
    std::vector<wxString> entries;
    for (size_t i = 0; i < serramenti.size(); ++i)
        if (serramenti[i].perdeDistinta)
            entries.push_back(IntToString(static_cast<int>(serramenti[i].indice + 1)) + wxS(" ") +
                              serramenti[i].serramento.Nome);
    return entries;
}

namespace
{

// The descriptions follow the language the list was computed in: a list computed in Italian
// is no stale list for a Russian reader.
bool StessaRiga(const CArticolo& a, const CArticolo& b)
{
    return a.Codice == b.Codice && a.Finitura == b.Finitura && a.NPezzi == b.NPezzi && a.Quantita == b.Quantita;
}

} // namespace

size_t RigheDiverse(const std::vector<CArticolo>& prima, const std::vector<CArticolo>& dopo)
{
    const size_t comuni = std::min(prima.size(), dopo.size());
    size_t diverse = std::max(prima.size(), dopo.size()) - comuni;
    for (size_t i = 0; i < comuni; ++i)
        if (!StessaRiga(prima[i], dopo[i]))
            ++diverse;
    return diverse;
}

RicalcoloCommessa RicalcolaCommessa(const CCommessa& commessa, const EntryContext& context,
                                    const std::vector<size_t>& indici,
                                    const std::function<bool(size_t, size_t)>& avanzamento)
{
    RicalcoloCommessa ricalcolo;
    CErroriCatalogo errori(context.reporter, ricalcolo.errori);
    // The confirmation's refusal is the entry's verdict, not an error to gather.
    CCapturingReporter conferma(errori);
    const EntryContext gathering{context.db,        conferma,       context.languageId, context.isFrench,
                                 context.estrusore, context.profilo};
    std::vector<size_t> scelti = indici;
    if (scelti.empty())
        for (size_t i = 0; i < commessa.GetCount(); ++i)
            scelti.push_back(i);
    std::sort(scelti.begin(), scelti.end());
    scelti.erase(std::unique(scelti.begin(), scelti.end()), scelti.end());
    ricalcolo.serramenti.reserve(scelti.size());
    // One read of the catalogue for the whole order: each entry's look-ups and parts list run
    // on the same lock and the same prepared statements; and each text translated once.
    const CReadTransaction read(context.db);
    const CTestiTradotti testi;
    std::vector<CDatiSerramentoModel::CollegamentoProfilo> collegamenti;
    for (const size_t indice : scelti)
    {
        if (indice >= commessa.GetCount())
            continue;
        if (avanzamento && !avanzamento(ricalcolo.serramenti.size(), scelti.size()))
            break;
        const CSerramento& entry = commessa.Serramenti[indice];
        CDatiSerramentoModel model(gathering);
        model.CondividiCollegamenti(&collegamenti);
        model.ApriPerRicalcolo(entry);
        SerramentoRicalcolato result;
        result.indice = indice;
        conferma.StartCapture();
        const bool valido = model.Validate();
        const std::vector<wxString> rifiuti = conferma.StopCapture();
        if (!valido)
            result.rifiuto = rifiuti.empty() ? wxString(Tradotto(wxTRANSLATE("Non eseguibile"))) : rifiuti.front();
        result.esito = model.Ricalcola();
        result.motivo = model.Motivo();
        result.serramento = std::move(model.m_serramento);
        result.perdeDistinta = !entry.Articoli.empty() && result.serramento.Articoli.empty();
        result.righeDiverse = RigheDiverse(entry.Articoli, result.serramento.Articoli);
        ricalcolo.serramenti.push_back(std::move(result));
    }
    return ricalcolo;
}

bool ApplicaRicalcolo(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, bool ancheSenzaDistinta)
{
    bool changed = false;
    for (const SerramentoRicalcolato& entry : ricalcolo.serramenti)
    {
        const size_t i = entry.indice;
        if (i >= commessa.Serramenti.size() || (entry.perdeDistinta && !ancheSenzaDistinta) ||
            commessa.Serramenti[i] == entry.serramento)
            continue;
        commessa.Serramenti[i] = entry.serramento;
        changed = true;
    }
    if (changed)
        commessa.Modificata = true;
    return changed;
}
