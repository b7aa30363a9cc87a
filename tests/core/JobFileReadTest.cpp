#include "job/Commessa.h"
#include "job/JobFileLimits.h"
#include "job/JobFileProblem.h"
#include "job/JobFileReader.h"
#include "job/JobFileWriter.h"

#include "support/AllocationProbe.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

const char* const kMissing = "Il file specificato e' inesistente";
const char* const kUnreadable = "Impossibile caricare il file di dati.";
const char* const kNotOurs = "Impossibile proseguire: questo non e' un file di dati valido per questo programma.";

std::string Root(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<km4_root>" + body + "</km4_root>\n";
}

std::string Entries(const std::string& count, const std::string& body)
{
    return Root("<Serramenti><Numero>" + count + "</Numero>" + body + "</Serramenti>");
}

std::string Entry(int position, const std::string& body)
{
    const std::string name = "Serramento" + std::to_string(position);
    return "<" + name + ">" + body + "</" + name + ">";
}

std::string Utf16LittleEndian(const wxString& text)
{
    std::string bytes = "\xFF\xFE";
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUint32 c = static_cast<wxUniChar>(*it).GetValue();
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

// An order with something in every part, to show that a refused file leaves it untouched.
CCommessa OrderInUse()
{
    CCommessa c;
    c.NomeFile = wxS("/somewhere/else.km4");
    c.Modificata = true;
    c.Cliente = wxS("Bianchi");
    c.Estrusore = 4;
    CSerramento s;
    s.Nome = wxS("Bagno");
    s.Articoli.emplace_back(wxS("1717"), wxS(""), wxS("Cerniera"), 5, wxS(""), 1);
    c.Append(s);
    return c;
}

void ExpectUntouched(const CCommessa& c)
{
    const CCommessa before = OrderInUse();
    EXPECT_EQ(c.NomeFile, before.NomeFile);
    EXPECT_EQ(c.Modificata, before.Modificata);
    EXPECT_EQ(c.Cliente, before.Cliente);
    EXPECT_EQ(c.Estrusore, before.Estrusore);
    ASSERT_EQ(c.GetCount(), 1u);
    EXPECT_TRUE(c.GetSerramento(0) == before.GetSerramento(0));
}

} // namespace

TEST(JobFileRead, RulesOfTheReader)
{
    using Check = std::function<void(const CCommessa&)>;
    struct Case
    {
        const char* what;
        std::string xml;
        Check check;
    };
    const CSerramento defaults;
    const Case cases[] = {
        {"entries come back in the order of their numbers", Entries("2", Entry(1, "<Nome>B</Nome>") + Entry(0, "<Nome>A</Nome>")),
         [](const CCommessa& c) {
             ASSERT_EQ(c.GetCount(), 2u);
             EXPECT_EQ(c.GetSerramento(0).Nome, "A");
             EXPECT_EQ(c.GetSerramento(1).Nome, "B");
         }},
        {"a missing entry keeps its defaults", Entries("3", Entry(0, "<Quantita>1</Quantita>") + Entry(2, "<Quantita>3</Quantita>")),
         [&](const CCommessa& c) {
             ASSERT_EQ(c.GetCount(), 3u);
             EXPECT_EQ(c.GetSerramento(0).Quantita, 1);
             EXPECT_TRUE(c.GetSerramento(1) == defaults);
             EXPECT_EQ(c.GetSerramento(2).Quantita, 3);
         }},
        {"a line without Quantita has 1, a missing line has 0",
         Entries("1", Entry(0, "<Articoli><Numero>2</Numero><Articolo0><Codice>X</Codice><NPezzi>5</NPezzi>"
                               "</Articolo0></Articoli>")),
         [](const CCommessa& c) {
             const auto& lines = c.GetSerramento(0).Articoli;
             ASSERT_EQ(lines.size(), 2u);
             EXPECT_EQ(lines[0].Codice, "X");
             EXPECT_EQ(lines[0].NPezzi, 5);
             EXPECT_EQ(lines[0].Quantita, 1);
             EXPECT_TRUE(lines[1] == CArticolo());
         }},
        {"lenient integers", Root("<Estrusore>12abc</Estrusore><Profilo>abc</Profilo>") ,
         [](const CCommessa& c) {
             EXPECT_EQ(c.Estrusore, 12);
             EXPECT_EQ(c.Profilo, 0);
         }},
        {"integers beyond 32 bits are clamped", Root("<Estrusore>99999999999</Estrusore><Profilo>-99999999999</Profilo>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Estrusore, INT_MAX);
             EXPECT_EQ(c.Profilo, INT_MIN);
         }},
        {"whitespace around values", Root("<Cliente> Rossi\n</Cliente><Descrizione>  \n </Descrizione>"
                                          "<Estrusore>\n   -7  \n</Estrusore>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, " Rossi\n");
             EXPECT_EQ(c.Descrizione, ""); // whitespace alone is no text
             EXPECT_EQ(c.Estrusore, -7);
         }},
        {"another version is read the same way", Root("<Versione>0.9</Versione><Cliente>Verdi</Cliente>"),
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente, "Verdi"); }},
        {"a flag is any integer but 0, and is written back as 1",
         Entries("1", Entry(0, "<Kit6PuntiChiusura>2</Kit6PuntiChiusura><Kit8PuntiChiusura>0</Kit8PuntiChiusura>"
                               "<AltCremMartInf350>-1</AltCremMartInf350><AltCremonese300>x</AltCremonese300>")),
         [](const CCommessa& c) {
             const CSerramento& s = c.GetSerramento(0);
             EXPECT_TRUE(s.Kit6PuntiChiusura);
             EXPECT_FALSE(s.Kit8PuntiChiusura);
             EXPECT_TRUE(s.AltCremMartInf350);
             EXPECT_FALSE(s.AltCremonese300);
             EXPECT_NE(JobFileText(c).find("<Kit6PuntiChiusura>1</Kit6PuntiChiusura>"), std::string::npos);
         }},
        {"the last of duplicated elements wins",
         Root("<Cliente>first</Cliente><Cliente>last</Cliente>"
              "<Serramenti><Numero>1</Numero>" + Entry(0, "<Nome>old</Nome>") + "</Serramenti>"
              "<Serramenti><Numero>1</Numero>" + Entry(0, "<Nome>a</Nome><Quantita>2</Quantita>") +
              Entry(0, "<Nome>b</Nome>") + "</Serramenti>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, "last");
             ASSERT_EQ(c.GetCount(), 1u);
             EXPECT_EQ(c.GetSerramento(0).Nome, "b");
             EXPECT_EQ(c.GetSerramento(0).Quantita, 2); // a later element only changes what it names
         }},
        {"the first count of entries counts", Entries("1", "<Numero>5</Numero>"),
         [](const CCommessa& c) { EXPECT_EQ(c.GetCount(), 1u); }},
        {"unknown elements, attributes, comments and instructions are skipped",
         Root("<!-- note --><Extra><Cliente>no</Cliente></Extra><Cliente lang=\"it\">yes</Cliente><?pi x?>"
              "<Serramenti><Numero>1</Numero><Other/>" +
              Entry(0, "<Colore>rosso</Colore><Articoli><Numero>1</Numero><Articolo0><Peso>9</Peso>"
                       "<Quantita>4</Quantita></Articolo0></Articoli>") + "</Serramenti>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, "yes");
             EXPECT_EQ(c.GetSerramento(0).Articoli.at(0).Quantita, 4);
         }},
        {"only plainly numbered names are entries",
         Entries("3", "<Serramento01><Nome>x</Nome></Serramento01><Serramento-1><Nome>x</Nome></Serramento-1>"
                      "<Serramento3><Nome>x</Nome></Serramento3><serramento1><Nome>x</Nome></serramento1>" +
                      Entry(1, "<Nome>y</Nome>")),
         [&](const CCommessa& c) {
             ASSERT_EQ(c.GetCount(), 3u);
             EXPECT_TRUE(c.GetSerramento(0) == defaults);
             EXPECT_EQ(c.GetSerramento(1).Nome, "y");
             EXPECT_TRUE(c.GetSerramento(2) == defaults);
         }},
        {"no Serramenti element", Root("<Cliente>Neri</Cliente>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, "Neri");
             EXPECT_EQ(c.GetCount(), 0u);
         }},
        {"Serramenti without a count", Root("<Serramenti>" + Entry(0, "<Nome>x</Nome>") + "</Serramenti>"),
         [](const CCommessa& c) { EXPECT_EQ(c.GetCount(), 0u); }},
        {"a count of zero", Entries("0", Entry(0, "<Nome>x</Nome>")),
         [](const CCommessa& c) { EXPECT_EQ(c.GetCount(), 0u); }},
        {"a negative count is no entries", Entries("-5", Entry(0, "<Nome>x</Nome>")),
         [](const CCommessa& c) { EXPECT_EQ(c.GetCount(), 0u); }},
        {"a negative count of lines is no lines",
         Entries("1", Entry(0, "<Articoli><Numero>-2</Numero><Articolo0><Codice>X</Codice></Articolo0></Articoli>")),
         [](const CCommessa& c) { EXPECT_TRUE(c.GetSerramento(0).Articoli.empty()); }},
        {"a value's text is its first text", Root("<Cliente>A<!-- c -->B</Cliente><Descrizione><![CDATA[x<y]]></Descrizione>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, "A");
             EXPECT_EQ(c.Descrizione, "x<y");
         }},
        {"references and line ends", Root("<Cliente>a&#13;b&#x41;&lt;</Cliente><Descrizione>1\r\n2\r3</Descrizione>"),
         [](const CCommessa& c) {
             EXPECT_EQ(c.Cliente, "a\rbA<");
             EXPECT_EQ(c.Descrizione, "1\n2\n3"); // literal line ends are normalised by XML itself
         }},
        {"no declaration means UTF-8", "<km4_root><Cliente>Citt\xC3\xA0</Cliente></km4_root>",
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente, wxString::FromUTF8("Città")); }},
        {"a declared single-byte encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><km4_root><Cliente>Citt\xE0</Cliente></km4_root>",
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente, wxString::FromUTF8("Città")); }},
        {"UTF-16 with its byte order mark",
         Utf16LittleEndian(wxString::FromUTF8("<km4_root><Cliente>Дом</Cliente></km4_root>")),
         [](const CCommessa& c) { EXPECT_EQ(c.Cliente, wxString::FromUTF8("Дом")); }},
    };

    CTempDir dir;
    const wxString path = dir.File(wxS("case.km4"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.xml);
        CCommessa order;
        order.Modificata = true;
        CRecordingReporter reporter;
        ASSERT_TRUE(order.Load(path, reporter));
        EXPECT_TRUE(reporter.messages.empty());
        // Every accepted file binds the order to its path, even one without entries.
        EXPECT_EQ(order.NomeFile, path);
        EXPECT_FALSE(order.Modificata);
        c.check(order);

        // The XML library alone reads it the same way as the fast parser in front of it.
        CCommessa byLibrary;
        ASSERT_EQ(ReadJobFile(c.xml, byLibrary, JobFileParser::LibraryOnly), JobFileStatus::Accepted);
        EXPECT_EQ(JobFileText(byLibrary), JobFileText(order));
    }
}

TEST(JobFileRead, RefusedFilesLeaveTheOrderAsItWas)
{
    std::string deep;
    for (int i = 0; i < 1000000; ++i) // deep enough to overflow the stack if it were parsed
        deep += "<a>";
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "riga\n";
    std::string manyLines;
    for (int i = 0; i < 51; ++i) // each within its bound, together beyond the order's
        manyLines += Entry(i, "<Articoli><Numero>10000</Numero></Articoli>");

    // The refusal of a damaged file names it on a second line and says what is wrong: where
    // the reading stopped and what stands there, or which bound the file passes.
    struct Case
    {
        const char* what;
        std::string xml; // nothing written when empty and `folder` is set
        const char* message;
        const char* reason; // after the path on the second line; none for a file that is not ours
    };
    const Case cases[] = {
        {"not XML", "Rossi;Bianchi;3\n", kUnreadable,
         "la lettura si e' fermata alla riga 1, colonna 6, dove si trova \";Bianchi;3\""},
        {"an empty file", "", kUnreadable, "il file e' vuoto"},
        {"an unclosed element", Root("<Cliente>x</Cliente>").substr(0, 60), kUnreadable,
         "la lettura si e' fermata alla riga 2, colonna 21, dove si trova \"<\""},
        {"a file cut short", Root("<Cliente>x</Cliente>").substr(0, 59), kUnreadable,
         "la lettura si e' fermata alla riga 2, colonna 21: il file finisce prima del previsto"},
        {"mismatched tags", "<km4_root><Cliente>x</Descrizione></km4_root>", kUnreadable,
         "la lettura si e' fermata alla riga 1, colonna 23, dove si trova \"Descrizione></km4_root>\""},
        {"bytes that are not UTF-8", "<km4_root><Cliente>Citt\xE0</Cliente></km4_root>", kUnreadable,
         "la lettura si e' fermata alla riga 1, colonna 24, dove si trova \"\\xE0</Cliente></km4_root>\""},
        // The column counts characters, not bytes.
        {"a line of Cyrillic then a stray ampersand", Root("<Cliente>Заказ & Co</Cliente>"), kUnreadable,
         "la lettura si e' fermata alla riga 2, colonna 27, dove si trova \" Co</Cliente></km4_root>\""},
        {"another root", "<?xml version=\"1.0\"?><km5_root><Cliente>x</Cliente></km5_root>", kNotOurs, nullptr},
        {"a root differing only in case", "<KM4_ROOT/>", kNotOurs, nullptr},
        {"more entries than an order may hold", Entries("100001", ""), kUnreadable,
         "la commessa ha piu' di 100000 serramenti"},
        {"more lines than an entry may hold", Entries("1", Entry(0, "<Articoli><Numero>10001</Numero></Articoli>")),
         kUnreadable, "il serramento 1 ha piu' di 10000 righe di distinta"},
        {"more lines than an order may hold", Entries("51", manyLines), kUnreadable,
         "la commessa ha piu' di 500000 righe di distinta"},
        {"nesting no job file has", Root(deep), kUnreadable,
         "alla riga 2, colonna 3011 gli elementi sono annidati oltre il limite di 1000 livelli"},
        // The XML library reads a large file a piece at a time; where it stops is counted from
        // the file's start all the same.
        {"a stray ampersand far along a long line", Root("<Cliente>" + std::string(100000, 'a') + " & b</Cliente>"),
         kUnreadable,
         "la lettura si e' fermata alla riga 2, colonna 100022, dove si trova \" b</Cliente></km4_root>\""},
        {"mismatched tags after many lines", Root("<Cliente>" + many + "</Descrizione>"), kUnreadable,
         "la lettura si e' fermata alla riga 100002, colonna 3, dove si trova \"Descrizione></km4_root>\""},
        {"a file cut short in a long name", Root("").substr(0, 50) + std::string(200000, 'n'), kUnreadable,
         "la lettura si e' fermata alla riga 2, colonna 11, dove si trova \"<nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn\""},
    };

    CTempDir dir;
    const wxString path = dir.File(wxS("refused.km4"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.xml);
        CCommessa order = OrderInUse();
        CRecordingReporter reporter;
        EXPECT_FALSE(order.Load(path, reporter));
        const wxString expected = wxString::FromUTF8(c.message) +
                                  (c.reason ? wxS("\n") + path + wxS(": ") + wxString::FromUTF8(c.reason) : wxString());
        EXPECT_EQ(reporter.Errors(), std::vector<wxString>{expected});
        EXPECT_EQ(reporter.messages.size(), 1u);
        ExpectUntouched(order);

        CCommessa byLibrary;
        EXPECT_NE(ReadJobFile(c.xml, byLibrary, JobFileParser::LibraryOnly), JobFileStatus::Accepted);
    }

    // Too large to be an order: refused by its size, before a byte is read (the file is
    // sparse, so it costs no disk).
    {
        const wxString huge = dir.File(wxS("huge.km4"));
        WriteBytes(huge, Root(""));
        ASSERT_EQ(0, truncate(huge.fn_str(), static_cast<off_t>(kMaxBytesFileCommessa) + 1));
        CCommessa order = OrderInUse();
        CRecordingReporter reporter;
        EXPECT_FALSE(order.Load(huge, reporter));
        EXPECT_EQ(reporter.Errors(), std::vector<wxString>{wxString::FromUTF8(kUnreadable) + wxS("\n") + huge +
                                                           wxS(": il file supera la dimensione massima di 1024 MB")});
        ExpectUntouched(order);
    }

    for (const wxString& missing : {dir.File(wxS("nothing.km4")), dir.Path()})
    {
        CCommessa order = OrderInUse();
        CRecordingReporter reporter;
        EXPECT_FALSE(order.Load(missing, reporter));
        EXPECT_EQ(reporter.Errors(), std::vector<wxString>{wxString::FromUTF8(kMissing)});
        ExpectUntouched(order);
    }
}

// What the system says when the file cannot be opened at all, and a folder, in the reader's
// own words (the order's Load refuses those as missing before reading).
TEST(JobFileRead, AFileThatCannotBeOpenedSaysWhy)
{
    CTempDir dir;
    const wxString file = dir.File(wxS("ordine.km4"));
    WriteBytes(file, Root(""));
    struct Case
    {
        wxString path;
        JobFileProblem::Kind kind;
        wxString reason;
    };
    const Case cases[] = {
        {file + wxS("/dentro.km4"), JobFileProblem::Kind::CannotOpen, wxSysErrorMsgStr(ENOTDIR)},
        {dir.Path(), JobFileProblem::Kind::NotAFile, wxS("non e' un file")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.utf8_string());
        CCommessa order;
        JobFileProblem problem;
        EXPECT_EQ(JobFileStatus::Unreadable, ReadJobFileAt(c.path, order, &problem));
        EXPECT_EQ(c.kind, problem.kind);
        EXPECT_EQ(c.reason, DescriviProblema(problem));
    }
}

TEST(JobFileRead, CountsAreCheckedBeforeAnythingIsAllocated)
{
    CTempDir dir;
    const wxString path = dir.File(wxS("huge.km4"));
    WriteBytes(path, Entries("100001", Entry(0, "<Nome>x</Nome>")));

    CCommessa order;
    CRecordingReporter reporter;
    size_t largest = 0;
    bool loaded = true;
    {
        const CAllocationProbe probe;
        loaded = order.Load(path, reporter);
        largest = probe.Largest();
    }
    EXPECT_FALSE(loaded);
    EXPECT_LT(largest, 100001 * sizeof(CSerramento));

    // The bounds themselves are still accepted.
    WriteBytes(path, Entries("100000", Entry(99999, "<Articoli><Numero>10000</Numero></Articoli>")));
    ASSERT_TRUE(order.Load(path, reporter));
    EXPECT_EQ(order.GetCount(), 100000u);
    EXPECT_EQ(order.GetSerramento(99999).Articoli.size(), 10000u);
}
