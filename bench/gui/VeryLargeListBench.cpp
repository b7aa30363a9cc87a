// The main window on an order of 100,000 windows (run under Xvfb): the order opened until its
// list is drawn, then a page scrolled, a row clicked and a window added, each until the list
// has been drawn again and the window's idle-time updates (buttons, menus) have run.

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "mainframe/ui/EntryEditor.h"
#include "mainframe/ui/MainFrame.h"
#include "mainframe/ui/SerramentiList.h"
#include "support/BenchWindows.h"
#include "support/VeryLargeOrder.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>

namespace
{

// "OK" in the entry dialog at once, with a complete window.
class CConfirmingEditor : public IEntryEditor
{
public:
    bool Edit(wxWindow*, const wxString&, CSerramento& entry) override
    {
        entry = DoubleWindow(0);
        entry.Nome = wxS("Aggiunta");
        return true;
    }
};

class CVeryLargeOnScreen
{
public:
    CVeryLargeOnScreen()
    {
        m_frame = new CMainFrame(nullptr, ID_CMAINFRAME, wxS("bench"), wxDefaultPosition, wxSize(1280, 900));
        m_frame->SetEntryEditor(std::make_unique<CConfirmingEditor>());
        m_frame->Show();
        m_list = dynamic_cast<CSerramentiList*>(wxWindow::FindWindowById(ID_LISTCTRL_SERRAMENTI, m_frame));
        Settle();
    }
    CMainFrame* Frame() const { return m_frame; }
    CSerramentiList* List() const { return m_list; }

    // What the user sees before the next action: the idle-time updates run and the list drawn.
    void Draw()
    {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        m_list->Update();
    }
    bool Open()
    {
        const bool opened = m_frame->ApriCommessa(VeryLargeOrderFile().Path());
        Draw();
        return opened && m_list->Totale() >= static_cast<size_t>(kVeryLargeEntries);
    }

    static void Settle()
    {
        for (int i = 0; i < 5 && wxTheApp->Pending(); ++i)
            wxTheApp->Dispatch();
        wxTheApp->ProcessIdle();
    }

private:
    CMainFrame* m_frame = nullptr;
    CSerramentiList* m_list = nullptr;
};

// Made on first use and left to the toolkit, which closes its windows when the program ends.
CVeryLargeOnScreen& Screen()
{
    static CVeryLargeOnScreen* screen = new CVeryLargeOnScreen;
    return *screen;
}

bool Ready(benchmark::State& state)
{
    if (!VeryLargeOrderFile().Saved())
    {
        state.SkipWithError("the order could not be written");
        return false;
    }
    if (Screen().List()->Totale() < static_cast<size_t>(kVeryLargeEntries) && !Screen().Open())
    {
        state.SkipWithError("the order is not on screen");
        return false;
    }
    return true;
}

void BM_VeryLargeListOpen(benchmark::State& state)
{
    if (!VeryLargeOrderFile().Saved())
    {
        state.SkipWithError("the order could not be written");
        return;
    }
    CVeryLargeOnScreen& screen = Screen();
    for (auto _ : state)
        if (!screen.Open())
            state.SkipWithError("the order was not opened whole");
}
BENCHMARK(BM_VeryLargeListOpen)->Iterations(3)->Unit(benchmark::kMillisecond);

// One page down each time, from the top again at the end.
void BM_VeryLargeListScroll(benchmark::State& state)
{
    if (!Ready(state))
        return;
    CVeryLargeOnScreen& screen = Screen();
    CSerramentiList* list = screen.List();
    list->EnsureVisible(0);
    screen.Draw();
    for (auto _ : state)
    {
        const long page = list->GetCountPerPage();
        const long next = list->GetTopItem() + 2 * page;
        list->EnsureVisible(next < list->GetItemCount() ? next : 0);
        screen.Draw();
    }
}
BENCHMARK(BM_VeryLargeListScroll)->Unit(benchmark::kMillisecond);

// A click on a row further down each time: the one row selected.
void BM_VeryLargeListSelect(benchmark::State& state)
{
    if (!Ready(state))
        return;
    CVeryLargeOnScreen& screen = Screen();
    CSerramentiList* list = screen.List();
    long row = 0;
    for (auto _ : state)
    {
        row = (row + 7919) % list->GetItemCount();
        list->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        list->EnsureVisible(row);
        screen.Draw();
    }
}
BENCHMARK(BM_VeryLargeListSelect)->Unit(benchmark::kMillisecond);

// "Aggiungi" confirmed at once: the window goes to the end of the order.
void BM_VeryLargeListAdd(benchmark::State& state)
{
    if (!Ready(state))
        return;
    CVeryLargeOnScreen& screen = Screen();
    wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON_AGGIUNGI);
    for (auto _ : state)
    {
        screen.Frame()->GetEventHandler()->ProcessEvent(click);
        screen.Draw();
    }
    state.counters["entries"] = static_cast<double>(screen.List()->Totale());
}
BENCHMARK(BM_VeryLargeListAdd)->Unit(benchmark::kMillisecond);

} // namespace
