/*
 * Checks that an order survives being written to a job file and read back, and what saving over an
 * existing file keeps of it. SampleOrder and small orders made in the tests go through Save, Load
 * and a second Save, with the fields and the bytes of both files compared on the way. The same
 * bytes are also given to ReadJobFile with the library parser alone, so that the result does not
 * rest on the fast parser. Save sets NomeFile and clears Modificata on the order it is called on.
 */
#include "job/Commessa.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/FileBytes.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order described by tests/data/jobfile/expected.km4: every field distinct, so that two
// fields written in each other's place show; the four flags set so that their file order
// differs from their declaration order.
CCommessa SampleOrder()
{
    CCommessa c;
    c.Cliente = wxString::FromUTF8("Rossi & Figli <s.r.l.> \"Casa\" l'Aquila");
    c.Descrizione = wxString::FromUTF8("Piano 1: 3 finestre\nPiano 2 & terrazzo\r\nfine");
    c.Estrusore = -1000;
    c.Profilo = -1;

    CSerramento s;
    s.Nome = wxString::FromUTF8("Cucina \u2013 lato sud");
    s.Quantita = 2;
    s.LarghezzaAnta = 750;
    s.AltezzaAnta = 1400;
    s.SpessoreVetro = 24;
    s.Tipologia = 1;
    s.LarghezzaAntaAffiancata = 700;
    s.Manovra = 1;
    s.Fulcro = 0;
    s.Apertura = 1;
    s.Confezionamento = 0;
    s.TipoCerniera = 3;
    s.FinituraCernieraID = 12;
    s.TipoComando = 1;
    s.CodiceComandoID = 45;
    s.FinituraComandoID = 7;
    s.Kit6PuntiChiusura = true;
    s.Kit8PuntiChiusura = false;
    s.AltCremMartInf350 = false;
    s.AltCremonese300 = true;
    s.NRostriAntiEffrazione = 4;
    s.ChiusuraAntaAffiancata = 1;
    s.FerrogliereID = 88;
    s.PalettoID = 91;
    s.Articoli.emplace_back(wxS("4700.L"), wxString::FromUTF8("Cerniera angolare \"ribalta\"\ncon copertura"),
                            wxS("Cerniera"), 5, wxS("ARG"), 2);
    // Empty texts, letters beyond Latin and a negative number must be kept as they are, not
    // dropped or corrected.
    s.Articoli.emplace_back(wxString(), wxString(), wxString::FromUTF8("Ручка оконная"), 1,
                            wxString::FromUTF8("Bianco RAL 9010 à"), -3);
    c.Append(s);
    // A default entry behind the filled one would show values carried over from the entry before.
    c.Append(CSerramento());
    // Set so that the check after Save can see it being cleared.
    c.Modificata = true;
    return c;
}

// NomeFile and Modificata are not compared: they describe the order's tie to a file, not its
// content.
void ExpectSameOrder(const CCommessa& actual, const CCommessa& expected)
{
    EXPECT_EQ(actual.Cliente, expected.Cliente);
    EXPECT_EQ(actual.Descrizione, expected.Descrizione);
    EXPECT_EQ(actual.Estrusore, expected.Estrusore);
    EXPECT_EQ(actual.Profilo, expected.Profilo);
    // Guards the indexing below. A failed ASSERT leaves this helper alone; the calling test goes
    // on.
    ASSERT_EQ(actual.GetCount(), expected.GetCount());
    for (size_t i = 0; i < actual.GetCount(); ++i)
        EXPECT_TRUE(actual.GetSerramento(i) == expected.GetSerramento(i)) << "entry " << i;
}

} // namespace

TEST(JobFileWrite, MatchesTheHandCheckedFileByteForByte)
{
    const std::string expected = ReadFileBytes(wxS(KM4_TEST_DATA_DIR "/jobfile/expected.km4"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(JobFileText(SampleOrder()), expected);

    // Save writes exactly those bytes and binds the order to the path.
    CTempDir dir;
    CCommessa order = SampleOrder();
    CRecordingReporter reporter;
    const wxString path = dir.File(wxS("commessa.km4"));
    ASSERT_TRUE(order.Save(path, reporter));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(order.NomeFile, path);
    EXPECT_FALSE(order.Modificata);
}

TEST(JobFileWrite, WriteReadWriteKeepsEveryByte)
{
    // Each text goes into the four text fields of an article of its own. Nome is overwritten on
    // each round, so Nome, Cliente and Descrizione carry just the last text: for the tabs and
    // spaces case that is " x ".
    auto withTexts = [](std::initializer_list<const char*> texts) {
        CCommessa c;
        CSerramento s;
        for (const char* t : texts)
        {
            const wxString text = wxString::FromUTF8(t);
            s.Nome = text;
            s.Articoli.emplace_back(text, text, text, 1, text, 1);
        }
        c.Cliente = s.Nome;
        c.Descrizione = s.Nome;
        c.Append(s);
        return c;
    };
    CCommessa many;
    for (int i = 0; i < 12; ++i) // Serramento10 and Serramento11 must not land beside Serramento1
    {
        CSerramento s;
        s.Nome = wxString::Format(wxS("Finestra %d"), i);
        s.Quantita = i;
        s.LarghezzaAnta = 400 + i;
        // Gives 0, 1, 2 and 3 articles in turn, so entries 0, 4 and 8 have none.
        s.Articoli.resize(static_cast<size_t>(i % 4));
        many.Append(s);
    }

    struct Case
    {
        const char* what;
        CCommessa order;
    };
    const Case cases[] = {
        {"a new order", CCommessa()},
        {"the sample order", SampleOrder()},
        {"twelve entries", many},
        {"markup characters", withTexts({"a<b>c&d", "]]>", "&amp; is not an entity here", "\"'\"'"})},
        {"line breaks", withTexts({"\nstarts with a break", "ends with one\n", "CR LF\r\nbetween", "lone CR\rhere",
                                   " \n leading blanks"})},
        {"tabs and spaces", withTexts({"\tindented", "two  spaces ", " x "})},
        {"letters beyond ASCII", withTexts({"àèéìòù ÀÉ ß", "Окно двустворчатое", "日本", "emoji \U0001F600"})},
    };
    CTempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Save changes the order it is called on, so it works on a copy and c.order stays as the
        // yardstick.
        CCommessa original = c.order;
        CRecordingReporter reporter;
        // The folder is shared by the cases: from the second one on, Save replaces the files left
        // by the case before.
        const wxString first = dir.File(wxS("first.km4"));
        ASSERT_TRUE(original.Save(first, reporter));
        CCommessa read;
        ASSERT_TRUE(read.Load(first, reporter));
        EXPECT_TRUE(reporter.messages.empty());
        ExpectSameOrder(read, c.order);
        const wxString second = dir.File(wxS("second.km4"));
        ASSERT_TRUE(read.Save(second, reporter));
        EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));

        // The XML library, which reads whatever the fast parser declines, keeps them as well.
        CCommessa byLibrary;
        ASSERT_EQ(ReadJobFile(ReadFileBytes(first), byLibrary, JobFileParser::LibraryOnly), JobFileStatus::Accepted);
        ExpectSameOrder(byLibrary, c.order);
    }
}

TEST(JobFileWrite, CharactersXmlCannotHoldAreReplacedAndTheFileStaysReadable)
{
    CCommessa order;
    // U+FFFE and the two control characters are outside what XML 1.0 allows, even as character
    // references. Each becomes one U+FFFD, so the text keeps its length; the | shows that a
    // neighbour is not touched.
    order.Cliente = wxString::FromUTF8("bell\x07") + wxUniChar(0xFFFE) + wxS("|") + wxUniChar(0x1F) + wxS("end");
    CTempDir dir;
    CRecordingReporter reporter;
    ASSERT_TRUE(order.Save(dir.File(wxS("c.km4")), reporter));
    CCommessa read;
    ASSERT_TRUE(read.Load(dir.File(wxS("c.km4")), reporter));
    EXPECT_EQ(read.Cliente, wxString::FromUTF8("bell\uFFFD\uFFFD|\uFFFDend"));
}

TEST(JobFileWrite, ReplacingAFileKeepsItsPermissionsAndItsSymbolicLink)
{
    CTempDir dir;
    const wxString real = dir.File(wxS("real.km4"));
    const wxString link = dir.File(wxS("link.km4"));
    {
        // The block closes the file before its mode is changed and Save replaces it.
        wxFile old(real, wxFile::write);
        old.Write("old");
    }
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement that
    // did not take over the mode would show.
    ASSERT_EQ(chmod(real.fn_str(), 0640), 0);
    // A relative target is looked up from the link's own folder, whatever the working folder is.
    ASSERT_EQ(symlink("real.km4", link.fn_str()), 0);

    CCommessa order = SampleOrder();
    CRecordingReporter reporter;
    ASSERT_TRUE(order.Save(link, reporter));
    EXPECT_EQ(order.NomeFile, link);

    struct stat linkInfo;
    // lstat looks at the link itself, where stat would follow it and see the regular file.
    ASSERT_EQ(lstat(link.fn_str(), &linkInfo), 0);
    EXPECT_TRUE(S_ISLNK(linkInfo.st_mode));
    struct stat realInfo;
    ASSERT_EQ(stat(real.fn_str(), &realInfo), 0);
    EXPECT_EQ(realInfo.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFileBytes(real), JobFileText(SampleOrder()));

    wxArrayString files;
    // Hidden files are counted too, since a temporary file may have a name with a leading dot. The
    // two expected files are real.km4 and link.km4.
    wxDir::GetAllFiles(dir.Path(), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 2u) << "a temporary file was left behind";
}
