#include "job/SafeFile.h"

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process id that was in use a moment ago and no longer is.
pid_t GonePid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::vector<wxString> Contents(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A write cut short leaves its temporary file; the next write beside the same target removes
// those of gone processes and nothing else: not a live process's (it may be writing now), not
// another target's, not a name of some other pattern, not a folder or a link.
TEST(SafeFile, TheNextWriteRemovesOnlyTemporariesOfGoneProcesses)
{
    CTempDir dir;
    const wxString target = dir.File(wxS("report.pdf"));
    WriteFileBytes(target.utf8_string(), "old");
    const wxString gone = wxString::Format(wxS("%d"), static_cast<int>(GonePid()));
    const wxString live = wxString::Format(wxS("%d"), static_cast<int>(getppid()));
    const wxString mine = wxString::Format(wxS("%d"), static_cast<int>(getpid()));

    const std::vector<wxString> stale = {wxS("report.pdf.") + gone + wxS("-0.tmp"),
                                         wxS("report.pdf.") + gone + wxS("-17.tmp")};
    const std::vector<wxString> kept = {
        wxS("report.pdf.") + live + wxS("-0.tmp"),
        wxS("report.pdf.") + mine + wxS("-3.tmp"),
        wxS("other.pdf.") + gone + wxS("-0.tmp"),
        wxS("report.pdf.") + gone + wxS(".tmp"),
        wxS("report.pdf.x") + gone + wxS("-0.tmp"),
        wxS("report.pdf.") + gone + wxS("-0.tmp.bak"),
        wxS("report.pdf.") + gone + wxS("--0.tmp"),
        wxS("xreport.pdf.") + gone + wxS("-0.tmp"),
        wxS(".~lock.report.pdf#"),
    };
    for (const wxString& name : stale)
        WriteFileBytes(dir.File(name).utf8_string(), "cut short");
    for (const wxString& name : kept)
        WriteFileBytes(dir.File(name).utf8_string(), "keep");
    const wxString folder = wxS("report.pdf.") + gone + wxS("-1.tmp");
    const wxString link = wxS("report.pdf.") + gone + wxS("-2.tmp");
    wxFileName::Mkdir(dir.File(folder));
    ASSERT_EQ(0, symlink("other.pdf", dir.File(link).fn_str()));

    wxString reason;
    ASSERT_TRUE(ReplaceFileContents(target, "new", reason)) << reason;

    std::vector<wxString> expected = kept;
    expected.insert(expected.end(), {folder, link, wxS("report.pdf")});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, Contents(dir.Path()));
    EXPECT_EQ("new", ReadFileBytes(target.utf8_string()));
    for (const wxString& name : kept)
        EXPECT_EQ("keep", ReadFileBytes(dir.File(name).utf8_string())) << name;
}
