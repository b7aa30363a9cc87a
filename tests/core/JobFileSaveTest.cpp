#include "job/Commessa.h"

#include "support/FileBytes.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <csignal>
#include <functional>
#include <memory>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kNotSaved = "Impossibile salvare la commessa: ";

wxArrayString FilesIn(const wxString& folder)
{
    wxArrayString files;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &files, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    files.Sort();
    return files;
}

// Big enough that writing it takes more than the few bytes a test allows.
CCommessa ModifiedOrder()
{
    CCommessa c;
    c.NomeFile = wxS("/earlier/name.km4");
    c.Modificata = true;
    c.Cliente = wxS("Gialli");
    CSerramento s;
    s.Articoli.resize(50);
    for (int i = 0; i < 20; ++i)
        c.Append(s);
    return c;
}

// Lowers the largest file this process may write, as a full disk would; root is bound by it too.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(JobFileSave, AFailedSaveKeepsTheOldFileTheOrderAndTheFolder)
{
    const std::string oldBytes = "<?xml version=\"1.0\"?><km4_root><Cliente>old</Cliente></km4_root>\n";
    auto oldFile = [&](const wxString& path) {
        wxFile file(path, wxFile::write);
        file.Write(oldBytes.data(), oldBytes.size());
        return path;
    };
    struct Case
    {
        const char* what;
        std::function<wxString(const CTempDir&)> prepare; // returns the path to save to
        bool limitFileSize;
    };
    std::vector<Case> cases = {
        {"the folder is a file",
         [](const CTempDir& dir) {
             wxFile(dir.File(wxS("plain")), wxFile::write).Write("x", 1);
             return dir.File(wxS("plain")) + wxFILE_SEP_PATH + wxS("c.km4");
         },
         false},
        {"the path is a folder",
         [](const CTempDir& dir) {
             wxFileName::Mkdir(dir.File(wxS("c.km4")));
             return dir.File(wxS("c.km4"));
         },
         false},
        {"the folder does not exist",
         [](const CTempDir& dir) { return dir.File(wxS("missing")) + wxFILE_SEP_PATH + wxS("c.km4"); }, false},
        {"the disk fills up while writing", [&](const CTempDir& dir) { return oldFile(dir.File(wxS("c.km4"))); },
         true},
    };
    if (geteuid() != 0) // root writes into read-only folders and files all the same
    {
        cases.push_back({"the folder is read-only",
                         [&](const CTempDir& dir) {
                             const wxString path = oldFile(dir.File(wxS("c.km4")));
                             chmod(dir.Path().fn_str(), 0500);
                             return path;
                         },
                         false});
        cases.push_back({"the file is read-only",
                         [&](const CTempDir& dir) {
                             const wxString path = oldFile(dir.File(wxS("c.km4")));
                             chmod(path.fn_str(), 0400);
                             return path;
                         },
                         false});
    }

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTempDir dir;
        const wxString path = c.prepare(dir);
        const bool hadOldFile = wxFileName::FileExists(path);
        const wxArrayString filesBefore = FilesIn(dir.Path());

        CCommessa order = ModifiedOrder();
        CRecordingReporter reporter;
        bool saved = true;
        {
            std::unique_ptr<CFileSizeLimit> limit;
            if (c.limitFileSize)
                limit = std::make_unique<CFileSizeLimit>(1000);
            saved = order.Save(path, reporter);
        }
        chmod(dir.Path().fn_str(), 0700);

        EXPECT_FALSE(saved);
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].kind, CRecordingReporter::Message::Error);
        EXPECT_TRUE(reporter.messages[0].text.StartsWith(wxString(kNotSaved) + path)) << reporter.messages[0].text;
        EXPECT_EQ(order.NomeFile, "/earlier/name.km4");
        EXPECT_TRUE(order.Modificata);
        if (hadOldFile)
        {
            EXPECT_EQ(ReadFileBytes(path), oldBytes);
        }
        EXPECT_EQ(FilesIn(dir.Path()), filesBefore) << "a temporary file was left behind";
    }
}
