// The window list read from what spreadsheets save, and written back so that it reads the
// same; files that are no window list are refused with the row and the column named.

#include "job/ElencoSerramenti.h"

#include "reports/ElencoSerramentiCsv.h"

#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/intl.h>

#include <string>
#include <vector>

namespace
{

// A window as a new entry starts in the program: the remembered choices of the dialog.
CSerramento Nuovo()
{
    // The tests expect these three values back wherever a file lacks the column, so a reader that
    // started from a blank entry would fail.
    CSerramento s;
    s.Manovra = 1;
    s.TipoCerniera = 2;
    s.FinituraCernieraID = 7;
    return s;
}

// One row expected from a read. A cell left empty in the file is expected here as the start value,
// as with width 0 in the case of "A, 4 ,".
struct Riga
{
    size_t riga;
    std::string nome; // UTF-8
    int quantita;
    int larghezza;
};

// One file that must be accepted, with everything the reader should report about it.
struct CasoLettura
{
    const char* what;
    // Raw bytes as they lie on disk, before any decoding, so a case can hold a byte-order mark or
    // a single-byte code page.
    std::string bytes;
    std::vector<Riga> righe;
    // Code page the reader says it fell back on. It stays empty for the plain ASCII and the UTF-8
    // files.
    const char* codifica = "";
    // Decides which Windows code page is tried when the bytes are not UTF-8: 1252 for the Italian
    // case, 1251 for the Russian one.
    int language = wxLANGUAGE_ITALIAN;
};

const CasoLettura kCasiLettura[] = {
    {"comma and LF",
     "Nome,Quantita,LarghezzaAnta\nCucina,2,800\nBagno,1,700\n",
     {{2, "Cucina", 2, 800}, {3, "Bagno", 1, 700}}},
    {"semicolon, CRLF and a byte-order mark",
     "\xEF\xBB\xBFNome;Quantita;LarghezzaAnta\r\nCucina;2;800\r\n",
     {{2, "Cucina", 2, 800}}},
    {"columns in any order, blank lines counted but skipped",
     "LarghezzaAnta,Nome,Quantita\n\n900,Sala,3\r\n\r\n,,\n1000,Scala,1",
     {{3, "Sala", 3, 900}, {6, "Scala", 1, 1000}}},
    {"quoted separators, doubled quotes and line breaks in the name",
     "Nome;Quantita;LarghezzaAnta\n\"Camera; \"\"nord\"\"\nsecondo piano\";1;800\nStudio;1;750\n",
     {{2, "Camera; \"nord\"\nsecondo piano", 1, 800}, {4, "Studio", 1, 750}}},
    {"a spreadsheet's Windows-1252",
     "Nome;Quantita;LarghezzaAnta\nCitt\xE0 \x80;1;800\n",
     {{2, "Citt\xC3\xA0 \xE2\x82\xAC", 1, 800}},
     "Windows-1252"},
    {"a Russian spreadsheet's Windows-1251",
     "Nome;Quantita;LarghezzaAnta\n\xCA\xF3\xF5\xED\xFF;1;800\n",
     {{2, "\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F", 1, 800}},
     "Windows-1251",
     wxLANGUAGE_RUSSIAN},
    {"the formula guard taken away once",
     "Nome,Quantita,LarghezzaAnta\n'=SUM(A1),1,800\n''+1,1,800\n'abc,1,800\n",
     {{2, "=SUM(A1)", 1, 800}, {3, "'+1", 1, 800}, {4, "'abc", 1, 800}}},
    {"blanks around numbers, empty cells keep the start", "Nome,Quantita,LarghezzaAnta\nA, 4 ,\n", {{2, "A", 4, 0}}},
    {"a header only", "Nome,Quantita\n", {}},
};

} // namespace

TEST(ElencoSerramenti, ReadsWhatSpreadsheetsSave)
{
    for (const CasoLettura& c : kCasiLettura)
    {
        ElencoSerramenti elenco;
        wxString errore;
        // A failed read ends the test here, because the row checks below would have nothing to
        // compare.
        ASSERT_TRUE(LeggiElencoSerramenti(c.bytes, Nuovo(), c.language, elenco, errore)) << c.what << ": " << errore;
        EXPECT_EQ(elenco.codifica, wxString(c.codifica)) << c.what;
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(elenco.righe.size(), c.righe.size()) << c.what;
        for (size_t i = 0; i < c.righe.size(); ++i)
        {
            const CSerramento& s = elenco.righe[i].serramento;
            EXPECT_EQ(elenco.righe[i].riga, c.righe[i].riga) << c.what << " " << i;
            EXPECT_EQ(s.Nome, wxString::FromUTF8(c.righe[i].nome)) << c.what << " " << i;
            EXPECT_EQ(s.Quantita, c.righe[i].quantita) << c.what << " " << i;
            EXPECT_EQ(s.LarghezzaAnta, c.righe[i].larghezza) << c.what << " " << i;
            // The columns left out keep what a new window starts from.
            EXPECT_EQ(s.Manovra, 1) << c.what;
            EXPECT_EQ(s.TipoCerniera, 2) << c.what;
            EXPECT_EQ(s.FinituraCernieraID, 7) << c.what;
            // Nuovo does not set this one, so the value comes from CSerramento itself.
            EXPECT_EQ(s.CodiceComandoID, NessunaScelta) << c.what;
        }
    }
}

// Header and row are built from kSerramentoFields, the table of columns, so a column added there
// is covered without touching this test.
TEST(ElencoSerramenti, EveryColumnAndFlagIsRead)
{
    std::string header, row;
    for (const SerramentoField& campo : kSerramentoFields)
    {
        header += (header.empty() ? "" : ",") + wxString(campo.name).utf8_string();
        // The first cell is the text "Tutto", which relies on the first field of the table being
        // the name. After it a flag gets 1 and the others get -7, which also shows that the reader
        // takes negative numbers and leaves ranges to other checks.
        row += row.empty() ? "Tutto" : campo.flag ? ",1" : ",-7";
    }
    ElencoSerramenti elenco;
    wxString errore;
    ASSERT_TRUE(LeggiElencoSerramenti(header + "\n" + row + "\n", CSerramento(), 0, elenco, errore)) << errore;
    ASSERT_EQ(elenco.righe.size(), 1u);
    for (const SerramentoField& campo : kSerramentoFields)
    {
        const CSerramento& s = elenco.righe[0].serramento;
        // The member pointers tell the kind of field: flag is null for a column that is no flag,
        // and integer for one that is no number.
        if (campo.flag)
        {
            EXPECT_TRUE(s.*campo.flag) << campo.name;
        }
        if (campo.integer)
        {
            EXPECT_EQ(s.*campo.integer, -7) << campo.name;
        }
    }
}

namespace
{

struct CasoRifiuto
{
    const char* what;
    // A std::string, since one case contains a NUL byte. That case passes the length 21
    // explicitly; built from the literal alone, the string would end at the B.
    std::string bytes;
    const char* errore; // as the user reads it
};

// Rows are counted as in the reading cases, so an unclosed quote is reported on row 3, where it
// opens. The word "si" in a flag column fails as a number before the 0 or 1 rule is applied.
const CasoRifiuto kCasiRifiuto[] = {
    {"an empty file", "", "Il file e' vuoto: manca la riga d'intestazione"},
    {"blank lines only", "\r\n\n", "Il file e' vuoto: manca la riga d'intestazione"},
    {"an unknown column", "Nome,Larghezza\nA,800\n", "Riga 1, colonna \"Larghezza\": colonna sconosciuta"},
    {"a translated column", "Nome,Quantita'\nA,1\n", "Riga 1, colonna \"Quantita'\": colonna sconosciuta"},
    {"a repeated column", "Nome,Quantita,Nome\nA,1,B\n", "Riga 1, colonna \"Nome\": colonna ripetuta"},
    {"more fields than the header", "Nome,Quantita\nA,1\nB,1,2\n", "Riga 3: 3 campi invece dei 2 dell'intestazione"},
    {"fewer fields than the header", "Nome,Quantita\nA\n", "Riga 2: 1 campi invece dei 2 dell'intestazione"},
    {"an unclosed quote at the end", "Nome,Quantita\nA,1\n\"B,1\n", "Riga 3: virgolette non chiuse"},
    {"a NUL byte", std::string("Nome,Quantita\nA,1\nB\0,1\n", 21), "Riga 3: carattere nullo: non e' un file di testo"},
    {"a decimal size", "Nome;LarghezzaAnta\nA;1.200,5\n",
     "Riga 2, colonna LarghezzaAnta: \"1.200,5\" non e' un numero intero"},
    {"a size beyond any integer", "Nome,AltezzaAnta\nA,1000000000000\n",
     "Riga 2, colonna AltezzaAnta: \"1000000000000\" non e' un numero intero"},
    {"a flag other than 0 or 1", "Nome,Kit6PuntiChiusura\nA,2\n",
     "Riga 2, colonna Kit6PuntiChiusura: \"2\" non e' 0 o 1"},
    {"a word for a flag", "Nome,Kit8PuntiChiusura\nA,si\n",
     "Riga 2, colonna Kit8PuntiChiusura: \"si\" non e' un numero intero"},
    {"more rows than the order may hold", "Nome\nA\nB\nC\nD\n",
     "Riga 5: piu' di 3 serramenti, quanti ne puo' tenere una commessa"},
};

} // namespace

TEST(ElencoSerramenti, RefusesWhatIsNoWindowListNamingRowAndColumn)
{
    for (const CasoRifiuto& c : kCasiRifiuto)
    {
        ElencoSerramenti elenco;
        wxString errore;
        EXPECT_FALSE(LeggiElencoSerramenti(c.bytes, CSerramento(), 0, elenco, errore, 3)) << c.what;
        EXPECT_EQ(errore, wxString::FromUTF8(c.errore)) << c.what;
        // No partial result: in the case with too many fields row 2 is good, yet it is not handed
        // over once row 3 fails.
        EXPECT_TRUE(elenco.righe.empty()) << c.what;
    }
}

TEST(ElencoSerramenti, HostileSizesAreRefusedOrReadWithoutHarm)
{
    // One row past the most entries an order holds.
    std::string rows = "Nome\n";
    for (int i = 0; i <= kMaxSerramenti; ++i)
        rows += "F\n";
    ElencoSerramenti elenco;
    wxString errore;
    EXPECT_FALSE(LeggiElencoSerramenti(rows, CSerramento(), 0, elenco, errore));
    EXPECT_EQ(errore, wxS("Riga 100002: piu' di 100000 serramenti, quanti ne puo' tenere una commessa"));

    // A name of a hundred thousand characters is a name; the message quoting a cell is short.
    const std::string lungo(100000, 'x');
    ASSERT_TRUE(LeggiElencoSerramenti("Nome\n" + lungo + "\n", CSerramento(), 0, elenco, errore));
    EXPECT_EQ(elenco.righe.at(0).serramento.Nome.length(), 100000u);
    // The same long text in a number column is an error, and the message must shorten the cell it
    // quotes.
    EXPECT_FALSE(LeggiElencoSerramenti("Nome,Quantita\nA," + lungo + "\n", CSerramento(), 0, elenco, errore));
    EXPECT_LT(errore.length(), 120u);

    // A file far larger than any schedule is refused before it is looked at.
    EXPECT_FALSE(LeggiElencoSerramenti(std::string(kMaxBytesElenco + 1, 'x'), CSerramento(), 0, elenco, errore));
    // Read as text, these bytes would be an unknown column in the header, so this message proves
    // that the size is checked first.
    EXPECT_EQ(errore, wxS("Il file e' troppo grande per un elenco di serramenti (piu' di 64 MB)"));
}

// Each name is one that a careless writer or reader would change: formula signs, leading
// apostrophes, separators, quotes, line breaks, outer blanks, an empty name and Cyrillic.
TEST(ElencoSerramenti, WrittenListReadsBackExactly)
{
    const char* nomi[] = {
        "Cucina",          "=SUM(A1:A9)", "+39 02",     "-5",      "@casa",
        "'=gia' protetto", "''-due",      "'apostrofo", "a, b; c", "virgolette \"dentro\"",
        "riga\ndue",       "ritorno\r\n", " spazi ",    "",        "\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F"};
    std::vector<CSerramento> serramenti;
    int i = 0;
    for (const char* nome : nomi)
    {
        CSerramento s;
        s.Nome = wxString::FromUTF8(nome);
        // Numbers that differ from row to row expose swapped rows, and the negated finish and the
        // alternating flag expose swapped columns.
        s.Quantita = ++i;
        s.FinituraComandoID = -i;
        s.Kit8PuntiChiusura = i % 2 == 0;
        s.Articoli = {CArticolo(wxS("4700.L"), wxString(), wxS("Kit"), 1, wxString(), 1)};
        serramenti.push_back(s);
    }
    const std::string bytes = CsvElencoSerramenti(serramenti);
    // No byte-order mark, the job file's element names as the header, LF line ends.
    EXPECT_EQ(bytes.substr(0, 14), "Nome,Quantita,");
    // The first CRLF in the output must be the one inside the name "ritorno\r\n", 7 bytes after
    // its start. Any CRLF ending an earlier line would be found sooner.
    EXPECT_EQ(bytes.find("\r\n"), bytes.find("ritorno\r\n") + 7);
    // The second name, hence quantity 2, is written with the guarding apostrophe in front.
    EXPECT_NE(bytes.find("\n'=SUM(A1:A9),2,"), std::string::npos);
    EXPECT_NE(bytes.find("\n'-5,4,"), std::string::npos);

    ElencoSerramenti elenco;
    wxString errore;
    // Starting from Nuovo rather than a blank entry lets a column missing from the written file
    // show up as a difference.
    ASSERT_TRUE(LeggiElencoSerramenti(bytes, Nuovo(), 0, elenco, errore)) << errore;
    ASSERT_EQ(elenco.righe.size(), serramenti.size());
    for (size_t k = 0; k < serramenti.size(); ++k)
    {
        CSerramento atteso = serramenti[k];
        atteso.Articoli.clear(); // a parts list is the catalogue's to compute again
        EXPECT_EQ(elenco.righe[k].serramento, atteso) << nomi[k];
    }
}
