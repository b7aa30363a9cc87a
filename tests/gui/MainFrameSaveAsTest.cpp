// Saving under another name, the ".km4" the job file filter adds to a typed name, and the
// folder the file dialogs start in.

#include "MainFrameTest.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <unistd.h>

using namespace mainframe_test;

namespace
{

wxString Bytes(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text);
    return text;
}

wxString Replace(const wxString& path)
{
    return wxString::Format(wxS("Il file %s esiste gia'.\nVuoi sostituirlo?"), path);
}

class SaveAsTest : public MainFrameTest
{
protected:
    // An order opened from `path`, with its customer changed since.
    void OpenAndChange(const wxString& path)
    {
        CreateFrame();
        ASSERT_TRUE(frame->ApriCommessa(path));
        Type(Cliente(), wxS("Rossi e figli"));
        ASSERT_TRUE(Commessa().Modificata);
    }
};

// The documents folder the toolkit reports, as the desktop's user folders file names it.
class DocumentsFolder
{
public:
    explicit DocumentsFolder(const wxString& folder)
    {
        wxString config;
        wxGetEnv(wxS("XDG_CONFIG_HOME"), &config);
        m_file = config + wxS("/user-dirs.dirs");
        wxFFile file(m_file, "w");
        file.Write(wxS("XDG_DOCUMENTS_DIR=\"") + folder + wxS("\"\n"));
    }
    ~DocumentsFolder() { wxRemoveFile(m_file); }

private:
    wxString m_file;
};

} // namespace

TEST_F(SaveAsTest, WritesTheNewFileAndBindsTheOrderToIt)
{
    const wxString original = WriteJobFile(wxS("Rossi.km4"), wxS("Rossi"));
    const wxString before = Bytes(original);
    OpenAndChange(original);

    wxMenuItem* item = frame->GetMenuBar()->FindItem(wxID_SAVEAS);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(wxS("Salva commessa con nome..."), item->GetItemLabelText());
    const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    ASSERT_NE(nullptr, accel);
    EXPECT_EQ(wxACCEL_CTRL | wxACCEL_SHIFT, accel->GetFlags());
    EXPECT_EQ('S', accel->GetKeyCode());

    const wxString copy = dir.File(wxS("Rossi-bis.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(copy));

    EXPECT_EQ(before, Bytes(original));
    EXPECT_TRUE(wxFileName::FileExists(copy));
    EXPECT_EQ(copy, Commessa().NomeFile);
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(wxS("Rossi e figli"), Commessa().Cliente);
    EXPECT_EQ(copy + wxS(" - Kolmexa4"), frame->GetTitle());
    EXPECT_EQ(wxS("&1 ") + copy, RecentMenuLabel(wxID_FILE1));
    EXPECT_EQ(dir.Path(), Settings().UltimaCartella);

    // From now on "Salva" writes to the new file without asking.
    Type(Descrizione(), wxS("seconda versione"));
    Menu(wxID_SAVE);
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(before, Bytes(original));
    EXPECT_TRUE(Bytes(copy).Contains(wxS("seconda versione")));
}

TEST_F(SaveAsTest, RefusesLikeSaveAndCancelledWritesNothing)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Descrizione(), wxS("Villa"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectError(kSenzaCliente));

    Type(Cliente(), wxS("Rossi"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(wxString()));
    EXPECT_TRUE(Commessa().NomeFile.empty());
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(kTitoloNuova, frame->GetTitle());
    EXPECT_EQ(wxString(), RecentMenuLabel(wxID_FILE1));
}

TEST_F(SaveAsTest, IsTheWayOutOfAFolderThatBecameReadOnly)
{
    const wxString folder = dir.File(wxS("condivisa"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString original = WriteJobFile(wxS("condivisa/Rossi.km4"), wxS("Rossi"));
    const wxString before = Bytes(original);
    OpenAndChange(original);
    // Root writes into read-only folders all the same; sysfs refuses even root, so there the
    // order stands for one that was opened from such a folder.
    if (geteuid() == 0)
        Commessa().NomeFile = wxS("/sys/Rossi.km4");
    else
        ASSERT_EQ(0, chmod(folder.fn_str(), 0500));
    const wxString bound = Commessa().NomeFile;

    wxTEST_DIALOG(Menu(wxID_SAVE), wxExpectModal<wxMessageDialog>(wxID_OK).Describe("write error"));
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(bound, Commessa().NomeFile);

    const wxString elsewhere = dir.File(wxS("Rossi.km4"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(elsewhere));
    chmod(folder.fn_str(), 0700);
    EXPECT_FALSE(Commessa().Modificata);
    EXPECT_EQ(elsewhere, Commessa().NomeFile);
    EXPECT_TRUE(Bytes(elsewhere).Contains(wxS("Rossi e figli")));
    EXPECT_EQ(before, Bytes(original));
}

TEST_F(SaveAsTest, JobFileFilterAddsTheExtensionAndAsksAboutTheRealName)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Cliente(), wxS("Rossi"));
    struct Case
    {
        const char* typed;
        int filter;
        const char* written;
    };
    const Case cases[] = {
        {"ordine", 0, "ordine.km4"},
        {"ordine.v2", 0, "ordine.v2.km4"},
        {"ORDINE.KM4", 0, "ORDINE.KM4"},
        {"appunti", 1, "appunti"},
    };
    for (const Case& c : cases)
    {
        const wxString written = dir.File(wxString::FromUTF8(c.written));
        wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(dir.File(wxString::FromUTF8(c.typed)), c.filter));
        EXPECT_EQ(written, Commessa().NomeFile) << c.typed;
        EXPECT_TRUE(wxFileName::FileExists(written)) << c.typed;
        EXPECT_FALSE(Commessa().Modificata) << c.typed;
    }
    EXPECT_FALSE(wxFileName::FileExists(dir.File(wxS("ordine"))));

    // "ordine" again is "ordine.km4", which exists: the question names that file. No goes back
    // to the dialog, in the same folder and with that name.
    const wxString real = dir.File(wxS("ordine.km4"));
    const wxString before = Bytes(real);
    Type(Cliente(), wxS("Bianchi"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(dir.File(wxS("ordine"))), ExpectQuestion(Replace(real), false),
                  ExpectSaveAs(wxString(), 0, dir.Path()));
    EXPECT_EQ(before, Bytes(real));
    EXPECT_TRUE(Commessa().Modificata);

    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(dir.File(wxS("ordine"))), ExpectQuestion(Replace(real), true));
    EXPECT_EQ(real, Commessa().NomeFile);
    EXPECT_TRUE(Bytes(real).Contains(wxS("Bianchi")));
}

TEST_F(SaveAsTest, FirstSaveFollowsTheExtensionRuleToo)
{
    Settings().EstrusoreID = -1000;
    CreateFrame();
    Type(Cliente(), wxS("Rossi"));
    wxTEST_DIALOG(Menu(wxID_SAVE), ExpectSaveAs(dir.File(wxS("prima"))));
    EXPECT_EQ(dir.File(wxS("prima.km4")), Commessa().NomeFile);
}

TEST_F(SaveAsTest, DialogsStartInTheLastFolderElseInTheDocumentsFolder)
{
    const wxString documents = dir.File(wxS("Documenti"));
    const wxString jobs = dir.File(wxS("commesse"));
    ASSERT_TRUE(wxFileName::Mkdir(documents));
    ASSERT_TRUE(wxFileName::Mkdir(jobs));
    DocumentsFolder xdg(documents);
    const wxString path = WriteJobFile(wxS("commesse/Verdi.km4"), wxS("Verdi"));

    // The first time: the documents folder, for opening and saving alike.
    Settings().EstrusoreID = -1000;
    CreateFrame();
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(wxString(), documents));
    Type(Cliente(), wxS("Rossi"));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(wxString(), 0, documents));

    // A file opened from a folder makes it the one both dialogs start in, now and after a
    // restart.
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectQuestion(kChiediSalvataggio, false), ExpectOpen(path, documents));
    EXPECT_EQ(jobs, Settings().UltimaCartella);
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(wxString(), jobs));
    wxTEST_DIALOG(Menu(wxID_SAVEAS), ExpectSaveAs(wxString(), 0, jobs));

    // A last folder that was deleted meanwhile: back to the documents folder.
    Settings().UltimaCartella = dir.File(wxS("cancellata"));
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(wxString(), documents));

    // No documents folder either: the home folder, never the program's folder.
    ASSERT_TRUE(wxFileName::Rmdir(documents));
    wxTEST_DIALOG(Menu(wxID_OPEN), ExpectOpen(wxString(), wxGetHomeDir()));
}
