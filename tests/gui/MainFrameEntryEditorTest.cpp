// The main window's add and edit flows with the real window entry dialog: a window entered on
// screen lands in the order with its parts list, and one that is cancelled changes nothing. The
// dialog is built ahead, hidden, once the main window is drawn and the program waits for the
// user, and the first entry opens that dialog.

#include "CatalogoSostituito.h"
#include "EntryDialogTest.h"
#include "MainFrameTest.h"

#include "base/WindowLayout.h"
#include "support/Km4Run.h"
#include "support/TempDir.h"

#include <wx/config.h>
#include <wx/eventfilter.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/progdlg.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>
#include <sys/wait.h>

namespace
{

using entry_dialog_test::CEntryDialogDriver;
using mainframe_test::MainFrameTest;

// Plays the user in the modal window entry dialog: `drive` works the controls; the dialog
// ends as its buttons end it, with OK only when the dialog accepted.
class CDriveEntryDialog : public wxExpectModalBase<CDatiSerramentoDialog, CDriveEntryDialog>
{
public:
    CDriveEntryDialog(const wxString& title, std::function<bool(CEntryDialogDriver&)> drive)
        : m_title(title), m_drive(std::move(drive))
    {
    }

protected:
    int OnInvoked(CDatiSerramentoDialog* dialog) const override
    {
        EXPECT_EQ(ID_DATI_SERRAMENTO_DIALOG, dialog->GetId());
        EXPECT_EQ(m_title, dialog->GetTitle());
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
        EXPECT_TRUE(dialog->HasFlag(wxMAXIMIZE_BOX));
        // What ShowModal does before its loop.
        dialog->InitDialog();
        dialog->Show();
        CEntryDialogDriver driver;
        driver.dialog = dialog;
        driver.Idle();
        const bool confirmed = m_drive(driver);
        dialog->Hide();
        return confirmed ? wxID_OK : wxID_CANCEL;
    }
    wxString GetDefaultDescription() const override { return wxS("window entry dialog ") + m_title; }

private:
    wxString m_title;
    std::function<bool(CEntryDialogDriver&)> m_drive;
};

int Km4Check(const wxString& job)
{
    return RunKm4({"check", job.utf8_string()}).status;
}

// Sees whether a window has been drawn, as the program itself finds out.
class CPaintSeen : public wxEventFilter
{
public:
    explicit CPaintSeen(wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~CPaintSeen() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        auto* painted = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (event.GetEventType() == wxEVT_PAINT && painted && wxGetTopLevelParent(painted) == m_window)
            seen = true;
        return Event_Skip;
    }

    bool seen = false;

private:
    wxWindow* m_window;
};

class MainFrameEntryDialogTest : public MainFrameTest
{
protected:
    void CreateFrameWithDialog()
    {
        Settings().EstrusoreID = EstrusoreNonSpecificato;
        CreateFrame();
        frame->SetEntryEditor(CreateDialogEntryEditor());
        editor = nullptr;
    }

    // The main window as the program makes it, with its own editor, just shown.
    void StartFrame()
    {
        Settings().EstrusoreID = EstrusoreNonSpecificato;
        DestroyFrame();
        frame = new CMainFrame(nullptr, ID_CMAINFRAME, wxS("Main frame"));
        frame->Show();
    }

    // Turns of the main loop, with the X server's events, until `condition` holds; false when
    // it never did within a limit far beyond what a loaded machine needs.
    static bool Until(const std::function<bool()>& condition)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            wxTheApp->Yield(true);
            PumpEvents();
            wxMilliSleep(2);
        }
        return true;
    }

    // The window drawn, then the idle moments that follow.
    void UntilDrawnAndIdle(CPaintSeen& paint)
    {
        ASSERT_TRUE(Until([&] { return paint.seen; })) << "the main window was never drawn";
        for (int i = 0; i < 5; ++i)
        {
            wxTheApp->Yield(true);
            PumpEvents();
        }
    }

    // Every entry dialog in the program, shown or not.
    static std::vector<CDatiSerramentoDialog*> EntryDialogs()
    {
        std::vector<CDatiSerramentoDialog*> dialogs;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CDatiSerramentoDialog*>(window); dialog && !dialog->IsBeingDeleted())
                dialogs.push_back(dialog);
        return dialogs;
    }

    // The dialog the main window built ahead, hidden, among its own windows.
    CDatiSerramentoDialog* BuiltAhead() const
    {
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<CDatiSerramentoDialog*>(child))
                return dialog;
        return nullptr;
    }
};

} // namespace

TEST_F(MainFrameEntryDialogTest, AWindowAddedOnScreenHasAPartsListKm4CheckAccepts)
{
    CreateFrameWithDialog();
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver& d) {
                      d.Enter(true);
                      return d.PressOk();
                  }));
    ASSERT_EQ(1u, Commessa().GetCount());
    const CSerramento stored = Commessa().GetSerramento(0);
    EXPECT_EQ(wxS("Soggiorno"), stored.Nome);
    EXPECT_EQ(1, stored.Tipologia);
    EXPECT_FALSE(stored.Articoli.empty());
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(stored.TipoCerniera, Settings().TipoCerniera) << "the choices are remembered for the next window";

    CTempDir dir;
    const wxString job = dir.File(wxS("ordine.km4"));
    Commessa().Cliente = wxS("Rossi");
    ASSERT_TRUE(Commessa().Save(job, GetApp().GetReporter()));
    EXPECT_EQ(0, Km4Check(job));

    // Editing it again and confirming without a change keeps the same list.
    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA),
                  CDriveEntryDialog(wxS("Modifica serramento"), [](CEntryDialogDriver& d) { return d.PressOk(); }));
    EXPECT_EQ(stored, Commessa().GetSerramento(0));
}

TEST_F(MainFrameEntryDialogTest, AnnullaLeavesTheOrderAsItWas)
{
    CreateFrameWithDialog();
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver& d) {
                      d.Enter(false);
                      return d.PressOk();
                  }));
    ASSERT_EQ(1u, Commessa().GetCount());
    const CSerramento before = Commessa().GetSerramento(0);
    Commessa().Modificata = false;

    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA), CDriveEntryDialog(wxS("Modifica serramento"), [](CEntryDialogDriver& d) {
                      d.Type(ID_TEXT_NOME, wxS("Cambiato"), false);
                      d.Type(ID_TEXT_LARGHEZZA, wxS("1200"));
                      d.SelectRadio(ID_RADIO_APERTURA, 1);
                      return false; // Annulla
                  }));
    EXPECT_EQ(before, Commessa().GetSerramento(0));
    EXPECT_FALSE(Commessa().Modificata);

    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI),
                  CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver&) { return false; }));
    EXPECT_EQ(1u, Commessa().GetCount());
    EXPECT_FALSE(Commessa().Modificata);
}

// Once the main window is on screen and the program waits for the user, the entry dialog is
// built, hidden; the first Aggiungi opens that very dialog, as a new one would open.
TEST_F(MainFrameEntryDialogTest, TheFirstEntryOpensTheDialogBuiltAhead)
{
    StartFrame();
    ASSERT_TRUE(Until([&] { return BuiltAhead() != nullptr; })) << "no dialog built ahead";
    CDatiSerramentoDialog* ahead = BuiltAhead();
    EXPECT_FALSE(ahead->IsShown());
    EXPECT_EQ(ID_DATI_SERRAMENTO_DIALOG, ahead->GetId());
    EXPECT_EQ(1u, EntryDialogs().size());

    CDatiSerramentoDialog* opened = nullptr;
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), CDriveEntryDialog(wxS("Aggiungi serramento"),
                                                               [&](CEntryDialogDriver& d)
                                                               {
                                                                   opened = d.dialog;
                                                                   d.Enter(true);
                                                                   return d.PressOk();
                                                               }));
    EXPECT_EQ(ahead, opened);
    ASSERT_EQ(1u, Commessa().GetCount());
    EXPECT_FALSE(Commessa().GetSerramento(0).Articoli.empty());
    EXPECT_EQ(1u, EntryDialogs().size()) << "one dialog for the whole run";
}

// Whatever stands in front of the main window when it is first drawn (a dialog, the progress
// window of an order being opened) holds the building back until it is gone.
TEST_F(MainFrameEntryDialogTest, NothingIsBuiltWhileAnotherWindowIsInFront)
{
    const struct
    {
        const char* caso;
        std::function<std::shared_ptr<void>(wxWindow*)> open;
    } cases[] = {
        {"a dialog",
         [](wxWindow* parent)
         {
             auto* dialog = new wxDialog(parent, wxID_ANY, wxS("Opzioni"));
             dialog->Show();
             return std::shared_ptr<void>(dialog, [](wxDialog* d) { d->Destroy(); });
         }},
        {"the progress window of an order being opened",
         [](wxWindow* parent)
         {
             return std::shared_ptr<void>(std::make_shared<wxProgressDialog>(
                 wxS("Kolmexa4"), wxS("Apertura della commessa in corso..."), 100, parent, wxPD_APP_MODAL));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caso);
        StartFrame();
        CPaintSeen paint(frame);
        std::shared_ptr<void> inFront = c.open(frame);
        UntilDrawnAndIdle(paint);
        EXPECT_EQ(nullptr, BuiltAhead());
        inFront.reset();
        EXPECT_TRUE(Until([&] { return BuiltAhead() != nullptr; })) << "never built once the way was clear";
        DestroyFrame();
    }
}

// Closing the program before it was ever idle, or with the dialog built ahead: no question,
// no window left behind, and the place the user last gave the dialog stays as it was.
TEST_F(MainFrameEntryDialogTest, ClosingWithOrBeforeTheDialogBuiltAheadLeavesNothing)
{
    wxConfigBase& config = *wxConfigBase::Get();
    const StoredLayout lasciato{40, 60, 620, 540};
    const struct
    {
        const char* caso;
        bool waitForIt;
    } cases[] = {{"closed before the first paint", false}, {"closed with the dialog built ahead", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caso);
        WriteStoredLayout(config, ID_DATI_SERRAMENTO_DIALOG, lasciato);
        StartFrame();
        if (c.waitForIt)
        {
            ASSERT_TRUE(Until([&] { return BuiltAhead() != nullptr; }));
        }
        // Not forced: the frame's own closing runs, and any question in it would fail the test.
        EXPECT_TRUE(frame->Close());
        PumpEvents();
        EXPECT_FALSE(frame) << "the main window is gone";
        EXPECT_TRUE(EntryDialogs().empty());
        // Turns of the loop after the window went: nothing of the build is left to run.
        for (int i = 0; i < 5; ++i)
        {
            wxTheApp->Yield(true);
            PumpEvents();
        }
        EXPECT_TRUE(EntryDialogs().empty());
        const StoredLayout letto = ReadStoredLayout(config, ID_DATI_SERRAMENTO_DIALOG);
        EXPECT_EQ(lasciato.x, letto.x);
        EXPECT_EQ(lasciato.y, letto.y);
        EXPECT_EQ(lasciato.w, letto.w);
        EXPECT_EQ(lasciato.h, letto.h);
    }
    config.DeleteGroup(wxS("/WindowsLayout"));
}

// The dialog built ahead holds nothing of the catalogue it was built with: a catalogue
// replaced before the first opening is the one its choices show.
TEST_F(MainFrameEntryDialogTest, ACatalogueReplacedAfterTheBuildShowsInTheFirstOpening)
{
    const wxString path = dir.File(wxS("Kolmexa4.km4data"));
    ASSERT_TRUE(wxCopyFile(wxS(KM4_DEMO_CATALOGUE), path));
    {
        wxSQLite3Database db;
        db.Open(path, wxString());
        db.ExecuteUpdate(wxS("UPDATE T_FINISHINGS SET CODE = 'ARGENTO 2027' WHERE ID = 1"));
        db.Close();
    }
    StartFrame();
    ASSERT_TRUE(Until([&] { return BuiltAhead() != nullptr; }));
    CSerramento entry;
    entry.Nome = wxS("Cucina");
    entry.Quantita = 1;
    entry.LarghezzaAnta = 800;
    entry.AltezzaAnta = 1200;
    entry.SpessoreVetro = 20;
    entry.TipoCerniera = 3;
    entry.FinituraCernieraID = 1;
    Commessa().Append(entry);
    frame->RefreshSerramentiList();

    CCatalogoSostituito swapped(path);
    SelectRow(0);
    wxArrayString finiture;
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA),
                  CDriveEntryDialog(wxS("Modifica serramento"),
                                    [&](CEntryDialogDriver& d)
                                    {
                                        finiture = d.Control<wxChoice>(ID_CHOICE_FINITURA_CERNIERA)->GetStrings();
                                        return false;
                                    }));
    EXPECT_NE(wxNOT_FOUND, finiture.Index(wxS("ARGENTO 2027")));
    EXPECT_EQ(wxNOT_FOUND, finiture.Index(wxS("ARGENTO")));
}
