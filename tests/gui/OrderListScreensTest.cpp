// The main window with an order of 80 windows sorted and searched, in Italian and Russian, at
// its default size and on a 1024x768 screen: the search field, the list and its name column
// stay inside the window, and KM4_SCREENSHOT_DIR gets a picture of each for a look by eye.

#include "MainFrameTest.h"

#include "app/Language.h"
#include "entry/RicalcoloCommessa.h"
#include "mainframe/ColonneSerramenti.h"
#include "mainframe/ui/SerramentiList.h"

#include <wx/config.h>
#include <wx/srchctrl.h>
#include <wx/statusbr.h>

using namespace mainframe_test;

namespace
{

struct Schermo
{
    int language;
    const char* code;
    wxSize size; // wxDefaultSize: the size the window opens at
    const char* name;
    const char* status; // the status bar once searched
};

const Schermo kSchermi[] = {
    {wxLANGUAGE_ITALIAN, "it", wxDefaultSize, "default", "8 di 80 serramenti"},
    {wxLANGUAGE_ITALIAN, "it", wxSize(1024, 768), "1024x768", "8 di 80 serramenti"},
    {wxLANGUAGE_RUSSIAN, "ru", wxDefaultSize, "default", "8 из 80 окон"},
    {wxLANGUAGE_RUSSIAN, "ru", wxSize(1024, 768), "1024x768", "8 из 80 окон"},
};

class OrderListScreensTest : public MainFrameTest, public testing::WithParamInterface<Schermo>
{
protected:
    OrderListScreensTest()
    {
        wxConfigBase::Get()->DeleteGroup(wxS("/WindowsLayout"));
        wxConfigBase::Get()->DeleteGroup(wxS("/Mainframe"));
    }
    ~OrderListScreensTest() override
    {
        DestroyFrame();
        ResetApp();
    }

    // Eighty windows of a building, single and double, both sides, their lists computed by the
    // catalogue; every tenth without a list and every fifteenth with a glass its hinge refuses.
    void Fill()
    {
        for (int i = 0; i < 80; ++i)
        {
            CSerramento e;
            e.Nome =
                wxString::Format(wxS("%s %d, piano %d"), i % 10 == 3 ? wxS("Città") : wxS("Finestra"), i + 1, i / 20);
            e.Quantita = 1 + i % 3;
            e.Tipologia = i % 4 == 1 ? 1 : 0;
            e.LarghezzaAnta = 500 + (i * 37) % 700;
            e.AltezzaAnta = 900 + (i * 53) % 900;
            e.LarghezzaAntaAffiancata = e.Tipologia ? 450 + i % 200 : 0;
            e.SpessoreVetro = i % 15 == 7 ? 60 : 24;
            e.Fulcro = 1;
            e.Manovra = 0;
            e.Apertura = (i / 2) % 2;
            e.TipoCerniera = 1 + i % 3;
            e.FinituraCernieraID = 1;
            e.CodiceComandoID = e.Apertura == 1 ? 1118 : 1117;
            e.FinituraComandoID = 1;
            e.ChiusuraAntaAffiancata = e.Tipologia ? 1 : 0;
            e.FerrogliereID = e.Tipologia ? 1768 : -1;
            e.PalettoID = e.Tipologia ? 1760 : -1;
            Commessa().Append(e);
        }
        CCommessa& commessa = Commessa();
        RicalcoloCommessa ricalcolo = RicalcolaCommessa(commessa, GetApp().GetEntryContext());
        for (SerramentoRicalcolato& entry : ricalcolo.serramenti)
            if (entry.indice % 10 == 9)
                entry.serramento.Articoli.clear();
        ApplicaRicalcolo(commessa, ricalcolo, true);
        commessa.Modificata = false;
        frame->ShowCommessa();
    }
};

} // namespace

TEST_P(OrderListScreensTest, SortedAndSearchedTheListStaysInsideTheWindow)
{
    wxLocale locale;
    const LanguageChoice choice = StartLanguage(locale, GetParam().language, wxS(KM4_PROGRAM_DIR "/languages"));
    Settings().LanguageID = choice.languageId;
    Settings().EstrusoreID = EstrusoreNonSpecificato;
    CreateFrame();
    if (GetParam().size != wxDefaultSize)
        frame->SetSize(GetParam().size);
    Commessa().Cliente = wxS("Serramenti Rossi & Figli s.r.l.");
    Fill();
    Menu(ID_MENU_VERIFICA_COMMESSA);

    wxListEvent click(wxEVT_LIST_COL_CLICK, ID_LISTCTRL_SERRAMENTI);
    click.SetEventObject(List());
    click.m_col = ColonnaMisure;
    List()->HandleWindowEvent(click);
    auto* cerca = Find<wxSearchCtrl>(ID_SEARCH_SERRAMENTI);
    cerca->ChangeValue(wxS("citta"));
    wxCommandEvent typed(wxEVT_TEXT, ID_SEARCH_SERRAMENTI);
    typed.SetEventObject(cerca);
    cerca->HandleWindowEvent(typed);
    frame->Layout();
    PumpEvents();

    EXPECT_EQ(wxString::FromUTF8(GetParam().status), frame->GetStatusBar()->GetStatusText());
    const wxRect inside(frame->GetClientSize());
    for (wxWindow* window : {static_cast<wxWindow*>(cerca), static_cast<wxWindow*>(List())})
    {
        const wxRect rect(frame->ScreenToClient(window->GetScreenPosition()), window->GetSize());
        EXPECT_TRUE(inside.Contains(rect))
            << window->GetName() << " " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
    EXPECT_GE(List()->GetColumnWidth(0), 120);
    EXPECT_LE(frame->GetSize().x, 1024);
    EXPECT_LE(frame->GetSize().y, 768);
    SaveScreenshot(frame, wxString::Format(wxS("order-list-%s-%s"), GetParam().code, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Table, OrderListScreensTest, testing::ValuesIn(kSchermi),
                         [](const testing::TestParamInfo<Schermo>& info) {
                             return std::string(info.param.code) + "_" +
                                    (info.param.size == wxDefaultSize ? "default" : "small");
                         });
