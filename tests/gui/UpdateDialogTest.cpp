// The update-check dialog over a server on 127.0.0.1: what it shows for each answer, the
// download with its progress and cancel, and the main window making way for a new program.

#include "MainFrameTest.h"

#include "app/Language.h"
#include "catalogue/Catalogue.h"
#include "support/FileBytes.h"
#include "support/LocalHttpServer.h"
#include "support/UpdateFixture.h"
#include "update/ui/DlgControlloAggiornamenti.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

using namespace mainframe_test;

namespace
{

// Names of the two version files on the local server. Each body is a version, a space and the name
// of the file to download, as in "20261201 c.zip".
const std::string kArchivi = "km4_versione_archivi.txt";
const std::string kProgramma = "km4_versione_programma.txt";

// The check reads on a thread of its own: events are handled until its answer has been shown
// (or a minute has gone, which only a broken check takes).
void WaitForAnswer(CDlgControlloAggiornamenti* dialog)
{
    // 6000 rounds of 10 ms make the minute. ProcessPendingEvents handles queued events but sends
    // no idle events, so this wait cannot itself start the check that a dialog runs at its first
    // idle.
    for (int i = 0; i < 6000 && dialog->ControlloInCorso(); ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(10);
    }
    // The loop also ends when the minute runs out; this tells that exit from a real answer. It is
    // not fatal, so the test goes on to its own checks.
    EXPECT_FALSE(dialog->ControlloInCorso());
}

// Starts the check directly instead of through idle time. Starting and waiting are one call so
// that wxTEST_DIALOG can wrap both: a message box about the answer opens while the wait handles
// events, and must be caught there.
void CheckAndWait(CDlgControlloAggiornamenti* dialog)
{
    dialog->ControllaVersioni();
    WaitForAnswer(dialog);
}

// A message box of the given kind (wxICON_ERROR or wxICON_INFORMATION) with this text.
class CExpectBox : public wxExpectModalBase<wxMessageDialog, CExpectBox>
{
public:
    CExpectBox(long icon, const wxString& text) : m_icon(icon), m_text(text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // Only the beginning is compared, so a test may leave out the variable tail of a message.
        EXPECT_TRUE(dialog->GetMessage().StartsWith(m_text)) << dialog->GetMessage().utf8_string();
        // The style also carries the button flags, hence a bit test rather than equality.
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & m_icon) << m_text.utf8_string();
        // Becomes the result of ShowModal: the box is never put on screen and the code that opened
        // it carries on as if OK had been pressed.
        return wxID_OK;
    }
    // The text wxTEST_DIALOG reports when the expected box did not open.
    wxString GetDefaultDescription() const override { return wxS("message box \"") + m_text + wxS("\""); }

private:
    long m_icon;
    wxString m_text;
};

// An installed catalogue of its own (never the program's), its connection, and the dialog.
class UpdateDialogTest : public testing::Test
{
protected:
    UpdateDialogTest()
    {
        path = dir.File(wxS("Kolmexa4.km4data"));
        BuildCatalogue(path, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20101217')"});
        // Read before the connection is opened, as the reference for the tests where a failed or
        // cancelled download must leave the file byte for byte as it was.
        oldBytes = ReadFileBytes(path.utf8_string());
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(OpenCatalogue(db, path, serviceText, GetApp().GetReporter()));
    }
    ~UpdateDialogTest() override
    {
        // Destroy on a top-level window only queues its deletion. Events are pumped next so that
        // the dialog is gone before db, which it was given, is closed and the other members are
        // destroyed.
        if (dialog)
            dialog->Destroy();
        PumpEvents();
        if (db.IsOpen())
            db.Close();
    }

    void Serve(const std::string& archivi, const std::string& programma)
    {
        server.Set(kArchivi, archivi);
        server.Set(kProgramma, programma);
    }

    void CreateDialog()
    {
        // Overwrites the pointer without freeing what it held, so a test that makes a second
        // dialog must Destroy the first one before. "1.25" is the installed program version that
        // the served ones are compared with.
        dialog = new CDlgControlloAggiornamenti(nullptr,
                                                AggiornamentiContext{wxString::FromUTF8(server.Url()), db, path,
                                                                     serviceText, wxS("1.25"), GetApp().GetReporter()});
        // Shown without running idle time: the check waits for the test's first idle.
        dialog->Show();
    }

    // The visible state of the dialog as four flags, filled by position: nothing new, catalogue
    // offered, program offered, download in progress. {false, true, false, true} is a catalogue
    // being downloaded. The defaulted comparison lets one EXPECT_EQ check the whole state.
    struct Shown
    {
        bool nessuno, archivi, programma, scaricamento;
        bool operator==(const Shown&) const = default;
    };
    Shown Controls() const
    {
        // Controls that belong together must be shown or hidden together. Once that is checked,
        // one control can stand for its group in the returned value.
        EXPECT_EQ(dialog->m_lblArchivi->IsShown(), dialog->m_btnArchivi->IsShown());
        EXPECT_EQ(dialog->m_lblProgramma->IsShown(), dialog->m_btnProgramma->IsShown());
        EXPECT_EQ(dialog->m_gauge->IsShown(), dialog->m_btnAnnulla->IsShown());
        EXPECT_EQ(dialog->m_gauge->IsShown(), dialog->m_lblScaricamento->IsShown());
        return Shown{dialog->m_lblNessunAggiornamento->IsShown(), dialog->m_lblArchivi->IsShown(),
                     dialog->m_lblProgramma->IsShown(), dialog->m_gauge->IsShown()};
    }

    // Runs the handler synchronously: the event goes from the button up to the dialog, and the
    // call returns when the handler is done. Pressing a download button therefore lasts for the
    // whole download. The enabled state is not consulted, so tests check IsEnabled separately.
    void Press(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
    }

    CLocalHttpServer server;
    CTempDir dir;
    // Kept apart from dir, so the files built for serving never lie beside the installed
    // catalogue.
    CTempDir scratch;
    wxString path;
    std::string oldBytes;
    wxSQLite3Database db;
    wxString serviceText;
    // Null when there is nothing left to destroy; the destructor relies on this, so a test that
    // destroys its last dialog resets it.
    CDlgControlloAggiornamenti* dialog = nullptr;
};

// The update-check dialog as the main window opens it: the check has found a newer program,
// and the user asks for it.
class CExpectUpdateDialog : public wxExpectModalBase<CDlgControlloAggiornamenti, CExpectUpdateDialog>
{
protected:
    // Called in place of ShowModal, so no modal loop runs and the check has to be started here by
    // hand.
    int OnInvoked(CDlgControlloAggiornamenti* dialog) const override
    {
        EXPECT_EQ(ID_AGGIORNAMENTI_DIALOG, dialog->GetId());
        EXPECT_EQ(wxS("Ricerca aggiornamenti"), dialog->GetTitle());
        EXPECT_TRUE(dialog->GetWindowStyleFlag() & wxRESIZE_BORDER);
        CheckAndWait(dialog);
        EXPECT_TRUE(dialog->m_btnProgramma->IsShown());
        wxCommandEvent event(wxEVT_BUTTON, ID_BUTTON_SCARICA_PROGRAMMA);
        event.SetEventObject(dialog->m_btnProgramma);
        dialog->m_btnProgramma->HandleWindowEvent(event);
        // Cancel is returned although the program was asked for. The main window tests still
        // expect the browser to be tried, so the request does not travel in this value.
        return wxID_CANCEL;
    }
};

} // namespace

TEST_F(UpdateDialogTest, ShowsWhatIsNewer)
{
    struct Case
    {
        const char* archivi;
        const char* programma;
        Shown shown;
    };
    // Installed are 20101217 and 1.25. Equal versions are not newer, nor is the earlier date
    // 20091231. Program versions are not compared part by part: 1.100 does not count as newer than
    // 1.25, while 1.3 does.
    const Case cases[] = {
        {"20101217 c.zip", "1.25 p.exe", {true, false, false, false}},
        {"20261201 c.zip", "1.100 p.exe", {false, true, false, false}},
        {"20091231 c.zip", "1.3 p.exe", {false, false, true, false}},
        {"20261201 c.zip", "1.3 p.exe", {false, true, true, false}},
    };
    for (const Case& c : cases)
    {
        Serve(c.archivi, c.programma);
        CreateDialog();
        // Before the check only the searching label shows.
        EXPECT_EQ((Shown{false, false, false, false}), Controls());
        EXPECT_NE(nullptr, dialog->FindWindow(wxS("m_lblRicerca")));
        // The first idle time runs the check, once.
        wxTheApp->ProcessIdle();
        // Already set before the answer has arrived: it records that the check was started, not
        // that it finished.
        EXPECT_TRUE(dialog->Model().m_controllato);
        WaitForAnswer(dialog);
        EXPECT_EQ(c.shown, Controls()) << c.archivi << " " << c.programma;
        // The server counts over all the cases, so the index of the case is subtracted: in the
        // third one the total is 3, less 2 gives 1. A second check by the same dialog would make
        // it 2.
        EXPECT_EQ(1, server.Requests(kArchivi) - (&c - cases));
        if (c.shown.archivi && c.shown.programma)
            SaveScreenshot(dialog, wxS("update-both"));
        dialog->Destroy();
        dialog = nullptr;
        PumpEvents();
    }
}

TEST_F(UpdateDialogTest, AVersionFileMissingClosesTheDialogWithInformation)
{
    // The catalogue's version file is left unset while a newer program is on offer: the missing
    // file closes the dialog all the same.
    server.Set(kProgramma, "1.3 p.exe");
    CreateDialog();
    wxTEST_DIALOG(CheckAndWait(dialog),
                  CExpectBox(wxICON_INFORMATION,
                             wxS("Impossibile ottenere le informazioni sull'ultima versione degli archivi.")));
    // The dialog is only hidden, not deleted, so the pointer stays valid until Destroy below.
    EXPECT_FALSE(dialog->IsShown());

    // A version file without a name is an error, and the check goes on.
    Serve("20261201", "1.3 p.exe");
    dialog->Destroy();
    CreateDialog();
    wxTEST_DIALOG(CheckAndWait(dialog),
                  CExpectBox(wxICON_ERROR, wxS("ERRORE: manca il nome del file da scaricare nel file contenente le "
                                               "informazioni di versione per l'aggiornamento archivi")));
    // The catalogue is still offered as newer, even though its file name is missing, and the
    // program's answer is handled too.
    EXPECT_EQ((Shown{false, true, true, false}), Controls());
}

TEST_F(UpdateDialogTest, CancelEndsTheDownloadWithProgressShown)
{
    // Random bytes hardly compress, so the zip stays near 300 KB and the paused sending lasts long
    // enough to be cancelled midway.
    const std::string big =
        CatalogueBytes(scratch.File(wxS("big")), "20261201",
                       {"CREATE TABLE EXTRA (B BLOB)", "INSERT INTO EXTRA VALUES (randomblob(300000))"});
    // With a length the gauge can show a share of the total; without one its range is unknown, so
    // only the cancelling is checked.
    for (bool withLength : {true, false})
    {
        Serve("20261201 c.zip", "1.25 p.exe");
        CLocalHttpServer::Response slow;
        slow.body = CatalogueZip(big);
        slow.withLength = withLength;
        slow.pauseMs = 20;
        server.Set("c.zip", slow);
        CreateDialog();
        CheckAndWait(dialog);

        bool seen = false;
        // Queued before the download starts and run by the event handling inside it. The lambda
        // captures locals by reference, so it must run within this pass; the check of seen proves
        // that it did.
        dialog->CallAfter(
            [&]
            {
                // In the middle of the download: progress on screen, the download buttons off.
                seen = true;
                EXPECT_EQ((Shown{false, true, false, true}), Controls());
                EXPECT_FALSE(dialog->m_btnArchivi->IsEnabled());
                EXPECT_TRUE(dialog->m_btnAnnulla->IsEnabled());
                if (withLength)
                {
                    // One gauge unit stands for one byte of the zip.
                    EXPECT_EQ(static_cast<int>(slow.body.size()), dialog->m_gauge->GetRange());
                    EXPECT_GT(dialog->m_gauge->GetValue(), 0);
                }
                Press(dialog->m_btnAnnulla);
            });
        // The outer Press is still on the stack when the lambda cancels. The box comes only after
        // the lambda has returned and the download has stopped.
        wxTEST_DIALOG(Press(dialog->m_btnArchivi), CExpectBox(wxICON_INFORMATION, wxS("Operazione annullata")));
        EXPECT_TRUE(seen);
        EXPECT_EQ(wxS("Scaricamento annullato."), dialog->m_lblScaricamento->GetLabel());
        EXPECT_FALSE(dialog->m_btnAnnulla->IsEnabled());
        // The dialog stays, with the progress shown and the buttons off, until the user closes it.
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ((Shown{false, true, false, true}), Controls());
        EXPECT_FALSE(dialog->m_btnArchivi->IsEnabled());
        EXPECT_EQ(oldBytes, ReadFileBytes(path.utf8_string()));
        EXPECT_TRUE(db.IsOpen());
        dialog->Destroy();
        dialog = nullptr;
        PumpEvents();
    }
}

TEST_F(UpdateDialogTest, DownloadInstallsTheCatalogueOrSaysWhyNot)
{
    Serve("20261201 c.zip", "1.25 p.exe");
    // The download itself succeeds here; it is the unpacking that fails.
    server.Set("c.zip", "not a zip");
    CreateDialog();
    CheckAndWait(dialog);
    wxTEST_DIALOG(Press(dialog->m_btnArchivi),
                  CExpectBox(wxICON_ERROR, wxS("Errore aprendo l'archivio da scompattare")));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(oldBytes, ReadFileBytes(path.utf8_string()));
    EXPECT_EQ(wxS("Aggiornamento archivi non riuscito."), dialog->m_lblScaricamento->GetLabel());
    SaveScreenshot(dialog, wxS("update-download-failed"));
    dialog->Destroy();

    const std::string fresh = CatalogueBytes(scratch.File(wxS("n")), "20261201");
    server.Set("c.zip", CatalogueZip(fresh));
    CreateDialog();
    CheckAndWait(dialog);
    wxTEST_DIALOG(Press(dialog->m_btnArchivi), CExpectBox(wxICON_INFORMATION, wxS("Aggiornamento archivi terminato")));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(fresh, ReadFileBytes(path.utf8_string()));
    // The fixture's own string has changed: the dialog updates the service text it was given, and
    // hands back db open on the new file.
    EXPECT_EQ(wxS("20261201"), serviceText);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_FALSE(wxFileName::FileExists(path + wxS(".bak")));
}

namespace
{

// Escape as the keyboard gives it to the dialog.
void Escape(wxDialog* dialog)
{
    // wxDialog handles Escape through wxEVT_CHAR_HOOK, not through an ordinary key event.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(dialog);
    dialog->HandleWindowEvent(key);
}

} // namespace

TEST_F(UpdateDialogTest, ChiudiAndEscapeCloseItAtEveryState)
{
    const std::string fresh =
        CatalogueBytes(scratch.File(wxS("n")), "20261201",
                       {"CREATE TABLE EXTRA (B BLOB)", "INSERT INTO EXTRA VALUES (randomblob(300000))"});
    CLocalHttpServer::Response slow;
    slow.body = CatalogueZip(fresh);
    slow.pauseMs = 20;
    // Reads the dialog member at each call, so it acts on whichever dialog is current.
    const auto close = [this](bool escape)
    {
        if (escape)
            Escape(dialog);
        else
            Press(dialog->m_btnChiudi);
    };
    for (const bool escape : {false, true})
    {
        SCOPED_TRACE(escape ? "Escape" : "Chiudi");
        Serve("20261201 c.zip", "1.25 p.exe");
        // Needed in each round, since the failing pass at the end of the previous one leaves the
        // broken body in place.
        server.Set("c.zip", slow);

        // Still searching: the check never runs.
        const int requests = server.Requests(kArchivi);
        CreateDialog();
        EXPECT_EQ(wxS("Ricerca aggiornamenti in corso, si prega di attendere..."), dialog->m_lblRicerca->GetLabel());
        EXPECT_EQ(wxS("Catalogo: versione installata 20101217"), dialog->m_lblVersioneArchivi->GetLabel());
        EXPECT_EQ(wxS("Programma: versione installata 1.25"), dialog->m_lblVersioneProgramma->GetLabel());
        // By default wxWidgets turns Escape into a press of the wxID_CANCEL button, so this id
        // ties the two ways of closing together.
        EXPECT_EQ(wxID_CANCEL, dialog->m_btnChiudi->GetId());
        EXPECT_EQ(wxS("Chiudi"), dialog->m_btnChiudi->GetLabel());
        close(escape);
        EXPECT_FALSE(dialog->IsShown());
        // The first idle would start the check, but a dialog already closed must send no request.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(requests, server.Requests(kArchivi));
        dialog->Destroy();

        // The answer shown, with both versions.
        CreateDialog();
        CheckAndWait(dialog);
        EXPECT_EQ(wxS("Ricerca aggiornamenti completata."), dialog->m_lblRicerca->GetLabel());
        EXPECT_EQ(wxS("Catalogo: versione installata 20101217, disponibile 20261201"),
                  dialog->m_lblVersioneArchivi->GetLabel());
        // The available version is shown even when it equals the installed one and nothing is
        // offered.
        EXPECT_EQ(wxS("Programma: versione installata 1.25, disponibile 1.25"),
                  dialog->m_lblVersioneProgramma->GetLabel());
        close(escape);
        EXPECT_FALSE(dialog->IsShown());
        dialog->Destroy();

        // Downloading: the close cancels, the download cleans up, then the dialog goes.
        CreateDialog();
        CheckAndWait(dialog);
        bool seen = false;
        dialog->CallAfter(
            [&]
            {
                seen = true;
                EXPECT_EQ(wxS("Scaricamento in corso, si prega di attendere..."),
                          dialog->m_lblScaricamento->GetLabel());
                close(escape);
                // Still shown, because the download is running further down the stack. The dialog
                // hides only after that has unwound, as checked below.
                EXPECT_TRUE(dialog->IsShown());
            });
        wxTEST_DIALOG(Press(dialog->m_btnArchivi), CExpectBox(wxICON_INFORMATION, wxS("Operazione annullata")));
        EXPECT_TRUE(seen);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->CatalogoAggiornato());
        EXPECT_EQ(oldBytes, ReadFileBytes(path.utf8_string()));
        EXPECT_TRUE(db.IsOpen());
        dialog->Destroy();

        // Cancelled with its own button, and failed: the dialog stays until closed.
        for (const bool fails : {false, true})
        {
            CLocalHttpServer::Response broken;
            broken.body = "not a zip";
            server.Set("c.zip", fails ? broken : slow);
            CreateDialog();
            CheckAndWait(dialog);
            if (fails)
            {
                wxTEST_DIALOG(Press(dialog->m_btnArchivi),
                              CExpectBox(wxICON_ERROR, wxS("Errore aprendo l'archivio da scompattare")));
            }
            else
            {
                // Same cancelled download as above, but through the cancel button: this one does
                // not ask for the dialog to close.
                dialog->CallAfter([&] { Press(dialog->m_btnAnnulla); });
                wxTEST_DIALOG(Press(dialog->m_btnArchivi), CExpectBox(wxICON_INFORMATION, wxS("Operazione annullata")));
            }
            EXPECT_EQ(fails ? wxS("Aggiornamento archivi non riuscito.") : wxS("Scaricamento annullato."),
                      dialog->m_lblScaricamento->GetLabel());
            EXPECT_TRUE(dialog->IsShown());
            close(escape);
            EXPECT_FALSE(dialog->IsShown());
            dialog->Destroy();
        }
        dialog = nullptr;
        PumpEvents();
    }
}

TEST_F(UpdateDialogTest, ASilentServerLeavesTheDialogAnsweringAndClosable)
{
    CLocalHttpServer::Response silent;
    silent.silent = true;
    server.Set(kArchivi, silent);
    server.Set(kProgramma, "1.25 p.exe");
    for (const char* how : {"Chiudi", "Escape", "close box"})
    {
        SCOPED_TRACE(how);
        // The count runs over all rounds. The loop below waits up to 5 seconds for it to grow,
        // without handling events, so the request must come from the check's own thread.
        const int requests = server.Requests(kArchivi);
        CreateDialog();
        wxTheApp->ProcessIdle();
        // The server holds the connection open: the check is under way, and says so.
        for (int i = 0; i < 500 && server.Requests(kArchivi) == requests; ++i)
            wxMilliSleep(10);
        // Fatal, since closing during a check means nothing if none is running.
        ASSERT_TRUE(dialog->ControlloInCorso());
        EXPECT_TRUE(dialog->m_gaugeRicerca->IsShown());
        EXPECT_EQ(wxS("Ricerca aggiornamenti in corso, si prega di attendere..."), dialog->m_lblRicerca->GetLabel());
        // Compared as std::string, because == on two char pointers would compare addresses.
        if (how == std::string("Chiudi"))
        {
            SaveScreenshot(dialog, wxS("update-checking"));
            Press(dialog->m_btnChiudi);
        }
        else if (how == std::string("Escape"))
            Escape(dialog);
        else
            dialog->Close();
        EXPECT_FALSE(dialog->IsShown());
        // The check counts as ended at once, without waiting for the silent server.
        EXPECT_FALSE(dialog->ControlloInCorso());
        // The ended check shows no box, now or when its reading stops.
        for (int i = 0; i < 150; ++i)
        {
            // The dialog is kept alive for 1.5 seconds (150 rounds of 10 ms), so that a late
            // answer would still find it.
            wxTheApp->ProcessPendingEvents();
            wxMilliSleep(10);
        }
        dialog->Destroy();
        dialog = nullptr;
        PumpEvents();
    }
}

TEST_F(UpdateDialogTest, RussianLabelsFit)
{
    wxLocale locale;
    // Comes before CreateDialog, so that the labels are made in Russian. The wxLocale object
    // restores the previous locale when the test ends.
    StartLanguage(locale, wxLANGUAGE_RUSSIAN, wxS(KM4_PROGRAM_DIR "/languages"));
    Serve("20261201 c.zip", "1.3 p.exe");
    CreateDialog();
    CheckAndWait(dialog);
    // Proves that the translation was loaded; otherwise the width check would measure the Italian
    // labels.
    EXPECT_NE(wxS("Chiudi"), dialog->m_btnChiudi->GetLabel());
    EXPECT_LE(dialog->GetBestSize().x, dialog->GetSize().x);
    SaveScreenshot(dialog, wxS("update-ru"));
}

namespace
{

// The main window of a program whose update server offers a newer program only.
void OfferNewerProgram(CLocalHttpServer& server, CSettings& settings)
{
    // An all-zero date is earlier than the date of a real catalogue, so only the program is
    // offered.
    server.Set(kArchivi, "00000000 c.zip");
    server.Set(kProgramma, "1.3 setup-1.3.exe");
    settings.UrlAggiornamenti = wxString::FromUTF8(server.Url());
}

} // namespace

TEST_F(MainFrameTest, StartedBrowserClosesTheMainWindow)
{
    CLocalHttpServer server;
    OfferNewerProgram(server, Settings());
    CreateFrame();
    wxString opened;
    // Stands in for starting the real browser; returning true reports that it started.
    frame->SetAvviaBrowser(
        [&](const wxString& url)
        {
            opened = url;
            return true;
        });
    wxTEST_DIALOG(Menu(ID_MENU_AGGIORNAMENTI), CExpectUpdateDialog());
    // The address is the server's base URL followed by the name from the version file, so the base
    // must end with a slash.
    EXPECT_EQ(wxString::FromUTF8(server.Url()) + wxS("setup-1.3.exe"), opened);
    EXPECT_TRUE(FrameClosing());
}

TEST_F(MainFrameTest, BrowserThatCannotStartKeepsTheMainWindow)
{
    CLocalHttpServer server;
    OfferNewerProgram(server, Settings());
    CreateFrame();
    frame->SetAvviaBrowser([](const wxString&) { return false; });
    // The expectations are met in order: first the update dialog, then the error box once the
    // browser has failed to start.
    wxTEST_DIALOG(
        Menu(ID_MENU_AGGIORNAMENTI), CExpectUpdateDialog(),
        CExpectBox(wxICON_ERROR, wxS("Impossibile avviare il programma di consultazione internet (browser)")));
    EXPECT_FALSE(FrameClosing());
}
