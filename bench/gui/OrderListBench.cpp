// The main window's order list on screen (run under Xvfb) with the large order of 2,000
// windows: a click on a column header, and a keystroke in the search field, each until the
// list has been drawn again.

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "mainframe/ui/MainFrame.h"
#include "mainframe/ui/SerramentiList.h"
#include "support/LargeOrder.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>

namespace
{

// The main window showing the large order, made once for every benchmark here.
class COrderOnScreen
{
public:
    COrderOnScreen()
    {
        m_frame = new CMainFrame(nullptr, ID_CMAINFRAME, wxS("bench"), wxDefaultPosition, wxSize(1280, 900));
        m_frame->Show();
        // The window starts on an order of its own: the large one replaces it, as an open does.
        *GetApp().m_commessa = LargeOrder();
        m_frame->ShowCommessa();
        m_list = dynamic_cast<CSerramentiList*>(wxWindow::FindWindowById(ID_LISTCTRL_SERRAMENTI, m_frame));
        Settle();
    }
    CSerramentiList* List() const { return m_list; }

    // Drawn now, as the user would see it before the next key.
    void Draw() { m_list->Update(); }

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
COrderOnScreen& Screen()
{
    static COrderOnScreen* screen = new COrderOnScreen;
    return *screen;
}

// Each click sorts the other way; the column is the state's argument (a visible column).
void BM_OrderListSort(benchmark::State& state)
{
    COrderOnScreen& screen = Screen();
    CSerramentiList* list = screen.List();
    if (!list || list->Totale() != 2000)
    {
        state.SkipWithError("the order is not on screen");
        return;
    }
    list->Filtra(wxString());
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        list->Ordina(column);
        screen.Draw();
    }
    state.counters["rows"] = static_cast<double>(list->Mostrati());
}
BENCHMARK(BM_OrderListSort)->ArgName("column")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The user types "piano 12" and deletes it again, one key at a time: each iteration is one key.
void BM_OrderListSearchKey(benchmark::State& state)
{
    COrderOnScreen& screen = Screen();
    CSerramentiList* list = screen.List();
    if (!list || list->Totale() != 2000)
    {
        state.SkipWithError("the order is not on screen");
        return;
    }
    const wxString typed = wxS("piano 12");
    const size_t length = typed.length();
    size_t key = 0;
    size_t shown = 0;
    for (auto _ : state)
    {
        // Typing forward, then deleting back: 0..8, 7..1.
        const size_t step = key % (2 * length);
        const size_t chars = step <= length ? step : 2 * length - step;
        list->Filtra(typed.Left(chars));
        screen.Draw();
        shown += list->Mostrati();
        ++key;
    }
    list->Filtra(wxString());
    state.counters["rows_shown"] = benchmark::Counter(static_cast<double>(shown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OrderListSearchKey)->Unit(benchmark::kMillisecond);

} // namespace
