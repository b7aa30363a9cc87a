// Names of duplicated window entries: every copy distinct from the order's other entries

#include "job/Commessa.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/NomeCopia.h"

#include <gtest/gtest.h>

// The copy number is a final " (n)" with n of at least 2 and no leading zero. It is stripped to
// get the base name, then numbers are tried from 2 upwards until base plus number is not in the
// list. For "Bagno (4)" beside "Bagno", "Bagno (2)", "Bagno (4)" and "Bagno (5)", the base is
// "Bagno", 2 is taken and 3 is free.
TEST(NomeCopiaTest, TheLowestFreeNumberFromTwoOnAfterTheNameWithoutItsCopyNumber)
{
    struct Case
    {
        const char* what;
        const char* nome;
        // Holds the names of the whole order, the duplicated entry's own name included. Matching
        // is case-sensitive, so "bagno (2)" does not use up number 2 for "Bagno".
        std::vector<const char*> nomi;
        const char* expected;
    };
    const Case cases[] = {
        {"a first copy", "Bagno", {"Bagno"}, "Bagno (2)"},
        {"a second copy", "Bagno", {"Bagno", "Bagno (2)"}, "Bagno (3)"},
        {"a copy of a copy", "Bagno (2)", {"Bagno", "Bagno (2)"}, "Bagno (3)"},
        {"a copy of a copy whose original is gone", "Bagno (2)", {"Bagno (2)"}, "Bagno (3)"},
        {"a gap is filled", "Bagno", {"Bagno", "Bagno (3)", "Bagno (4)"}, "Bagno (2)"},
        {"the next gap", "Bagno (4)", {"Bagno", "Bagno (2)", "Bagno (4)", "Bagno (5)"}, "Bagno (3)"},
        {"a name typed with (2) and no original", "Cucina (2)", {"Cucina (2)"}, "Cucina (3)"},
        {"other names' numbers do not count", "Bagno", {"Bagno", "Cucina (2)", "Bagno2 (2)", "bagno (2)"},
         "Bagno (2)"},
        {"(1) is part of the name", "Vano (1)", {"Vano (1)"}, "Vano (1) (2)"},
        {"a number with a leading zero is part of the name", "Vano (02)", {"Vano (02)"}, "Vano (02) (2)"},
        {"brackets without a number", "Vano (sx)", {"Vano (sx)"}, "Vano (sx) (2)"},
        {"no space before the bracket", "Vano(2)", {"Vano(2)"}, "Vano(2) (2)"},
        {"a number too large to be a copy's", "Vano (99999999999)", {"Vano (99999999999)"},
         "Vano (99999999999) (2)"},
        {"an empty name", "", {""}, " (2)"},
        {"a name that is only a copy number", " (2)", {" (2)"}, " (3)"},
        {"accented names", "Camera \xC3\xA8", {"Camera \xC3\xA8", "Camera \xC3\xA8 (2)"}, "Camera \xC3\xA8 (3)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<wxString> nomi;
        for (const char* n : c.nomi)
            nomi.push_back(wxString::FromUTF8(n));
        EXPECT_EQ(wxString::FromUTF8(c.expected), NomeCopia(wxString::FromUTF8(c.nome), nomi));
    }
}

TEST(NomeCopiaTest, EntriesDuplicatedTogetherGetDistinctNames)
{
    CCommessa commessa;
    for (const char* nome : {"A", "A (2)", "B", "A (4)"})
    {
        CSerramento s;
        s.Nome = wxString::FromUTF8(nome);
        commessa.Append(s);
    }
    // The copies of "A" and "A (2)" see each other; so does a second copy of the same entry.
    DuplicaSerramenti(commessa, {0, 1, 2});
    // Position 0 is still the original "A", because each copy is inserted right after its source.
    DuplicaSerramenti(commessa, {0});

    std::vector<wxString> names;
    for (const CSerramento& s : commessa.Serramenti)
        names.push_back(s.Nome);
    // In the first call "A" finds 2 taken and becomes "A (3)"; "A (2)" then finds 2, 3 and 4 taken
    // and becomes "A (5)". The second call finds 2 to 5 taken, so its copy is "A (6)" and lands
    // ahead of "A (3)".
    EXPECT_EQ((std::vector<wxString>{wxS("A"), wxS("A (6)"), wxS("A (3)"), wxS("A (2)"), wxS("A (5)"), wxS("B"),
                                     wxS("B (2)"), wxS("A (4)")}),
              names);
}
