#include "entry/RicalcoloCommessa.h"

#include "base/NumberFormat.h"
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
            entries.push_back(IntToString(static_cast<int>(i + 1)) + wxS(" ") + serramenti[i].serramento.Nome);
    return entries;
}

RicalcoloCommessa RicalcolaCommessa(const CCommessa& commessa, const EntryContext& context)
{
    RicalcoloCommessa ricalcolo;
    CErroriCatalogo errori(context.reporter, ricalcolo.errori);
    const EntryContext gathering{context.db,        errori,         context.languageId, context.isFrench,
                                 context.estrusore, context.profilo};
    ricalcolo.serramenti.reserve(commessa.GetCount());
    for (const CSerramento& entry : commessa.Serramenti)
    {
        CDatiSerramentoModel model(gathering);
        model.Apri(entry);
        SerramentoRicalcolato result;
        result.esito = model.Ricalcola();
        result.motivo = model.Motivo();
        result.serramento = model.m_serramento;
        result.perdeDistinta = !entry.Articoli.empty() && result.serramento.Articoli.empty();
        ricalcolo.serramenti.push_back(std::move(result));
    }
    return ricalcolo;
}

bool ApplicaRicalcolo(CCommessa& commessa, const RicalcoloCommessa& ricalcolo, bool ancheSenzaDistinta)
{
    bool changed = false;
    for (size_t i = 0; i < ricalcolo.serramenti.size() && i < commessa.Serramenti.size(); ++i)
    {
        const SerramentoRicalcolato& entry = ricalcolo.serramenti[i];
        if ((entry.perdeDistinta && !ancheSenzaDistinta) || commessa.Serramenti[i] == entry.serramento)
            continue;
        commessa.Serramenti[i] = entry.serramento;
        changed = true;
    }
    if (changed)
        commessa.Modificata = true;
    return changed;
}
