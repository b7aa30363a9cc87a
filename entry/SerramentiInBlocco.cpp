/*
 * Runs window entries through the entry dialog's model without the dialog, then writes the ones
 * that pass into the order. Import and bulk edit share one shape: each entry is copied, confirmed
 * on the copy and sorted into accepted or refused, while the order itself stays untouched. Only
 * after the last entry does the caller's callback decide whether a partial result goes in. Writing
 * therefore comes in a single final step, and the modified flag is raised only if something was
 * written.
 */
#include "entry/SerramentiInBlocco.h"

#include "base/CapturingReporter.h"
#include "base/NumberFormat.h"
#include "entry/DatiSerramentoModel.h"
#include "entry/DatiSerramentoRules.h"
#include "entry/EntryControlTable.h"

#include <wx/intl.h>

#include <algorithm>
#include <type_traits>

namespace
{

// Tells the choice controls from the other bindings at compile time, whatever row type the choice
// lists.
template <class T> struct IsChoice : std::false_type
{
};
template <class Data> struct IsChoice<CChoiceModel<Data>> : std::true_type
{
};

// The first choice whose stored key the look-ups of the order's profile do not offer: the
// dialog would show it with nothing selected. The empty text when every key is offered.
wxString SceltaNonOfferta(const CDatiSerramentoModel& model, const CSerramento& serramento)
{
    for (const EntryControl& control : EntryControls())
    {
        wxString motivo;
        // Remembers which member failed, so that its name can be looked up once the visit is over.
        int CSerramento::*field = nullptr;
        std::visit(
            [&](const auto& b)
            {
                using Control = std::remove_cvref_t<decltype(model.*b.control)>;
                // The other kinds of control must not compile this branch: their fields need not
                // be integers and have no key to look up.
                if constexpr (IsChoice<Control>::value)
                {
                    const Control& choice = model.*b.control;
                    const int key = serramento.*b.field;
                    // A choice the entry does not use (the side sash's of a single window) is
                    // disabled, and its key means nothing.
                    const bool given = key > 0 || key == ComandoNessuno;
                    if (given && choice.enabled && choice.SelectedKey(control.nessuno) != key)
                    {
                        motivo = SceltaMancante(control.id);
                        field = b.field;
                    }
                }
            },
            control.binding);
        if (!motivo.empty())
        {
            // The name comes from matching member pointers: a field called X holding key 7 adds ":
            // X 7". Without a match the reason stands alone.
            for (const SerramentoField& campo : kSerramentoFields)
                if (campo.integer == field)
                    motivo += wxS(": ") + wxString(campo.name) + wxS(" ") + IntToString(serramento.*campo.integer);
            return motivo;
        }
    }
    return wxString();
}

} // namespace

wxString ConfermaSerramento(const EntryContext& context, CSerramento& serramento)
{
    CCapturingReporter reporter(context.reporter);
    const EntryContext ctx{context.db,       reporter,          context.languageId,
                           context.isFrench, context.estrusore, context.profilo};
    CDatiSerramentoModel model(ctx);
    model.Apri(serramento);
    // The dialog runs its interlocks at every idle time: until nothing more is forced.
    for (int i = 0; i < 8 && model.UpdateUI(); ++i)
    {
    }
    // Must follow the interlocks, since they settle which choices are enabled, and that decides
    // which keys are checked.
    if (const wxString motivo = SceltaNonOfferta(model, serramento); !motivo.empty())
        return motivo;
    model.Ricalcola();
    // The capture spans the validation alone, so the first message gathered is a reason for
    // refusal and not an earlier one.
    reporter.StartCapture();
    const bool ok = model.Validate();
    const std::vector<wxString> rifiuti = reporter.StopCapture();
    // A refusal without a message still needs a text, because an empty result means the entry
    // passed.
    if (!ok)
        return rifiuti.empty() ? wxString(_("Non eseguibile")) : rifiuti.front();
    // The caller's entry is written only here, after every check, which is what leaves a refused
    // one intact.
    serramento = model.m_serramento;
    return wxString();
}

EsitoImportazione ImportaSerramenti(CCommessa& commessa, const std::vector<RigaElenco>& righe,
                                    const EntryContext& context, const DecidiRifiutati& decidi)
{
    EsitoImportazione esito;
    std::vector<CSerramento> accettati;
    accettati.reserve(righe.size());
    for (const RigaElenco& riga : righe)
    {
        CSerramento serramento = riga.serramento;
        const wxString motivo = ConfermaSerramento(context, serramento);
        if (motivo.empty())
            accettati.push_back(std::move(serramento));
        else
            esito.rifiutati.push_back({riga.riga, riga.serramento.Nome, motivo});
    }
    // Without a callback a single refusal cancels the whole import. The result then lists the
    // refusals, with zero entries added.
    if (!esito.rifiutati.empty() && !(decidi && decidi(accettati.size(), esito.rifiutati)))
        return esito;
    // Taken before anything is appended: with 4 entries in the order and 3 accepted, the new ones
    // occupy positions 4 to 6.
    esito.primo = commessa.Serramenti.size();
    esito.aggiunti = accettati.size();
    commessa.Serramenti.reserve(commessa.Serramenti.size() + accettati.size());
    for (CSerramento& serramento : accettati)
        commessa.Serramenti.push_back(std::move(serramento));
    if (esito.aggiunti > 0)
        commessa.Modificata = true;
    return esito;
}

EsitoModifica ModificaSerramenti(CCommessa& commessa, std::vector<size_t> posizioni,
                                 const std::vector<CampoImpostato>& campi, const EntryContext& context,
                                 const DecidiRifiutati& decidi)
{
    // Sorting brings duplicates together for removal, so {3, 1, 3} becomes {1, 3} and no entry is
    // confirmed twice. The early exit below and the ascending result rely on this order too.
    std::sort(posizioni.begin(), posizioni.end());
    posizioni.erase(std::unique(posizioni.begin(), posizioni.end()), posizioni.end());
    EsitoModifica esito;
    std::vector<std::pair<size_t, CSerramento>> cambiati;
    for (const size_t posizione : posizioni)
    {
        if (posizione >= commessa.Serramenti.size())
            break;
        CSerramento serramento = commessa.Serramenti[posizione];
        // All the fields are set before the one confirmation, so the checks judge the combined
        // change and not its intermediate states.
        for (const CampoImpostato& c : campi)
        {
            wxString errore;
            if (c.campo)
                LeggiCampo(*c.campo, c.valore, serramento, errore);
        }
        const wxString motivo = ConfermaSerramento(context, serramento);
        // An entry that passes but comes out equal to the stored one lands in neither list, so the
        // count given to the callback covers real changes only.
        if (!motivo.empty())
            esito.rifiutati.push_back({posizione + 1, commessa.Serramenti[posizione].Nome, motivo});
        else if (serramento != commessa.Serramenti[posizione])
            cambiati.emplace_back(posizione, std::move(serramento));
    }
    if (!esito.rifiutati.empty() && !(decidi && decidi(cambiati.size(), esito.rifiutati)))
        return esito;
    for (auto& [posizione, serramento] : cambiati)
    {
        commessa.Serramenti[posizione] = std::move(serramento);
        esito.modificati.push_back(posizione);
    }
    if (!esito.modificati.empty())
        commessa.Modificata = true;
    return esito;
}
