// Windows coming in from a list and changed many at once, on the demo catalogue: each as the
// dialog's OK would store it, refused ones named with the dialog's words, nothing half done;
// and the same through km4 import, set and export, as the user runs them.

#include "entry/SerramentiInBlocco.h"

#include "entry/DatiSerramentoModel.h"
#include "job/Commessa.h"
#include "job/StoriaCommessa.h"
#include "reports/ElencoSerramentiCsv.h"

#include "support/FileBytes.h"
#include "support/Km4Run.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "support/WxStringPrint.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <string>
#include <vector>

namespace
{

constexpr int kEstrusore = 2;
constexpr int kProfilo = 202; // a sormonto profile: hinge types 1 to 3

// A window as the user types it into the dialog, control by control.
struct Finestra
{
    // The members are filled by position in the constants below, so their order matters. With the
    // defaults a name alone makes a complete window; a larghezzaAffiancata of 0 means that the
    // field is not typed at all.
    const char* nome;
    int larghezza = 800, altezza = 1200, spessore = 24;
    int tipologia = 0;
    int cerniera = 1;
    int larghezzaAffiancata = 0;
};

std::string S(const wxString& s)
{
    return s.utf8_string();
}

// The typing helper and the functions under test work on the same catalogue, extruder and profile,
// so a window from Digita can serve as the expected result of an import or a group change.
// GoogleTest builds a new fixture for each test, so the reporter starts without messages and the
// folder empty.
class SerramentiInBloccoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing catalogue shows
        // up as this one line and not as a string of failed look-ups. The database is opened
        // read-only because the tests share the file.
        ASSERT_TRUE(wxFileName::FileExists(wxS(KM4_DEMO_CATALOGUE)));
        m_db.Open(wxS(KM4_DEMO_CATALOGUE), wxString(), WXSQLITE_OPEN_READONLY);
    }
    void TearDown() override { m_db.Close(); }

    EntryContext Context() { return EntryContext{m_db, reporter, 1, false, kEstrusore, kProfilo}; }

    // Makes the reference windows by driving the dialog's model as a user would: open an empty
    // window, edit the fields, pick from the lists, let the controls settle, validate. What it
    // returns includes the computed Articoli, which the tests compare with what the bulk functions
    // compute.
    CSerramento Digita(const Finestra& f)
    {
        CDatiSerramentoModel m(Context());
        m.Apri(CSerramento());
        m.EditText(ID_TEXT_NOME, wxString::FromUTF8(f.nome));
        m.EditText(ID_TEXT_QUANTITA, wxS("3"));
        m.Select(ID_RADIO_TIPOLOGIA, f.tipologia);
        m.Select(ID_RADIO_FULCRO, 1);
        // The first element spells out std::pair and so fixes the type of the whole list; the bare
        // braces after it rely on that. Each value is typed and then the field is left, as happens
        // when the user moves on to the next control.
        for (const auto& [id, value] : {std::pair{ID_TEXT_LARGHEZZA, f.larghezza},
                                        {ID_TEXT_ALTEZZA, f.altezza},
                                        {ID_TEXT_SPESSORE, f.spessore},
                                        {ID_TEXT_LARGHEZZA_AFFIANCATA, f.larghezzaAffiancata}})
        {
            // Only a window with a second sash has a width for it; for the others the 0 is skipped
            // rather than typed.
            if (value == 0)
                continue;
            m.EditText(id, wxString::Format(wxS("%d"), value));
            m.LeaveText(id);
        }
        // The constants here are catalogue keys, while Select wants a position in the list on
        // offer, so FindKey translates between them. The choices come after the type and the sizes
        // have been entered.
        m.Select(ID_CHOICE_CERNIERA, m.m_cerniere.FindKey(f.cerniera));
        m.Select(ID_CHOICE_FINITURA_CERNIERA, m.m_finitureCerniera.FindKey(1));
        m.Select(ID_CHOICE_CODICE_COMANDO, m.m_codiciComando.FindKey(1117));
        m.Select(ID_CHOICE_FINITURA_COMANDO, m.m_finitureComando.FindKey(1));
        if (f.tipologia == 1)
            m.Select(ID_CHOICE_FERROGLIERE, 0);
        // One pass may change something that calls for another, so UpdateUI is repeated until it
        // reports nothing more to do. Validating earlier could judge a half-updated window.
        while (m.UpdateUI())
        {
        }
        // These are EXPECT and not ASSERT because the ASSERT macros only compile in functions
        // returning void. After a failure the window is still returned, and the name in the
        // message tells which one it was.
        EXPECT_TRUE(m.Validate()) << f.nome;
        // Without this check two empty lists would compare equal later, and the tests would pass
        // with nothing computed.
        EXPECT_FALSE(m.m_serramento.Articoli.empty()) << f.nome;
        return m.m_serramento;
    }

    // Builds an order under the fixture's extruder and profile. It has to come out with Modificata
    // false, because the tests read that flag afterwards to tell whether an operation touched the
    // order.
    CCommessa Commessa(const std::vector<CSerramento>& serramenti)
    {
        CCommessa c;
        c.Cliente = wxS("Rossi");
        c.Estrusore = kEstrusore;
        c.Profilo = kProfilo;
        for (const CSerramento& s : serramenti)
            c.Append(s);
        return c;
    }

    static std::vector<RigaElenco> Righe(const std::vector<CSerramento>& serramenti)
    {
        std::vector<RigaElenco> righe;
        for (const CSerramento& s : serramenti)
        {
            righe.push_back({righe.size() + 2, s});
            // The article list is emptied so that the import has to compute it; passing it along
            // would let a comparison succeed without any computation.
            righe.back().serramento.Articoli.clear();
        }
        return righe;
    }

    wxSQLite3Database m_db;
    CRecordingReporter reporter;
    CTempDir m_dir;
};

// These three differ in how they take thicker glass: at 40 mm kCucina and the two-sash kDoppia are
// still accepted, while kAlta is refused for its hinge. The group change tests depend on this
// split, so take care when changing a size.
const Finestra kCucina{"Cucina"};
const Finestra kDoppia{"Soggiorno", 700, 1500, 24, 1, 2, 600};
const Finestra kAlta{"Scala", 1000, 1400, 24, 0, 1};

} // namespace

TEST_F(SerramentiInBloccoTest, ARowComesInAsTheDialogStoresIt)
{
    const std::vector<CSerramento> digitati = {Digita(kCucina), Digita(kDoppia)};
    CCommessa commessa = Commessa({});
    // No callback is needed, as no row is refused. The rows went in without articles, so equality
    // with digitati below also proves that the lists were computed on the way in.
    const EsitoImportazione esito = ImportaSerramenti(commessa, Righe(digitati), Context(), nullptr);
    EXPECT_TRUE(esito.rifiutati.empty());
    EXPECT_EQ(esito.aggiunti, 2u);
    EXPECT_EQ(commessa.Serramenti, digitati);
    EXPECT_TRUE(commessa.Modificata);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(SerramentiInBloccoTest, RefusedRowsAreNamedWithTheDialogsWordsAndLeaveTheOrderAsItWas)
{
    const CSerramento buono = Digita(kCucina);
    // Each case spoils one field of a window that is otherwise good, so the expected reason can
    // only come from that field. The case's description doubles as the window's name, which lets
    // the result be matched to its case.
    struct Caso
    {
        const char* what;
        void (*cambia)(CSerramento&);
        const char* motivo;
    };
    // The refusals of a choice come in two forms. A key that is set but not on offer is reported
    // with its field and value, as in TipoCerniera 4; a choice left at NessunaScelta gets the bare
    // sentence, since there is no value to show.
    const Caso casi[] = {
        {"no quantity", [](CSerramento& s) { s.Quantita = 0; }, "Quantita' mancante"},
        {"a negative width", [](CSerramento& s) { s.LarghezzaAnta = -800; },
         "La larghezza anta deve essere compresa tra 360 e 1700"},
        {"a hinge finish the look-ups do not offer", [](CSerramento& s) { s.FinituraCernieraID = 999; },
         "Non e' stata selezionata nessuna finitura per la cerniera: FinituraCernieraID 999"},
        {"a right-hand handle on a left-hand sash", [](CSerramento& s) { s.CodiceComandoID = 1118; },
         "Non e' stata selezionata nessuna cremonese o martellina: CodiceComandoID 1118"},
        {"a flush hinge on a sormonto profile", [](CSerramento& s) { s.TipoCerniera = 4; },
         "Non e' stata selezionata nessuna cerniera: TipoCerniera 4"},
        {"no handle finish", [](CSerramento& s) { s.FinituraComandoID = NessunaScelta; },
         "Non e' stata selezionata nessuna finitura per cremonese o martellina"},
        {"a glass too thick", [](CSerramento& s) { s.SpessoreVetro = 60; },
         "Lo spessore del vetro deve essere compreso tra 4 e 50"},
    };
    // The good window takes row 2, so case i sits in row i + 3, the number the refusals are
    // checked against below.
    std::vector<CSerramento> righe = {buono};
    for (const Caso& c : casi)
    {
        CSerramento s = buono;
        s.Nome = wxString::FromUTF8(c.what);
        c.cambia(s);
        righe.push_back(s);
    }

    CCommessa commessa = Commessa({buono});
    size_t chiesto = 0;
    // The callback is asked once the rows have been judged and gets the number of acceptable ones,
    // here 1. Its false gives up the whole import, including the good row, so both the count and
    // the Modificata flag must stay as they were.
    const EsitoImportazione niente = ImportaSerramenti(commessa, Righe(righe), Context(),
                                                       [&](size_t accettati, const auto&)
                                                       {
                                                           chiesto = accettati;
                                                           return false;
                                                       });
    EXPECT_EQ(chiesto, 1u);
    EXPECT_EQ(niente.aggiunti, 0u);
    EXPECT_EQ(commessa.GetCount(), 1u);
    EXPECT_FALSE(commessa.Modificata);
    ASSERT_EQ(niente.rifiutati.size(), std::size(casi));
    for (size_t i = 0; i < std::size(casi); ++i)
    {
        EXPECT_EQ(niente.rifiutati[i].numero, i + 3) << casi[i].what;
        EXPECT_EQ(niente.rifiutati[i].nome, wxString::FromUTF8(casi[i].what));
        EXPECT_EQ(niente.rifiutati[i].motivo, wxString::FromUTF8(casi[i].motivo)) << casi[i].what;
    }

    // Told to go on, the order takes the good row only, after its own entries.
    const EsitoImportazione altri =
        ImportaSerramenti(commessa, Righe(righe), Context(), [](size_t, const auto&) { return true; });
    // primo is the index of the first entry added: the order held one entry, at index 0, so the
    // new one lands at 1.
    EXPECT_EQ(altri.primo, 1u);
    EXPECT_EQ(altri.aggiunti, 1u);
    EXPECT_EQ(commessa.Serramenti, (std::vector<CSerramento>{buono, buono}));
    EXPECT_TRUE(commessa.Modificata);
    // The dialog's refusals are the verdicts, never boxes of their own.
    EXPECT_TRUE(reporter.messages.empty());
}

// Runs the same change twice, first without a callback and then with one that agrees to go on. The
// first run must leave the order alone, which also gives the second run a known starting point.
TEST_F(SerramentiInBloccoTest, AGroupChangeRecomputesTheChangedAndKeepsTheRefusedAsTheyWere)
{
    const CSerramento cucina = Digita(kCucina);
    const CSerramento alta = Digita(kAlta);
    const CSerramento doppia = Digita(kDoppia);
    CCommessa commessa = Commessa({cucina, alta, doppia});
    // 1000 x 1400 on a 110 kg hinge carries at most 34 mm of glass.
    const std::vector<CampoImpostato> campi = {{CampoElenco(wxS("SpessoreVetro")), wxS("40")},
                                               {CampoElenco(wxS("Quantita")), wxS("5")}};

    // With no callback a single refusal stops the whole change, even for the two entries that
    // could take it. Entries are chosen by index from 0 but reported by number from 1, so index 1
    // comes back as number 2.
    const EsitoModifica rifiutata = ModificaSerramenti(commessa, {0, 1, 2}, campi, Context(), nullptr);
    EXPECT_TRUE(rifiutata.modificati.empty());
    ASSERT_EQ(rifiutata.rifiutati.size(), 1u);
    EXPECT_EQ(rifiutata.rifiutati[0].numero, 2u);
    EXPECT_EQ(rifiutata.rifiutati[0].nome, wxS("Scala"));
    EXPECT_EQ(rifiutata.rifiutati[0].motivo, wxS("Non eseguibile con la cerniera selezionata"));
    EXPECT_EQ(commessa.Serramenti, (std::vector<CSerramento>{cucina, alta, doppia}));
    EXPECT_FALSE(commessa.Modificata);

    // The selection is deliberately untidy: out of order, with 2 given twice and 7 past the end of
    // a three-entry order. The result lists each changed entry once and in ascending order, {0,
    // 2}; index 1 is refused and 7 has no effect.
    const EsitoModifica esito =
        ModificaSerramenti(commessa, {2, 0, 1, 2, 7}, campi, Context(), [](size_t, const auto&) { return true; });
    EXPECT_EQ(esito.modificati, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(commessa.GetSerramento(1), alta);
    for (const size_t i : {0u, 2u})
    {
        const CSerramento& s = commessa.GetSerramento(i);
        EXPECT_EQ(s.SpessoreVetro, 40);
        EXPECT_EQ(s.Quantita, 5);
        // The list is computed again for the new glass: as the dialog would, typed from scratch.
        Finestra f = i == 0 ? kCucina : kDoppia;
        f.spessore = 40;
        CSerramento atteso = Digita(f);
        // Digita types a quantity of 3, so the 5 from the group change is filled in by hand before
        // comparing.
        atteso.Quantita = 5;
        EXPECT_EQ(s, atteso) << i;
    }
    EXPECT_TRUE(commessa.Modificata);
}

namespace
{

// Splits at line feeds and drops whatever follows the last one: "a\nb\n" gives a and b, but "a\nb"
// gives only a. Comparing with it therefore also requires that the program ended its last expected
// line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

TEST_F(SerramentiInBloccoTest, Km4ExportThenImportGivesTheSameJobFileByteForByte)
{
    CCommessa commessa = Commessa({Digita(kCucina), Digita(kDoppia), Digita(kAlta)});
    // The description has to match the --description option below, since the two job files are
    // compared byte by byte.
    commessa.Descrizione = wxS("Palazzina A");
    const wxString job = m_dir.File(wxS("job.km4"));
    ASSERT_TRUE(commessa.Save(job, reporter));
    const wxString list = m_dir.File(wxS("list.csv"));
    const Km4Run exported = RunKm4({"export", S(job), "--report", "entries", "--format", "csv", "-o", S(list)});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(ReadFileBytes(list), CsvElencoSerramenti(commessa.Serramenti));

    const wxString out = m_dir.File(wxS("out.km4"));
    // The header values are given as options because the CSV holds only the windows. Customer,
    // extruder and profile repeat what Commessa sets; a difference in one of them would break the
    // byte comparison.
    const Km4Run imported =
        RunKm4({"import", S(list), "-o", S(out), "--customer", "Rossi", "--description", "Palazzina A", "--extruder",
                "2", "--profile", "202", "--catalogue", KM4_DEMO_CATALOGUE});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "3 entries imported, 0 refused\n");
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(job));

    // Appended into the order itself, under its header: the same entries twice.
    const Km4Run into = RunKm4({"import", S(list), "--into", S(job), "-o", S(job), "--catalogue", KM4_DEMO_CATALOGUE});
    EXPECT_EQ(into.status, 0) << into.err;
    CCommessa doppia;
    ASSERT_TRUE(doppia.Load(job, reporter));
    EXPECT_EQ(doppia.Descrizione, wxS("Palazzina A"));
    // Three entries were in the order and three came from the list. The old ones keep their
    // places, so imported entry i is found at i + 3.
    ASSERT_EQ(doppia.GetCount(), 6u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(doppia.GetSerramento(i + 3), commessa.GetSerramento(i));
}

TEST_F(SerramentiInBloccoTest, Km4ImportWritesNothingOnRefusedRowsOrAFileThatIsNoList)
{
    const wxString list = m_dir.File(wxS("list.csv"));
    const wxString out = m_dir.File(wxS("out.km4"));
    const std::vector<std::string> order = {"-o",        S(out), "--extruder",  "2",
                                            "--profile", "202",  "--catalogue", KM4_DEMO_CATALOGUE};
    // Runs the import with the same list, output and header each time, so the runs differ only in
    // the extra options and in what the list holds at that moment.
    auto import = [&](std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"import", S(list)};
        args.insert(args.end(), order.begin(), order.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return RunKm4(args);
    };
    CSerramento buono = Digita(kCucina);
    CSerramento senza = buono;
    // A spreadsheet would take a name starting with = for a formula. The refusal must still show
    // it exactly as the window has it.
    senza.Nome = wxS("=Bagno");
    senza.Quantita = 0;
    // The refused window sits between two good ones, in row 3. Skipping it must therefore not end
    // the import: the window in row 4 has to arrive too.
    ASSERT_TRUE(WriteFileBytes(S(list), CsvElencoSerramenti({buono, senza, buono})));

    const Km4Run refused = import({});
    // The exit status separates the outcomes: 1 when refused rows stopped the write, 0 when the
    // file was written, even with rows skipped, and 2 when the list or the options cannot be used
    // at all.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(Lines(refused.err), (std::vector<std::string>{"row 3 (=Bagno): Quantita' mancante",
                                                            "km4: nothing was written (--skip-refused writes the "
                                                            "other rows)"}));
    EXPECT_FALSE(wxFileName::FileExists(out));

    const Km4Run skipped = import({"--skip-refused"});
    EXPECT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(Lines(skipped.err), (std::vector<std::string>{"row 3 (=Bagno): Quantita' mancante"}));
    CCommessa result;
    ASSERT_TRUE(result.Load(out, reporter));
    EXPECT_EQ(result.Serramenti, (std::vector<CSerramento>{buono, buono}));
    // Keeps the bytes of the good output, so that the failing run below can be shown to leave the
    // existing file untouched.
    const std::string written = ReadFileBytes(out);

    // A file that is no window list: the row and column named, exit 2, the old output kept.
    ASSERT_TRUE(WriteFileBytes(S(list), "Nome;Quantita\nA;1\nB;1,5\n"));
    const Km4Run malformed = import({});
    EXPECT_EQ(malformed.status, 2);
    EXPECT_NE(malformed.err.find("Riga 3, colonna Quantita: \"1,5\" non e' un numero intero"), std::string::npos)
        << malformed.err;
    EXPECT_EQ(ReadFileBytes(out), written);

    // Nor may the output take the list's place.
    const Km4Run onList = RunKm4({"import", S(list), "-o", S(list), "--extruder", "-1000"});
    EXPECT_EQ(onList.status, 2);
    // Without a profile for the windows there is no order to add them to.
    EXPECT_EQ(RunKm4({"import", S(list), "-o", S(out)}).status, 2);
    // With --into the header comes from the existing order, so a --customer given beside it is
    // turned down. The file at out is a valid order from the earlier run, which leaves the options
    // as the reason for the 2.
    EXPECT_EQ(RunKm4({"import", S(list), "-o", S(out), "--into", S(out), "--customer", "X"}).status, 2);
}

TEST_F(SerramentiInBloccoTest, Km4SetChangesTheChosenEntriesUnlessOneIsRefused)
{
    const CSerramento cucina = Digita(kCucina);
    const CSerramento alta = Digita(kAlta);
    // The same window stands first and last on purpose: when only entries 2-3 are chosen, the
    // first must stay as it was while its twin changes, which shows that the selection was
    // respected.
    CCommessa commessa = Commessa({cucina, alta, cucina});
    const wxString job = m_dir.File(wxS("job.km4"));
    ASSERT_TRUE(commessa.Save(job, reporter));
    const wxString out = m_dir.File(wxS("out.km4"));

    const Km4Run refused = RunKm4({"set", S(job), "SpessoreVetro=40", "-o", S(out), "--catalogue", KM4_DEMO_CATALOGUE});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(Lines(refused.err), (std::vector<std::string>{"entry 2 (Scala): Non eseguibile con la cerniera "
                                                            "selezionata",
                                                            "km4: nothing was written (--skip-refused changes the "
                                                            "other entries)"}));
    EXPECT_FALSE(wxFileName::FileExists(out));

    // Entry numbers on the command line start at 1 and the range includes both ends. Entry 2 is
    // refused and skipped, entry 3 changes, and entry 1 was not chosen. The output is the job
    // itself, so the order is replaced in place.
    const Km4Run skipped = RunKm4({"set", S(job), "SpessoreVetro=40", "--entries", "2-3", "-o", S(job),
                                   "--skip-refused", "--catalogue", KM4_DEMO_CATALOGUE});
    EXPECT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(skipped.out, "1 entries changed, 1 refused\n");
    CCommessa result;
    ASSERT_TRUE(result.Load(job, reporter));
    EXPECT_EQ(result.GetSerramento(0), cucina);
    EXPECT_EQ(result.GetSerramento(1), alta);
    Finestra spessa = kCucina;
    spessa.spessore = 40;
    EXPECT_EQ(result.GetSerramento(2), Digita(spessa));

    // In turn: an unknown field, a value that is no whole number, an entry past the third and
    // last, a range running backwards, no output file, and no assignment. All are errors of use,
    // hence 2, and none may create the output.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"set", S(job), "Spessore=4", "-o", S(out)},
                                               {"set", S(job), "SpessoreVetro=4,5", "-o", S(out)},
                                               {"set", S(job), "SpessoreVetro=30", "--entries", "4", "-o", S(out)},
                                               {"set", S(job), "SpessoreVetro=30", "--entries", "2-1", "-o", S(out)},
                                               {"set", S(job), "SpessoreVetro=30"},
                                               {"set", S(job), "-o", S(out)}})
        EXPECT_EQ(RunKm4(bad).status, 2) << bad[2];
    EXPECT_FALSE(wxFileName::FileExists(out));
}

TEST_F(SerramentiInBloccoTest, AnImportAndAGroupChangeAreEachOneStepToUndo)
{
    const CSerramento cucina = Digita(kCucina);
    const CSerramento alta = Digita(kAlta);
    CCommessa commessa = Commessa({cucina});
    CStoriaCommessa storia;
    {
        // The inner block ends the life of passo as soon as the change is made, before the order
        // is read and the next step begins. Keep one recorder and one change to a block, or the
        // two would no longer be separate steps.
        const CRegistraPasso passo(storia, commessa, wxS("Importa elenco serramenti"));
        ImportaSerramenti(commessa, Righe({alta, Digita(kDoppia)}), Context(), nullptr);
    }
    const std::vector<CSerramento> importati = commessa.Serramenti;
    ASSERT_EQ(importati.size(), 3u);
    {
        const CRegistraPasso passo(storia, commessa, wxS("Modifica serramenti selezionati"), {0, 2});
        ModificaSerramenti(commessa, {0, 2}, {{CampoElenco(wxS("Quantita")), wxS("5")}}, Context(), nullptr);
    }
    const std::vector<CSerramento> modificati = commessa.Serramenti;
    // If the second change did nothing, the undo checks below could pass without undoing anything.
    ASSERT_NE(modificati, importati);

    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_EQ(commessa.Serramenti, importati);
    ASSERT_TRUE(storia.Annulla(commessa));
    EXPECT_EQ(commessa.Serramenti, (std::vector<CSerramento>{cucina}));
    // The order began unmodified, so undoing both steps must bring back the flag as well as the
    // entries; redoing them sets it again.
    EXPECT_FALSE(commessa.Modificata);
    ASSERT_TRUE(storia.Ripeti(commessa));
    ASSERT_TRUE(storia.Ripeti(commessa));
    EXPECT_EQ(commessa.Serramenti, modificati);
    EXPECT_TRUE(commessa.Modificata);
}
