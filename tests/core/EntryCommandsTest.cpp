// km4 thickness, recompute and check, run as the user runs them.

#include "entry/DatiSerramentoModel.h"

#include "app/Language.h"
#include "base/NumberFormat.h"

#include "catalogue/Catalogue.h"
#include "entry/HingeTypes.h"
#include "job/Commessa.h"
#include "job/JobFileLock.h"

#include "support/CatalogueFixture.h"
#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/Messages.h"
#include "support/OtherProcess.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

Km4Run Km4(const std::vector<std::string>& args)
{
    return RunKm4(args);
}

// Gives the text as UTF-8 bytes, so paths can be passed as arguments and names and messages
// compared byte for byte with what km4 printed.
std::string S(const wxString& s)
{
    return s.utf8_string();
}

// The first set is taken by value, so the insert changes a copy and the caller's set stays as it
// was. A code found in both sets is kept once.
std::set<wxString> Union(std::set<wxString> a, const std::set<wxString>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Splits at line feeds. A final line feed adds no empty last element, so "a\nb\n" gives two lines,
// and so does "a\nb"; an empty line in the middle is kept. Tests that care about the last line
// feed must compare the raw text instead.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A job of customer "Neri" without entries, saved in the folder; returns its path.
std::string SaveJobWithoutEntries(const CTempDir& dir)
{
    // A failed save is recorded with EXPECT because gtest's ASSERT macros return without a value
    // and so cannot be used in a function that returns a string.
    const wxString path = dir.File(wxS("job.km4"));
    CRecordingReporter reporter;
    CCommessa commessa;
    commessa.Cliente = wxS("Neri");
    EXPECT_TRUE(commessa.Save(path, reporter));
    return S(path);
}

// A job of one entry, "Cucina", whose stored parts list a recompute must not lose unnoticed.
CCommessa JobWithAStoredList()
{
    // Only the name and the one-line list are set here. A test that needs the entry to get as far
    // as the catalogue's lists must fill in the sizes and the hinge type itself.
    CCommessa job;
    job.Cliente = wxS("Gialli");
    job.Estrusore = EstrusoreNonSpecificato;
    CSerramento s;
    s.Nome = wxS("Cucina");
    s.Articoli = {CArticolo(wxS("KEEP"), wxString(), wxS("stored"), 1, wxString(), 1)};
    job.Append(s);
    return job;
}

// A window as the user would enter it in the dialog, choice by choice.
struct Window
{
    // The windows in kWindows are initialised by position, so a new field belongs at the end: one
    // put in the middle would silently shift the values after it. Fields left out take the
    // defaults below, which is how a window with just a name and a profile is complete.
    const char* name;
    int estrusoreProfile; // the job's profile, or EstrusoreNonSpecificato
    int tipologia = 0;
    int width = 800, height = 1200, glass = 24;
    int apertura = 0, manovra = 0, fulcro = 0, confezionamento = 0;
    // A key, which Enter looks up in the model's hinge list, while the radio choices above are
    // handed to Select as positions.
    int hingeType = 1;
    int tipoComando = 0;
    // When true, the ComandoNessuno entry of the code list is chosen and no finish is selected for
    // it.
    bool nessuna = false;
    // Both are entered only when tipologia is 1; for other windows their values are ignored.
    int sideWidth = 0, chiusura = 0;
    // Zero means the field is not touched, not that a zero is typed into it.
    int claws = 0;
    // Only true has an effect, ticking the box. False leaves the box as the model has set it.
    bool kit6 = false;
};

} // namespace

// Each output line holds the hinge type, the thickness and the description, separated by tabs. The
// whole text is compared, so the order of the types and the final line feed count too.
TEST(EntryCommands, ThicknessPrintsEveryHingeType)
{
    const Km4Run run = Km4({"thickness", "1400", "1000"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "1\t34\tPortata max 110 Kg sormonto\n"
                       "2\t45\tPortata max 140 Kg sormonto\n"
                       "3\t55\tPortata max 170 Kg sormonto\n"
                       "4\t21\tPortata max 70 Kg compl. int.\n"
                       "5\t21\tPortata max 70 Kg compl. int. dente 4 mm\n"
                       "6\t21\tPortata max 70 Kg compl. int. H battuta 10 mm\n");

    // For height 100 and width 800 the first thickness is the lowest 32-bit int. The command
    // prints it as it is and still exits with 0.
    const Km4Run undefined = Km4({"thickness", "100", "800"});
    EXPECT_EQ(undefined.status, 0);
    EXPECT_EQ(Lines(undefined.out).at(0), "1\t-2147483648\tPortata max 110 Kg sormonto");

    // In turn: no sizes, one size, three, trailing letters, an empty text, one more than the
    // largest 32-bit int, and a decimal. Each must end with status 2, the usage text on stderr and
    // nothing on stdout, so a script never reads half an answer.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"thickness"}, {"thickness", "1200"}, {"thickness", "1200", "800", "5"}, {"thickness", "12x", "800"},
             {"thickness", "1200", ""}, {"thickness", "1200", "2147483648"}, {"thickness", "1.5", "800"}})
    {
        const Km4Run run = Km4(bad);
        EXPECT_EQ(run.status, 2) << bad.size();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: km4 thickness HEIGHT WIDTH"), std::string::npos) << run.err;
    }
    // Both ends of the 32-bit range are still accepted: 2147483647 passes here, while 2147483648
    // is refused above.
    EXPECT_EQ(Km4({"thickness", "-2147483648", "2147483647"}).status, 0);
}

// The demo catalogue: a job of realistic windows entered through the model, then recomputed by
// km4 from the saved file.
class EntryCommandsDemo : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so an absent demo catalogue shows up as
    // one clear failure. The file is opened read-only because the fixture's tests and the km4 runs
    // share it.
    void SetUp() override
    {
        ASSERT_TRUE(wxFileName::FileExists(wxS(KM4_DEMO_CATALOGUE)));
        m_db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
    }
    void TearDown() override { m_db.Close(); }

    // Enters the window in the model as the user would, and returns what "OK" stores.
    CSerramento Enter(const Window& w, int languageId = 1, bool french = false)
    {
        // A window that names a profile is entered with extruder 2. The recompute test gives its
        // job the same pair by the same rule; the two places must change together, or km4 would
        // compute from other settings than the model did.
        const int estrusore = w.estrusoreProfile == EstrusoreNonSpecificato ? EstrusoreNonSpecificato : 2;
        const int profilo = w.estrusoreProfile == EstrusoreNonSpecificato ? NessunaScelta : w.estrusoreProfile;
        const EntryContext context{m_db, reporter, languageId, french, estrusore, profilo};
        CDatiSerramentoModel m(context);
        // Opening an empty entry starts the model as for a new window, so what is stored at the
        // end comes from the model and the choices below.
        m.Apri(CSerramento());
        m.EditText(ID_TEXT_NOME, wxString::FromUTF8(w.name));
        m.EditText(ID_TEXT_QUANTITA, wxS("2"));
        m.Select(ID_RADIO_TIPOLOGIA, w.tipologia);
        m.EditText(ID_TEXT_LARGHEZZA, IntToString(w.width));
        m.LeaveText(ID_TEXT_LARGHEZZA);
        m.EditText(ID_TEXT_ALTEZZA, IntToString(w.height));
        m.LeaveText(ID_TEXT_ALTEZZA);
        m.EditText(ID_TEXT_SPESSORE, IntToString(w.glass));
        m.LeaveText(ID_TEXT_SPESSORE);
        m.Select(ID_RADIO_APERTURA, w.apertura);
        m.Select(ID_RADIO_MANOVRA, w.manovra);
        m.Select(ID_RADIO_FULCRO, w.fulcro);
        m.Select(ID_RADIO_CONFEZIONAMENTO, w.confezionamento);
        // FindKey turns the hinge type into its position in the model's list and gives a negative
        // number when the type is not offered. The EXPECT then names the window, but the entry
        // goes on, so later failures for the same window may follow from this one.
        const int hinge = m.m_cerniere.FindKey(w.hingeType);
        EXPECT_GE(hinge, 0) << w.name;
        m.Select(ID_CHOICE_CERNIERA, hinge);
        m.Select(ID_CHOICE_FINITURA_CERNIERA, 0);
        m.Select(ID_RADIO_COMANDO, w.tipoComando);
        // Position 0 takes the first code on offer. With nessuna the position is looked up by key
        // instead, and the finish is skipped.
        m.Select(ID_CHOICE_CODICE_COMANDO, w.nessuna ? m.m_codiciComando.FindKey(ComandoNessuno) : 0);
        if (!w.nessuna)
            m.Select(ID_CHOICE_FINITURA_COMANDO, 0);
        if (w.tipologia == 1)
        {
            m.EditText(ID_TEXT_LARGHEZZA_AFFIANCATA, IntToString(w.sideWidth));
            m.LeaveText(ID_TEXT_LARGHEZZA_AFFIANCATA);
            m.Select(ID_RADIO_PALETTO_NASELLO, w.chiusura);
            m.Select(ID_CHOICE_FERROGLIERE, 0);
            // The first one is chosen only if the model has not already selected one; a selection
            // made by the model is kept and tested.
            if (m.m_paletti.selection < 0)
                m.Select(ID_CHOICE_PALETTO, 0);
        }
        if (w.kit6)
            m.Check(ID_CHECK_KIT6, true);
        if (w.claws)
            m.EditText(ID_TEXT_ROSTRI, IntToString(w.claws));
        // UpdateUI is called until it reports no further change, because one adjustment may call
        // for another. The work is done in the condition, so the body is empty. The model must
        // settle at some point, or this loop never ends.
        while (m.UpdateUI())
        {
        }
        // Validate runs before the entry is read, as pressing OK would. The test for an empty
        // error list protects back(), which must not be called on an empty container.
        EXPECT_TRUE(m.Validate()) << w.name << ": " << (reporter.Errors().empty() ? "" : S(reporter.Errors().back()));
        EXPECT_FALSE(m.m_serramento.Articoli.empty()) << w.name;
        return m.m_serramento;
    }

    // The codes of the articles of some catalogue rows.
    std::set<wxString> Codes(const wxString& sql)
    {
        // Only the first column is read, so the query must put the code there. A code that occurs
        // in several rows is kept once.
        std::set<wxString> codes;
        wxSQLite3ResultSet rows = m_db.ExecuteQuery(sql);
        while (rows.NextRow())
            codes.insert(rows.GetString(0));
        return codes;
    }
    // The inner join keeps only IDs that also have a row in T_ARTICLES. The table name becomes
    // part of the SQL text, since a name cannot be bound as a parameter; callers pass fixed names.
    std::set<wxString> CodesOf(const char* table)
    {
        return Codes(wxS("SELECT T_ARTICLES.CODE_COMPLETE FROM T_ARTICLES INNER JOIN ") + wxString(table) +
                     wxS(" ON T_ARTICLES.ID = ") + wxString(table) + wxS(".ID"));
    }

    // A list is complete when it holds a line of each kind the window needs.
    void ExpectComplete(const CSerramento& entry)
    {
        // The base kits of some hinges are replaced by fixed articles.
        const std::set<wxString> baseKits =
            Union(CodesOf("KM4_KIT_BASE"), Codes(wxS("SELECT CODE_COMPLETE FROM T_ARTICLES WHERE ID IN "
                                                     "(1813, 1814, 1815, 1816, 1847, 1848)")));
        // An arm from either table satisfies the check, whichever kind of window it is.
        const std::set<wxString> stays = Union(CodesOf("KM4_BRACCI"), CodesOf("KM4_BRACCI_PALETTO_NASELLO"));
        const std::set<wxString> hinges = CodesOf("KM4_CERNIERE");
        // The rods are recognised by their article IDs. BETWEEN includes both ends, so these are
        // the eleven IDs from 1725 to 1735.
        const std::set<wxString> rods =
            Codes(wxS("SELECT CODE_COMPLETE FROM T_ARTICLES WHERE ID BETWEEN 1725 AND 1735"));
        const std::set<wxString> side = CodesOf("KM4_ANTA_AFFIANCATA");
        // One line whose code is in the set is enough. Quantities, surplus lines and repeated
        // codes are not looked at here; the recompute test covers those by comparing whole
        // entries.
        auto has = [&](const std::set<wxString>& codes) {
            for (const CArticolo& a : entry.Articoli)
                if (codes.count(a.Codice))
                    return true;
            return false;
        };
        EXPECT_TRUE(has(baseKits)) << S(entry.Nome) << ": base kit";
        EXPECT_TRUE(has(stays)) << S(entry.Nome) << ": stay arm";
        EXPECT_TRUE(has(hinges)) << S(entry.Nome) << ": hinges";
        EXPECT_TRUE(has(rods)) << S(entry.Nome) << ": rods";
        if (entry.Tipologia == 1)
        {
            EXPECT_TRUE(has(side)) << S(entry.Nome) << ": side sash set";
        }
        // A handle is looked for only when the stored ID is positive. It must then be exactly the
        // chosen article, not just one of its kind.
        if (entry.CodiceComandoID > 0)
        {
            EXPECT_TRUE(has(Codes(wxS("SELECT CODE_COMPLETE FROM T_ARTICLES WHERE ID = ") +
                                  IntToString(entry.CodiceComandoID))))
                << S(entry.Nome) << ": handle";
        }
    }

    // Serves both the model, through EntryContext, and the queries that say which codes count as
    // which kind.
    wxSQLite3Database m_db;
    // Shared by Enter and by the saves and loads in the tests, so a test that ends by checking for
    // no messages covers all of these steps at once.
    CRecordingReporter reporter;
    // gtest builds a new fixture object for each test, so files of the same name in two tests do
    // not meet.
    CTempDir m_dir;
};

namespace {

// Tests pick entries by index: 0 as the plain window and 7 as one with tipologia 1, so keep these
// places. Together the rows use all six hinge types. Read by position, "Soggiorno" is profile 301,
// tipologia 1, 600 by 1600 with glass 24, hinge type 5, side width 600 and 2 claws. "Studio" is
// 1450 wide and therefore sets fulcro to 1, as widths over 1400 are refused with 0.
const Window kWindows[] = {
    {"Cucina", EstrusoreNonSpecificato},
    {"Bagno", 203, 0, 700, 1400, 20, 1, 1, 0, 0, 4},
    {"Soggiorno", 301, 1, 600, 1600, 24, 0, 0, 0, 0, 5, 0, false, 600, 0, 2},
    {"Camera", 302, 1, 800, 1800, 24, 1, 0, 1, 0, 6, 0, false, 700, 1},
    {"Studio", 201, 0, 1450, 1600, 8, 0, 0, 1, 0, 2, 1},
    {"Scala", 202, 0, 1000, 2200, 30, 1, 1, 0, 1, 3},
    {"Cantina", 204, 0, 600, 900, 20, 0, 0, 0, 0, 1, 1, true, 0, 0, 0, true},
    {"Ingresso", EstrusoreNonSpecificato, 1, 500, 1300, 28, 0, 1, 1, 0, 3, 0, false, 450, 1},
};


} // namespace

// The list the model stores on entry is the yardstick: km4 gets the same fields without the list
// and must arrive at an equal entry. ExpectComplete checks the yardstick itself first, since two
// equally incomplete lists would also compare equal.
TEST_F(EntryCommandsDemo, RecomputeGivesEveryRealisticWindowItsCompleteList)
{
    for (const char* language : {"it", "fr"})
    {
        const bool french = std::string(language) == "fr";
        // km4 works in the language asked for, the parts list's own headings included.
        wxLocale locale;
        // The locale object is declared outside this condition so that it lives through all
        // windows of the pass; its destructor then puts the previous locale back. For "it" none is
        // started.
        if (french)
            StartLanguage(locale, wxLANGUAGE_FRENCH, wxS(KM4_PROGRAM_DIR "/languages"));
        for (const Window& w : kWindows)
        {
            CCommessa job;
            job.Cliente = wxS("Rossi");
            // km4 sees only the job file, so the job must carry the extruder and profile that
            // Enter gives the model for this window.
            job.Estrusore = w.estrusoreProfile == EstrusoreNonSpecificato ? EstrusoreNonSpecificato : 2;
            job.Profilo = w.estrusoreProfile == EstrusoreNonSpecificato ? NessunaScelta : w.estrusoreProfile;
            const CSerramento entered = Enter(w, french ? 2 : 1, french);
            ExpectComplete(entered);

            // The stored list is thrown away: km4 must compute it again from the fields.
            CSerramento stored = entered;
            stored.Articoli.clear();
            job.Append(stored);
            // The same two names serve every window and both languages. From the second window on,
            // km4 therefore also writes over an output file that already exists.
            const wxString path = m_dir.File(wxS("job.km4"));
            const wxString out = m_dir.File(wxS("out.km4"));
            ASSERT_TRUE(job.Save(path, reporter));

            const Km4Run run = Km4({"recompute", S(path), "-o", S(out), "--catalogue", KM4_DEMO_CATALOGUE,
                                    "--language", language});
            EXPECT_EQ(run.status, 0) << w.name << " " << run.err;
            EXPECT_EQ(run.err, "") << w.name;
            EXPECT_EQ(run.out, "1\t" + std::string(w.name) + "\t" + std::to_string(entered.Articoli.size()) +
                                   " lines\n");

            CCommessa result;
            ASSERT_TRUE(result.Load(out, reporter)) << w.name;
            ASSERT_EQ(result.GetCount(), 1u);
            // Compares the whole entry, fields as well as list, so a recompute that altered a size
            // or a choice would fail here even with the right number of lines.
            EXPECT_EQ(result.GetSerramento(0), entered) << w.name << " " << language;

            // The job itself is left as it was.
            CCommessa original;
            ASSERT_TRUE(original.Load(path, reporter));
            EXPECT_TRUE(original.GetSerramento(0).Articoli.empty());
        }
    }
    EXPECT_TRUE(reporter.messages.empty());
}

// One entry computes and three stop, each for a different reason. The first run shows that nothing
// is written while lists would be lost, the second that --allow-empty writes all four.
TEST_F(EntryCommandsDemo, RecomputeReportsEachEntryAndWritesTheJobBack)
{
    CCommessa job;
    job.Cliente = wxS("Bianchi");
    job.Estrusore = EstrusoreNonSpecificato;
    CSerramento ok = Enter(kWindows[0]);
    job.Append(ok);
    // The copies start from a finished entry and so carry its parts list. Without a list they
    // would have nothing to lose, and the first run would not refuse.
    CSerramento tall = ok;
    tall.Nome = wxS("Troppo alta");
    tall.AltezzaAnta = 2800;
    job.Append(tall);
    CSerramento noFinish = ok;
    noFinish.Nome = wxS("Senza finitura");
    // With no finish chosen, the second run reports this entry as "incomplete", while the two
    // wrong sizes (2800 against at most 2700, and 300 against at least 360) get a message with the
    // permitted range.
    noFinish.FinituraCernieraID = NessunaScelta;
    job.Append(noFinish);
    CSerramento narrow = ok;
    narrow.Nome = wxS("Stretta");
    narrow.LarghezzaAnta = 300;
    job.Append(narrow);
    const wxString path = m_dir.File(wxS("job.km4"));
    ASSERT_TRUE(job.Save(path, reporter));

    // Entries that stop lose their stored lists: only when the user allows it.
    const std::string before = ReadFileBytes(path);
    const Km4Run kept = Km4({"recompute", S(path), "--catalogue", KM4_DEMO_CATALOGUE});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(Lines(kept.err), (std::vector<std::string>{
                                   "km4: entry 2 Troppo alta would lose its parts list",
                                   "km4: entry 3 Senza finitura would lose its parts list",
                                   "km4: entry 4 Stretta would lose its parts list",
                                   "km4: nothing was written (--allow-empty writes the entries without their lists)"}));
    EXPECT_EQ(ReadFileBytes(path), before);

    const Km4Run run = Km4({"recompute", S(path), "--allow-empty", "--catalogue", KM4_DEMO_CATALOGUE});
    // Once the loss is allowed, entries that stop no longer count as a failure: the status is 0
    // and the reasons stand on stdout in place of the line count.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{"1\tCucina\t" + std::to_string(ok.Articoli.size()) + " lines",
                                        "2\tTroppo alta\tL'altezza anta deve essere compresa tra 700 e 2700",
                                        "3\tSenza finitura\tincomplete",
                                        "4\tStretta\tLa larghezza anta deve essere compresa tra 360 e 1700"}));

    // Written back in place: entries that stopped keep their fields and an empty list.
    CCommessa result;
    ASSERT_TRUE(result.Load(path, reporter));
    ASSERT_EQ(result.GetCount(), 4u);
    EXPECT_EQ(result.GetSerramento(0), ok);
    // Starts at 1 because the first entry, the one that computes, has just been compared with its
    // list.
    for (size_t i = 1; i < 4; ++i)
    {
        // The expected entry is built from the one that was saved, so every field not changed
        // below must come back as it was. For the kit, height 2800 gives true, while the two
        // entries that keep the entered 1200 give false.
        CSerramento expected = job.GetSerramento(i);
        expected.Articoli.clear();
        // Opened as in the dialog, the interlock ticks the kit a sash over 1400 mm needs.
        expected.Kit6PuntiChiusura = expected.AltezzaAnta > 1400;
        EXPECT_EQ(result.GetSerramento(i), expected) << i;
    }
}

// Each entry gets one line, "OK" or the message that stops it, and one bad entry is enough for
// status 1. The same file is checked in a second language, then a job of good entries shows status
// 0.
TEST_F(EntryCommandsDemo, CheckPrintsEachEntrysVerdict)
{
    CCommessa job;
    job.Cliente = wxS("Verdi");
    job.Estrusore = EstrusoreNonSpecificato;
    const CSerramento ok = Enter(kWindows[0]);
    const CSerramento okDouble = Enter(kWindows[7]);
    job.Append(ok);
    CSerramento noName = ok;
    noName.Nome.clear();
    job.Append(noName);
    CSerramento wide = ok;
    wide.Nome = wxS("Larga");
    // Width 1450 with Fulcro 0 breaks the rule quoted in the expected message, which asks for the
    // horizontal one above 1400 mm.
    wide.LarghezzaAnta = 1450;
    wide.Fulcro = 0;
    wide.AltezzaAnta = 2000;
    wide.SpessoreVetro = 8;
    job.Append(wide);
    job.Append(okDouble);
    CSerramento noBolt = okDouble;
    noBolt.Nome = wxS("Senza paletto");
    // Taken from the window with tipologia 1, because that is the kind for which Enter selects
    // this part at all.
    noBolt.PalettoID = NessunaScelta;
    job.Append(noBolt);
    const wxString path = m_dir.File(wxS("job.km4"));
    ASSERT_TRUE(job.Save(path, reporter));
    const std::string before = ReadFileBytes(path);

    const Km4Run run = Km4({"check", S(path), "--catalogue", KM4_DEMO_CATALOGUE});
    // A refused entry is a verdict, not an error of the command: it goes to stdout and changes the
    // status, while stderr stays empty.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "1\tCucina\tOK", "2\t\tNome del serramento mancante",
                  "3\tLarga\tNON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale",
                  "4\tIngresso\tOK", "5\tSenza paletto\tNon e' stato selezionato nessun paletto"}));
    EXPECT_EQ(ReadFileBytes(path), before); // check never writes

    // Only the messages change with the language. Entry names, "OK" and the tab layout stay the
    // same, so the output can be split in the same way in every tested language.
    const Km4Run russian = Km4({"check", S(path), "--catalogue", KM4_DEMO_CATALOGUE, "--language", "ru"});
    EXPECT_EQ(russian.status, 1);
    EXPECT_EQ(Lines(russian.out),
              (std::vector<std::string>{"1\tCucina\tOK", "2\t\tНе указано название окна",
                                        "3\tLarga\tНЕВЫПОЛНИМО: при ширине более 1400 мм обязательна горизонтальная ось",
                                        "4\tIngresso\tOK", "5\tSenza paletto\tНе выбран шпингалет"}));

    CCommessa good;
    good.Cliente = wxS("Verdi");
    good.Estrusore = EstrusoreNonSpecificato;
    good.Append(ok);
    good.Append(okDouble);
    ASSERT_TRUE(good.Save(path, reporter));
    const Km4Run clean = Km4({"check", S(path), "--catalogue", KM4_DEMO_CATALOGUE, "--language", "de"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(Lines(clean.out), (std::vector<std::string>{"1\tCucina\tOK", "2\tIngresso\tOK"}));
}

// Status 2 means the command line itself is wrong and comes with the usage text; status 1 means
// the arguments were understood but a file could not be used. The last part makes sure that none
// of these runs left a trace in the folder.
TEST(EntryCommands, BadArgumentsAndMissingFiles)
{
    CTempDir dir;
    const std::string job = SaveJobWithoutEntries(dir);
    CRecordingReporter reporter;

    for (const char* command : {"recompute", "check"})
    {
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
                 {},
                 {job, job},
                 {job, "--language", "xx"},
                 {job, "--language"},
                 {job, "--catalogue"},
                 {job, "--unknown"},
                 // An empty value, as an unset shell variable gives, is never taken as no option.
                 {job, "-o", ""},
                 {job, "--catalogue", ""},
                 {job, "--language", ""},
                 {""},
                 {"", job},
             })
        {
            // The command goes first, then the arguments of the case, so the empty case runs the
            // bare command.
            std::vector<std::string> full{command};
            full.insert(full.end(), args.begin(), args.end());
            const Km4Run run = Km4(full);
            EXPECT_EQ(run.status, 2) << command << " " << args.size();
            EXPECT_NE(run.err.find(std::string("usage: km4 ") + command), std::string::npos) << run.err;
        }

        // A catalogue that does not exist is reported and not created.
        const std::string missing = S(dir.File(wxS("missing.km4data")));
        // The arguments are well formed here, so the status is 1 and the message speaks of the
        // file instead of the usage.
        const Km4Run noCatalogue = Km4({command, job, "--catalogue", missing});
        EXPECT_EQ(noCatalogue.status, 1);
        EXPECT_NE(noCatalogue.err.find("Il file specificato e' inesistente"), std::string::npos) << noCatalogue.err;
        EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(missing)));

        const Km4Run noJob = Km4({command, S(dir.File(wxS("none.km4"))), "--catalogue", KM4_DEMO_CATALOGUE});
        EXPECT_EQ(noJob.status, 1);
        EXPECT_NE(noJob.err, "");
    }
    EXPECT_EQ(Km4({"check", job, "-o", job}).status, 2); // check writes nothing, so it takes no output
    EXPECT_EQ(Km4({"check", job, "--allow-empty"}).status, 2);
    EXPECT_EQ(Km4({"show", ""}).status, 2);
    EXPECT_EQ(Km4({"catalogue-info", ""}).status, 2);
    // Nothing was written: the job as it was, and no other file beside it.
    CCommessa after;
    ASSERT_TRUE(after.Load(wxString::FromUTF8(job), reporter));
    EXPECT_EQ(after.Cliente, "Neri");
    wxArrayString files;
    // Hidden files are included so that a leftover with a leading dot would be counted too.
    // Without the flag for directories the search stays in this folder. The one file expected is
    // the job.
    wxDir::GetAllFiles(dir.Path(), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
}

TEST(EntryCommands, RecomputeRefusesAnOutputThatIsNoFile)
{
    CTempDir dir;
    const std::string job = SaveJobWithoutEntries(dir);
    const std::string pipe = S(dir.File(wxS("pipe.km4")));
    // Opening a pipe for writing normally waits until something reads it, so a km4 that tried to
    // write to this one could hang instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link's target is relative and so is resolved from the link's own folder, where the pipe
    // lies. This covers an output that is not a regular file only once the link is followed.
    ASSERT_EQ(symlink("pipe.km4", S(dir.File(wxS("link.km4"))).c_str()), 0);
    wxFileName::Mkdir(dir.File(wxS("folder.km4")));

    for (const char* out : {"pipe.km4", "link.km4", "folder.km4"})
    {
        const Km4Run run = Km4({"recompute", job, "-o", S(dir.File(wxString::FromUTF8(out))), "--catalogue",
                                KM4_DEMO_CATALOGUE});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find("Impossibile salvare la commessa: "), std::string::npos) << out << ": " << run.err;
        EXPECT_NE(run.err.find("il percorso indica"), std::string::npos) << out << ": " << run.err;
    }
    // lstat looks at the path itself without following links. The pipe must still be a pipe, not a
    // regular file that has taken its place.
    struct stat st;
    ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(wxFileName::DirExists(dir.File(wxS("folder.km4"))));
}

// Here the catalogue opens and its queries work, yet no list comes out. Such a result must count
// as losing a stored list, just like an entry that stops with a message.
TEST(EntryCommands, RecomputeWithACatalogueThatYieldsNothingKeepsTheLists)
{
    CTempDir dir;
    const wxString catalogue = dir.File(wxS("nulls.km4data"));
    BuildCatalogue(catalogue, {"INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')"});
    {
        // Every table except the one already filled gets a single row of column defaults, which in
        // SQLite is NULL wherever a column declares none. The database is closed before km4 opens
        // the file.
        wxSQLite3Database db;
        db.Open(catalogue, wxString());
        for (const CatalogueTable& table : CatalogueTables())
            if (std::string(table.name) != "DATI_SERVIZIO")
                db.ExecuteUpdate(wxString::Format(wxS("INSERT INTO %s DEFAULT VALUES"), table.name));
        db.Close();
    }

    CRecordingReporter reporter;
    CCommessa job = JobWithAStoredList();
    // A reference into the job, so the fields set here are the ones saved. The copy is taken from
    // it before anything is appended; afterwards the entry is fetched again through the job.
    CSerramento& s = job.GetSerramento(0);
    s.Quantita = 1;
    s.LarghezzaAnta = 800;
    s.AltezzaAnta = 1200;
    s.SpessoreVetro = 24;
    s.TipoCerniera = 1;
    CSerramento none = s;
    none.Nome = wxS("Senza distinta");
    none.Articoli.clear();
    job.Append(none);
    job.Append(job.GetSerramento(0));
    const wxString path = dir.File(wxS("job.km4"));
    ASSERT_TRUE(job.Save(path, reporter));
    const std::string before = ReadFileBytes(path);

    const Km4Run refused = Km4({"recompute", S(path), "--catalogue", S(catalogue)});
    EXPECT_EQ(refused.status, 1);
    // Entry 2 had no list before and is not named, as it loses nothing. Entries 1 and 3 share a
    // name, so the number is what tells them apart.
    EXPECT_EQ(Lines(refused.err), (std::vector<std::string>{
                                      "km4: entry 1 Cucina would lose its parts list",
                                      "km4: entry 3 Cucina would lose its parts list",
                                      "km4: nothing was written (--allow-empty writes the entries without their lists)"}));
    EXPECT_EQ(ReadFileBytes(path), before);

    const Km4Run allowed = Km4({"recompute", S(path), "--allow-empty", "--catalogue", S(catalogue)});
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    CCommessa result;
    ASSERT_TRUE(result.Load(path, reporter));
    ASSERT_EQ(result.GetCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(result.GetSerramento(i).Articoli.empty()) << i;
}

// The limit acts while km4 computes, so an entry too long to be read back is never written. The
// test takes both cases: an entry with no list before, which may be written empty, and one with a
// list, which is kept.
TEST_F(EntryCommandsDemo, ARecomputedListLongerThanAJobFileHoldsIsRefusedAndTheFileReadsBack)
{
    // Every hinge row ten thousand times over: the hinge query alone passes the bound.
    const wxString catalogue = m_dir.File(wxS("long.km4data"));
    // The rows are added to a copy, because the demo catalogue is shared and the fixture holds it
    // open read-only.
    ASSERT_TRUE(wxCopyFile(wxS(KM4_DEMO_CATALOGUE), catalogue));
    {
        wxSQLite3Database db;
        db.Open(catalogue, wxString());
        // The counter n runs from 1 to 10000 and is joined to the table without a condition, so
        // each row is inserted 10000 times beside itself. That makes 10001 of each, one more than
        // the 10000 lines the refusal names.
        db.ExecuteUpdate(wxS("INSERT INTO KM4_CERNIERE SELECT KM4_CERNIERE.* FROM KM4_CERNIERE, "
                             "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                             "SELECT i FROM n)"));
        db.Close();
    }
    // Enter reads the fixture's demo catalogue, not the enlarged copy, so this entry has a list of
    // ordinary length.
    const CSerramento entered = Enter(kWindows[0]);
    const std::string refusal = "Distinta troppo lunga: piu' di 10000 righe";

    // Without a list before, the entry is written without one, and the file opens again.
    CCommessa job;
    job.Cliente = wxS("Rossi");
    job.Estrusore = EstrusoreNonSpecificato;
    CSerramento stored = entered;
    stored.Articoli.clear();
    job.Append(stored);
    const wxString path = m_dir.File(wxS("job.km4"));
    const wxString out = m_dir.File(wxS("out.km4"));
    ASSERT_TRUE(job.Save(path, reporter));
    const Km4Run run = Km4({"recompute", S(path), "-o", S(out), "--catalogue", S(catalogue)});
    // There was no list to lose, so the command succeeds without --allow-empty even though the
    // entry could not be computed.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1\tCucina\t" + refusal + "\n");
    CCommessa back;
    ASSERT_TRUE(back.Load(out, reporter));
    EXPECT_TRUE(back.GetSerramento(0).Articoli.empty());
    const Km4Run shown = Km4({"show", S(out)});
    EXPECT_EQ(shown.status, 0) << shown.err;

    // With a list before, the list is kept unless the user allows losing it.
    CCommessa withList = job;
    // The job is copied and its only entry replaced by the one with a list, then saved over the
    // same path. The next run has no -o and would write that file in place.
    withList.GetSerramento(0) = entered;
    ASSERT_TRUE(withList.Save(path, reporter));
    const std::string before = ReadFileBytes(path);
    const Km4Run kept = Km4({"recompute", S(path), "--catalogue", S(catalogue)});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.out, "1\tCucina\t" + refusal + "\n");
    EXPECT_NE(kept.err.find("entry 1 Cucina would lose its parts list"), std::string::npos) << kept.err;
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(Km4({"recompute", S(path), "--allow-empty", "--catalogue", S(catalogue)}).status, 0);
    ASSERT_TRUE(back.Load(path, reporter));
    EXPECT_TRUE(back.GetSerramento(0).Articoli.empty());
    EXPECT_TRUE(reporter.messages.empty());
}

// A database error in the middle of the work must end the whole run with status 1 and the file
// untouched, instead of being taken for a list that came out empty.
TEST(EntryCommands, RecomputeKeepsTheFileWhenTheCatalogueFailsHalfWay)
{
    CTempDir dir;
    // The expression comes to the lowest 64-bit integer whatever the ID: 1760 * 0 -
    // 9223372036854775807 - 1. It has no positive counterpart, so SQLite's abs raises an overflow
    // error instead of returning a value.
    const wxString catalogue = dir.File(wxS("broken.km4data"));
    // Opens fine, but every query that reads an article code breaks while it steps: the code
    // is a column computed when read (added once the row is in, as computing it fails).
    BuildCatalogue(
        catalogue,
        {
            "INSERT INTO DATI_SERVIZIO VALUES (1, '20261201')",
            "DROP TABLE T_ARTICLES",
            "CREATE TABLE T_ARTICLES (ID, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)",
            "INSERT INTO T_ARTICLES VALUES (1760, 1, 'T', 'T', 'T', 'T', 'T')",
            "ALTER TABLE T_ARTICLES ADD COLUMN CODE_COMPLETE AS (abs(ID * 0 - 9223372036854775807 - 1))",
        });

    CRecordingReporter reporter;
    CCommessa job = JobWithAStoredList();
    const wxString path = dir.File(wxS("job.km4"));
    ASSERT_TRUE(job.Save(path, reporter));
    const std::string before = ReadFileBytes(path);

    const Km4Run run = Km4({"recompute", S(path), "--catalogue", S(catalogue)});
    EXPECT_EQ(run.status, 1);
    // The message must carry the data access prefix, which shows that the run stopped at the
    // failing query and not at the warning about lost lists.
    EXPECT_NE(run.err.find(kDataAccessPrefix.utf8_string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(path), before);
}

// The lock that counts is the one beside the file to be written. Each pass locks one target, then
// tries a plain run, a forced run and a run with a lock whose process has ended.
TEST(EntryCommands, RecomputeRefusesAJobFileAnotherProgramHasOpen)
{
    const CTempDir dir;
    const std::string job = SaveJobWithoutEntries(dir);
    const std::string out = S(dir.File(wxS("out.km4")));
    // Writes the output file once beforehand, so that both targets exist and their bytes can be
    // compared.
    ASSERT_EQ(Km4({"recompute", job, "-o", out, "--catalogue", KM4_DEMO_CATALOGUE}).status, 0);
    CSleepingProcess other;
    // In place and onto another file: whichever file is written must not be open elsewhere.
    for (const std::string& target : {job, out})
    {
        SCOPED_TRACE(target);
        std::vector<std::string> args{"recompute", job, "--catalogue", KM4_DEMO_CATALOGUE};
        if (target == out)
            args.insert(args.end(), {"-o", out});
        const wxString lock = LockFilePath(wxString::FromUTF8(target));
        // The fields are user, host, process and time, the same four that the refusal repeats. The
        // process is one really running. The stream is a temporary, closed at the end of the
        // statement, so the lock is complete on disk before km4 starts.
        std::ofstream(S(lock)) << "anna,banco3," << other.Pid() << ",2026-03-02 08:15:00\n";
        const std::string before = ReadFileBytes(target);

        const Km4Run refused = Km4(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "km4: " + target + " is open in another program (user anna on banco3, process " +
                                   std::to_string(other.Pid()) +
                                   ", since 2026-03-02 08:15:00); nothing was written (--force writes anyway)\n");
        EXPECT_EQ(ReadFileBytes(target), before);

        // Added last, so that the pop_back further down removes exactly this option and the final
        // run is again an unforced one.
        args.push_back("--force");
        const Km4Run forced = Km4(args);
        EXPECT_EQ(forced.status, 0) << forced.err;
        // Forcing writes the file and leaves the other program's lock where it was.
        EXPECT_TRUE(wxFileName::FileExists(lock));

        // A lock whose process is gone on this host holds nothing.
        std::ofstream(S(lock)) << "anna," << S(wxGetHostName()) << "," << EndedProcessId() << ",2026-03-02 08:15:00\n";
        args.pop_back();
        EXPECT_EQ(Km4(args).status, 0);
        // Clears the lock before the next pass, in which the job is only read and the output file
        // is the one locked.
        wxRemoveFile(lock);
    }
}
