/*
 * Fills a scratch folder with plain files, symbolic links and one hard link, then runs SameFileAs
 * over a table of targets. Each row expects the index of the listed file that the target really
 * is, or -1 when it is none of them. The rows name files made before them, so a new row usually
 * needs its link or file added to the setup as well.
 */
#include "job/SameFile.h"

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

// Which of an export's sources its target would replace: the order's file and the catalogue,
// reached by any name.
TEST(SameFile, FindsTheFileBehindAnyNameOfIt)
{
    CTempDir dir;
    const wxString job = dir.File(wxS("job.km4"));
    const wxString catalogue = dir.File(wxS("Kolmexa4.km4data"));
    WriteFileBytes(job.utf8_string(), "job");
    WriteFileBytes(catalogue.utf8_string(), "catalogue");
    WriteFileBytes(dir.File(wxS("other.pdf")).utf8_string(), "other");
    wxFileName::Mkdir(dir.File(wxS("sub")));
    const auto symlinkAs = [&](const std::string& to, const char* name)
    { ASSERT_EQ(0, symlink(to.c_str(), dir.File(wxString::FromUTF8(name)).fn_str())); };
    symlinkAs("job.km4", "job-link.pdf");
    symlinkAs("job-link.pdf", "chain.pdf");
    // A relative link is followed from the folder that holds the link, not from the working
    // directory, so this one needs ../ to climb out of sub.
    symlinkAs("../Kolmexa4.km4data", "sub/catalogue-link.pdf");
    symlinkAs(job.utf8_string(), "absolute.pdf");
    symlinkAs("missing.km4", "dangling.pdf");
    // The two links name each other, so following them never reaches a file; the lookup has to
    // give up and answer -1.
    symlinkAs("loop-b.pdf", "loop-a.pdf");
    symlinkAs("loop-a.pdf", "loop-b.pdf");
    // A hard link has no path to follow: hard.pdf is a second name of the same file, so comparing
    // resolved paths alone would miss it.
    ASSERT_EQ(0, ::link(job.fn_str(), dir.File(wxS("hard.pdf")).fn_str()));

    // Never created. Only dangling.pdf points at this path, so a match has to come from where the
    // link leads.
    const wxString missing = dir.File(wxS("missing.km4"));
    struct Case
    {
        const char* name;
        wxString target;
        std::vector<wxString> files;
        int expected;
    };
    // An empty path in the list stands for an order without a file. The last row pairs it with an
    // empty target: the two strings are equal, yet the answer must be -1.
    const Case cases[] = {
        {"the job file itself", job, {job, catalogue}, 0},
        {"the catalogue itself", catalogue, {job, catalogue}, 1},
        {"through a symbolic link", dir.File(wxS("job-link.pdf")), {job, catalogue}, 0},
        {"through a chain of links", dir.File(wxS("chain.pdf")), {job, catalogue}, 0},
        {"through a relative link in another folder", dir.File(wxS("sub/catalogue-link.pdf")), {job, catalogue}, 1},
        {"through an absolute link", dir.File(wxS("absolute.pdf")), {job, catalogue}, 0},
        {"a hard link", dir.File(wxS("hard.pdf")), {job, catalogue}, 0},
        {"a path through the parent folder", dir.File(wxS("sub/../job.km4")), {job, catalogue}, 0},
        {"the listed file named through a link", job, {dir.File(wxS("chain.pdf"))}, 0},
        {"another file", dir.File(wxS("other.pdf")), {job, catalogue}, -1},
        {"a new file", dir.File(wxS("new.pdf")), {job, catalogue}, -1},
        {"a dangling link to a listed file not there", dir.File(wxS("dangling.pdf")), {missing}, 0},
        {"a dangling link elsewhere", dir.File(wxS("dangling.pdf")), {job, catalogue}, -1},
        {"a loop of links", dir.File(wxS("loop-a.pdf")), {job, catalogue}, -1},
        {"an order never saved", dir.File(wxS("new.pdf")), {wxString(), catalogue}, -1},
        {"an empty target", wxString(), {wxString(), catalogue}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, SameFileAs(c.target, c.files)) << c.name;
}
