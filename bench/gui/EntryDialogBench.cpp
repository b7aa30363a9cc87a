// The window entry dialog on screen (run under Xvfb): from a new width typed and the field
// left to the summary list redrawn, and opening the dialog for edit (a new dialog, the one the
// main window keeps opened again, and the first opening of a run, on the dialog the main window
// built ahead); beside them the entry model alone doing the same work, without the controls.

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "entry/ui/DatiSerramentoDialog.h"
#include "mainframe/ui/MainFrame.h"
#include "support/BenchWindows.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdio>

namespace
{

// The double window of the recompute benchmark, with its list computed by the dialog.
CSerramento StoredWindow()
{
    CDatiSerramentoModel model(GetApp().GetEntryContext());
    model.Apri(DoubleWindow(0));
    // Ids the catalogue does not offer for this window fall back to its first choice.
    if (!model.m_cerniere.Selected())
        model.Select(ID_CHOICE_CERNIERA, 0);
    if (!model.m_finitureCerniera.Selected())
        model.Select(ID_CHOICE_FINITURA_CERNIERA, 0);
    if (!model.m_codiciComando.Selected())
        model.Select(ID_CHOICE_CODICE_COMANDO, 0);
    if (!model.m_finitureComando.Selected())
        model.Select(ID_CHOICE_FINITURA_COMANDO, 0);
    if (!model.m_ferrogliere.Selected())
        model.Select(ID_CHOICE_FERROGLIERE, 0);
    if (!model.m_paletti.Selected())
        model.Select(ID_CHOICE_PALETTO, 0);
    while (model.UpdateUI())
    {
    }
    model.Ricalcola();
    if (model.m_serramento.Articoli.empty())
        std::fprintf(stderr, "the benchmark window has no parts list\n");
    return model.m_serramento;
}

void Drain()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

void BM_DialogWidthToSummaryList(benchmark::State& state)
{
    auto* dialog = new CDatiSerramentoDialog(nullptr, ID_DATI_SERRAMENTO_DIALOG, wxS("bench"),
                                             GetApp().GetEntryContext(), GetApp().m_pictures);
    dialog->m_serramento = StoredWindow();
    dialog->InitDialog();
    dialog->Show();
    Drain();
    auto* width = static_cast<wxTextCtrl*>(dialog->FindWindow(ID_TEXT_LARGHEZZA));
    auto* list = static_cast<wxListCtrl*>(dialog->FindWindow(ID_LISTCTRL_ARTICOLI));
    int i = 0;
    for (auto _ : state)
    {
        // 800 and 1100 lie in different bands: every change brings other rows.
        width->SetValue(++i % 2 ? wxS("1100") : wxS("800"));
        wxFocusEvent leave(wxEVT_KILL_FOCUS, ID_TEXT_LARGHEZZA);
        leave.SetEventObject(width);
        width->HandleWindowEvent(leave);
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        list->Refresh();
        list->Update();
    }
    state.counters["rows"] = list->GetItemCount();
    dialog->Destroy();
    Drain();
}
BENCHMARK(BM_DialogWidthToSummaryList)->Unit(benchmark::kMillisecond);

void BM_ModelWidthToSummaryRows(benchmark::State& state)
{
    CDatiSerramentoModel model(GetApp().GetEntryContext());
    model.Apri(StoredWindow());
    int i = 0;
    for (auto _ : state)
    {
        model.EditText(ID_TEXT_LARGHEZZA, ++i % 2 ? wxS("1100") : wxS("800"));
        model.LeaveText(ID_TEXT_LARGHEZZA);
        model.UpdateUI();
    }
    state.counters["rows"] = static_cast<double>(model.m_righe.size());
}
BENCHMARK(BM_ModelWidthToSummaryRows)->Unit(benchmark::kMillisecond);

// The timed part every opening shares: the stored window in, the controls filled, on screen.
void ShowForEdit(CDatiSerramentoDialog& dialog, const CSerramento& stored)
{
    dialog.m_serramento = stored;
    dialog.InitDialog();
    dialog.Show();
    dialog.Update();
}

void BM_DialogOpenForEdit(benchmark::State& state)
{
    const CSerramento stored = StoredWindow();
    for (auto _ : state)
    {
        auto* dialog = new CDatiSerramentoDialog(nullptr, ID_DATI_SERRAMENTO_DIALOG, wxS("bench"),
                                                 GetApp().GetEntryContext(), GetApp().m_pictures);
        ShowForEdit(*dialog, stored);
        state.PauseTiming();
        dialog->Destroy();
        Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialogOpenForEdit)->Unit(benchmark::kMillisecond);

// As the main window opens it: the one dialog of the run, made ready again for the entry.
void BM_DialogReopenForEdit(benchmark::State& state)
{
    const CSerramento stored = StoredWindow();
    auto* dialog = new CDatiSerramentoDialog(nullptr, ID_DATI_SERRAMENTO_DIALOG, wxS("bench"),
                                             GetApp().GetEntryContext(), GetApp().m_pictures);
    for (auto _ : state)
    {
        dialog->Riapri(wxS("bench"), GetApp().GetEntryContext());
        ShowForEdit(*dialog, stored);
        state.PauseTiming();
        dialog->Hide();
        dialog->SalvaLayout();
        Drain();
        state.ResumeTiming();
    }
    dialog->Destroy();
    Drain();
}
BENCHMARK(BM_DialogReopenForEdit)->Unit(benchmark::kMillisecond);

// The dialog the main window built ahead, hidden, once it had been drawn and the program
// waited for the user; null when that moment never came.
CDatiSerramentoDialog* BuiltAhead(wxWindow* frame)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp)
    {
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<CDatiSerramentoDialog*>(child))
                return dialog;
        wxTheApp->Yield(true);
        Drain();
        wxMilliSleep(1);
    }
    return nullptr;
}

// The first opening of a run, as the program makes it: the main window on screen, the moment
// after its first paint passed, and the dialog built then made ready for the entry.
void BM_DialogFirstOpenForEdit(benchmark::State& state)
{
    const CSerramento stored = StoredWindow();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* frame = new CMainFrame(nullptr, ID_CMAINFRAME, wxS("bench"));
        GetApp().m_commessa->Estrusore = EstrusoreNonSpecificato;
        frame->Show();
        CDatiSerramentoDialog* dialog = BuiltAhead(frame);
        if (!dialog)
        {
            state.SkipWithError("the main window built no entry dialog ahead");
            frame->Destroy();
            Drain();
            break;
        }
        state.ResumeTiming();
        dialog->Riapri(wxS("bench"), GetApp().GetEntryContext());
        ShowForEdit(*dialog, stored);
        state.PauseTiming();
        dialog->Hide();
        frame->Destroy();
        Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialogFirstOpenForEdit)->Unit(benchmark::kMillisecond);

void BM_ModelOpenForEdit(benchmark::State& state)
{
    const CSerramento stored = StoredWindow();
    for (auto _ : state)
    {
        CDatiSerramentoModel model(GetApp().GetEntryContext());
        model.Apri(stored);
        benchmark::DoNotOptimize(model.m_righe.data());
    }
}
BENCHMARK(BM_ModelOpenForEdit)->Unit(benchmark::kMillisecond);

} // namespace
