// Which catalogue a start uses: the program folder's, or the user's copy when it is newer.

#include "catalogue/CatalogueChoice.h"

#include "support/CatalogueFixture.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A version, or one of two states of the file.
const char kNone[] = "(none)";
const char kGarbage[] = "(garbage)";

void Make(const wxString& path, const char* version)
{
    if (std::string(version) == kNone)
        return;
    if (std::string(version) == kGarbage)
    {
        WriteFileBytes(path.utf8_string(), std::string(4096, 'x'));
        return;
    }
    BuildCatalogueOfVersion(path, version);
}

} // namespace

TEST(CatalogueChoice, TheUserCopyIsUsedOnlyWhenItIsNewer)
{
    struct Case
    {
        const char* program;
        const char* user;
        bool userChosen;
        MotivoCatalogo motivo;
    };
    const Case cases[] = {
        {"20101217", kNone, false, MotivoCatalogo::NessunaCopiaUtente},
        {"20101217", "20261201", true, MotivoCatalogo::CopiaUtentePiuRecente},
        {"20261201", "20261201", false, MotivoCatalogo::ProgrammaNonPiuVecchio},
        // A later update of the whole machine is not hidden by an old user copy.
        {"20271201", "20261201", false, MotivoCatalogo::ProgrammaNonPiuVecchio},
        // Compared as text, as the update compares.
        {"20261201", "2026120100", true, MotivoCatalogo::CopiaUtentePiuRecente},
        {"20101217", kGarbage, false, MotivoCatalogo::CopiaUtenteIlleggibile},
        {kNone, "20261201", true, MotivoCatalogo::CopiaUtentePiuRecente},
        {kGarbage, "20261201", true, MotivoCatalogo::CopiaUtentePiuRecente},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.program) + " / " + c.user);
        CTempDir program;
        CTempDir data;
        CEnvVar dataHome("XDG_DATA_HOME", data.Path());
        const wxString copia = data.File(wxS("kolmexa4/Kolmexa4.km4data"));
        ASSERT_EQ(copia, UserCataloguePath());
        wxFileName::Mkdir(UserCatalogueFolder(), 0700, wxPATH_MKDIR_FULL);
        Make(program.File(wxS("Kolmexa4.km4data")), c.program);
        Make(copia, c.user);
        const std::string programBytes = ReadFileBytes(program.File(wxS("Kolmexa4.km4data")));
        const std::string userBytes = ReadFileBytes(copia);

        const SceltaCatalogo scelta = ScegliCatalogo(program.Path());
        EXPECT_EQ(c.userChosen ? copia : program.File(wxS("Kolmexa4.km4data")), scelta.path);
        EXPECT_EQ(c.motivo, scelta.motivo);
        // Looking changes nothing and creates nothing.
        EXPECT_EQ(programBytes, ReadFileBytes(program.File(wxS("Kolmexa4.km4data"))));
        EXPECT_EQ(userBytes, ReadFileBytes(copia));
        EXPECT_EQ(std::string(c.program) != kNone, wxFileName::FileExists(program.File(wxS("Kolmexa4.km4data"))));
    }
}

TEST(CatalogueChoice, TheUserFolderFollowsTheDesktopConventions)
{
    CEnvVar home("HOME", wxS("/home/tester"));
    {
        CEnvVar data("XDG_DATA_HOME", wxS("/srv/data"));
        EXPECT_EQ(wxS("/srv/data/kolmexa4/Kolmexa4.km4data"), UserCataloguePath());
    }
    // Unset or relative: the default under the home folder.
    for (const char* value : {"", "relative/data"})
    {
        CEnvVar data("XDG_DATA_HOME", wxString::FromUTF8(value));
        EXPECT_EQ(wxS("/home/tester/.local/share/kolmexa4"), UserCatalogueFolder()) << value;
    }
}
