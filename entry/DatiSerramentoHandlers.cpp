// What the window entry does when the user changes a control: keep the entry in step,
// refill the choices that depend on the change, warn, and recompute. Which rule belongs to
// which control, and what follows it, is in the control table (EntryControlTable.cpp).

#include "entry/DatiSerramentoModel.h"

#include "base/NumberFormat.h"
#include "base/Reporter.h"
#include "entry/EntryControlTable.h"
#include "entry/EntryLimits.h"
#include "job/SerramentoFacts.h"

#include <wx/intl.h>

#include <type_traits>

bool AcceptsKey(int keyCode)
{
    // A size is a whole number of millimetres: no decimals, no negatives.
    return keyCode != ',' && keyCode != '-' && keyCode != '.';
}

void CDatiSerramentoModel::EditText(int id, const wxString& text)
{
    const EntryControl* control = FindEntryControl(id);
    if (!control || Kind(*control) != EntryKind::Text)
        return;
    CTextModel& field = Text(id);
    field.value = text;
    field.modified = true;
    // Filling the fields for the entry being opened must not recompute.
    if (m_inTrasferimento)
        return;
    Reagisci(*control, control->onChange);
}

void CDatiSerramentoModel::Select(int id, int index)
{
    const EntryControl* control = FindEntryControl(id);
    if (!control)
        return;
    const EntryKind kind = Kind(*control);
    if (kind != EntryKind::Radio && kind != EntryKind::Choice)
        return;
    VisitControl(*control, *this,
                 [index](auto& model)
                 {
                     if constexpr (requires { model.SetSelection(index); })
                         model.SetSelection(index);
                 });
    Reagisci(*control, control->onChange);
}

void CDatiSerramentoModel::Check(int id, bool checked)
{
    const EntryControl* control = FindEntryControl(id);
    if (!control || Kind(*control) != EntryKind::Check)
        return;
    VisitControl(*control, *this,
                 [checked](auto& model)
                 {
                     if constexpr (std::is_same_v<std::remove_cvref_t<decltype(model)>, CCheckModel>)
                         model.value = checked;
                 });
    Reagisci(*control, control->onChange);
}

void CDatiSerramentoModel::LeaveText(int id)
{
    if (const EntryControl* control = FindEntryControl(id))
        Reagisci(*control, control->onLeave);
}

void CDatiSerramentoModel::Reagisci(const EntryControl& control, const EntryReaction& reaction)
{
    const bool procede = VisitControl(control, *this,
                                      [&](const auto& model)
                                      {
                                          using Model = std::remove_cvref_t<decltype(model)>;
                                          switch (reaction.quando)
                                          {
                                          case Quando::Mai:
                                              return false;
                                          case Quando::Sempre:
                                              return true;
                                          case Quando::SeSpuntato:
                                              if constexpr (std::is_same_v<Model, CCheckModel>)
                                                  return model.value;
                                              break;
                                          case Quando::SeModificato:
                                              if constexpr (std::is_same_v<Model, CTextModel>)
                                                  return model.modified;
                                              break;
                                          }
                                          return false;
                                      });
    if (!procede)
        return;
    // The rule reads the entry, which must see the new value.
    TransferDataFromWindow();
    if (reaction.regola && !(this->*reaction.regola)())
        return;
    Aggiorna(reaction.seguito);
    if (reaction.dopo)
        (this->*reaction.dopo)();
}

void CDatiSerramentoModel::Aggiorna(Seguito seguito)
{
    switch (seguito)
    {
    case Seguito::Niente:
        return;
    case Seguito::CerniereERicalcola:
        // The hinge list is computed from the entry: it must see a size the rule just put
        // into a field, or every hinge would be judged on the old one until the next edit.
        TransferDataFromWindow();
        RiempiCerniere();
        break;
    case Seguito::Ricalcola:
        break;
    }
    Ricalcola();
}

bool CDatiSerramentoModel::RegolaTipologia()
{
    // A second sash is usually as wide as the first: offer that as a start.
    if (IsDoppia(m_serramento) && m_serramento.LarghezzaAntaAffiancata == 0)
        m_larghezzaAffiancata.SetByProgram(IntToString(m_serramento.LarghezzaAnta));
    AggiornaImmagine();
    return true;
}

bool CDatiSerramentoModel::RegolaApertura()
{
    AggiornaImmagine();
    RiempiComandi();
    return true;
}

bool CDatiSerramentoModel::RegolaFinitureCerniera()
{
    RiempiFinitureCerniera();
    return true;
}

bool CDatiSerramentoModel::RegolaTipoComando()
{
    AggiornaEtichettaAltezza();
    RiempiComandi();
    return true;
}

bool CDatiSerramentoModel::RegolaFinitureComando()
{
    RiempiFinitureComando();
    return true;
}

bool CDatiSerramentoModel::RegolaAltezza350()
{
    // The pivot rule then turns the pivot horizontal; the recompute follows from there.
    if (IsFulcroVerticale(m_serramento))
        m_context.reporter.ShowInfo(_("Attenzione: possibile solo con la versione con fulcro orizzontale"));
    return true;
}

bool CDatiSerramentoModel::RegolaAltezza300()
{
    if (m_checkAltezza300.value)
        m_context.reporter.ShowInfo(_("Attenzione: codice specifico 4700.3R o 4700.3L"));
    return true;
}

bool CDatiSerramentoModel::RegolaSpessore()
{
    if (m_serramento.SpessoreVetro >= kSpessoreVetroMin)
        return true;
    // A thickness still being typed: no list until it means something.
    m_serramento.Articoli.clear();
    m_righe.clear();
    return false;
}

bool CDatiSerramentoModel::RegolaAltezzaLasciata()
{
    // Above the limit the kit is compulsory (and ticked by the interlock); below it, a tick
    // left from a taller sash is dropped.
    if (m_serramento.AltezzaAnta <= kAltezzaKit6Obbligatorio && m_checkKit6.value)
        m_checkKit6.value = false;
    return true;
}

bool CDatiSerramentoModel::RegolaSpessoreLasciato()
{
    // The hinge list already reflects the typed thickness (it is refilled on every change).
    if (NessunaCernieraEseguibile())
        m_context.reporter.ShowError(_("Non eseguibile"));
    return true;
}

bool CDatiSerramentoModel::RegolaLarghezzaAffiancataLasciata()
{
    if (!IsDoppia(m_serramento) || m_serramento.LarghezzaAnta != 0)
        return false;
    m_larghezza.SetByProgram(IntToString(m_serramento.LarghezzaAntaAffiancata));
    m_larghezza.selectAll = true;
    return true;
}
