/*
 * Runs the decisions behind the main window's commands without opening a window: titles, defaults
 * for new entries, the checks before adding, editing and saving, duplicating, loading and recent
 * files. Callbacks stand in for the file dialog and for the save behind the question, and a
 * recording reporter stands in for the message boxes, with its replies set before the call. The
 * saving tests share a fixture that starts with a modified order not yet bound to a file, and with
 * settings that differ from it. Files are written for real, in temporary folders.
 */
#include "mainframe/MainFrameFlows.h"

#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "job/Commessa.h"
#include "job/JobFileStamp.h"
#include "support/FileBytes.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filename.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace
{

const wxString kChiediSalvataggio =
    wxS("La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati prima di proseguire?");
const wxString kSenzaCliente = wxS("E' necessario digitare il cliente");
// Saving has its own wording for a missing profile; kSenzaProfilo below is the one for adding and
// editing entries.
const wxString kSenzaProfiloSalva = wxS("E' necessario selezionare un profilo");
const wxString kSenzaEstrusore = wxS("Prima di procedere e' necessario aver selezionato un estrusore");
const wxString kSenzaProfilo = wxS("Prima di procedere e' necessario aver selezionato un profilo");

// Builds an order with just the two fields that the extruder and profile checks look at. In these
// tests -1 means nothing chosen, and -1000 is the "Non specificato" extruder, which needs no
// profile.
CCommessa OrderWith(int estrusore, int profilo)
{
    CCommessa commessa;
    commessa.Estrusore = estrusore;
    commessa.Profilo = profilo;
    return commessa;
}

} // namespace

TEST(MainFrameFlowsTest, TitlesNameTheNewOrderOrItsFile)
{
    EXPECT_EQ(wxS("Nuova commessa - Kolmexa4"), TitoloNuovaCommessa());
    EXPECT_EQ(wxS("/home/u/Rossi.km4 - Kolmexa4"), TitoloCommessa(wxS("/home/u/Rossi.km4")));
    EXPECT_EQ(wxS("/home/u/Rossi.km4 (sola lettura) - Kolmexa4"), TitoloCommessa(wxS("/home/u/Rossi.km4"), true));
}

TEST(MainFrameFlowsTest, RecentFileLabelsNumberFromOneAndShowAmpersands)
{
    // The index counts from zero and the label from one, so index 8 gives &9. In wxWidgets menus a
    // single & marks the shortcut key, so one that belongs to the file name has to be doubled to
    // be shown.
    EXPECT_EQ(wxS("&1 /tmp/a.km4"), RecentFileLabel(0, wxS("/tmp/a.km4")));
    EXPECT_EQ(wxS("&9 /tmp/Rossi && Bianchi.km4"), RecentFileLabel(8, wxS("/tmp/Rossi & Bianchi.km4")));
}

TEST(MainFrameFlowsTest, NameColumnTakesTheWidthLeftByTheQuantityColumn)
{
    // The quantity column takes 72: 400 - 72 leaves 328, and a list exactly 72 wide leaves 0.
    EXPECT_EQ(328, NameColumnWidth(400));
    EXPECT_EQ(0, NameColumnWidth(72));
    // A list squeezed narrower than the quantity column must not ask the toolkit to auto-size.
    EXPECT_EQ(0, NameColumnWidth(30));
    // Without the lower limit this would be -5 - 72 = -77, and the case above 30 - 72 = -42.
    EXPECT_EQ(0, NameColumnWidth(-5));
}

TEST(MainFrameFlowsTest, NewOrderStartsFromTheLastSavedExtruderAndProfile)
{
    CSettings settings;
    // The special values have to pass through unchanged, since an order with -1000 and -1 is a
    // valid one that can be saved.
    settings.EstrusoreID = -1000;
    settings.ProfiloID = -1;
    CCommessa commessa;
    ApplyDefaultProfilo(settings, commessa);
    EXPECT_EQ(-1000, commessa.Estrusore);
    EXPECT_EQ(-1, commessa.Profilo);
}

TEST(MainFrameFlowsTest, NewEntryTakesRememberedChoicesButStandardPackaging)
{
    CSettings settings;
    settings.Manovra = 1;
    settings.Fulcro = 1;
    settings.Apertura = 1;
    // Set to 1 on purpose, so that a copied value would differ from the 0 expected below.
    settings.Confezionamento = 1;
    settings.TipoCerniera = 3;
    settings.FinituraCernieraID = 12;
    settings.TipoComando = 1;
    settings.CodiceComandoID = 1117;
    settings.FinituraComandoID = 14;

    CSerramento serramento;
    ApplyDefaults(settings, serramento);

    CSerramento expected;
    expected.Manovra = 1;
    expected.Fulcro = 1;
    expected.Apertura = 1;
    expected.Confezionamento = 0;
    expected.TipoCerniera = 3;
    expected.FinituraCernieraID = 12;
    expected.TipoComando = 1;
    expected.CodiceComandoID = 1117;
    expected.FinituraComandoID = 14;
    // Whole entries are compared, so a field that ApplyDefaults changes without need is noticed as
    // well as one it forgets.
    EXPECT_EQ(expected, serramento);
}

TEST(MainFrameFlowsTest, RememberedChoicesIncludePackagingButNotTheJobHeader)
{
    CSerramento serramento;
    serramento.Nome = wxS("Cucina");
    serramento.Quantita = 3;
    serramento.Manovra = 1;
    serramento.Fulcro = 1;
    serramento.Apertura = 1;
    serramento.Confezionamento = 1;
    serramento.TipoCerniera = 5;
    serramento.FinituraCernieraID = 21;
    serramento.TipoComando = 1;
    serramento.CodiceComandoID = -100;
    serramento.FinituraComandoID = 22;
    serramento.FerrogliereID = 1768;

    CSettings settings;
    // The extruder and profile are no part of an entry, so RememberDefaults has to leave 7 and 8
    // alone. They are remembered by a successful save instead.
    settings.EstrusoreID = 7;
    settings.ProfiloID = 8;
    RememberDefaults(settings, serramento);

    EXPECT_EQ(1, settings.Manovra);
    EXPECT_EQ(1, settings.Fulcro);
    EXPECT_EQ(1, settings.Apertura);
    EXPECT_EQ(1, settings.Confezionamento);
    EXPECT_EQ(5, settings.TipoCerniera);
    EXPECT_EQ(21, settings.FinituraCernieraID);
    EXPECT_EQ(1, settings.TipoComando);
    EXPECT_EQ(-100, settings.CodiceComandoID);
    EXPECT_EQ(22, settings.FinituraComandoID);
    EXPECT_EQ(7, settings.EstrusoreID);
    EXPECT_EQ(8, settings.ProfiloID);

    // What was remembered comes back for the next entry, packaging apart.
    CSerramento next;
    ApplyDefaults(settings, next);
    EXPECT_EQ(5, next.TipoCerniera);
    EXPECT_EQ(0, next.Confezionamento);
}

TEST(MainFrameFlowsTest, AddAndEditButtonsNeedExtruderAndProfile)
{
    struct Case
    {
        int estrusore;
        int profilo;
        wxString addError; // empty: allowed
        wxString editError;
    };
    // Adding checks the extruder first and reports one gap at a time, so -1 with -1 asks for the
    // extruder. Editing looks at the profile alone: with extruder -1 and profile 4 an entry may be
    // edited but none added. 0 is a valid choice for both.
    const Case cases[] = {
        {-1, -1, kSenzaEstrusore, kSenzaProfilo},
        {-1, 4, kSenzaEstrusore, wxString()},
        {3, -1, kSenzaProfilo, kSenzaProfilo},
        {3, 4, wxString(), wxString()},
        {0, 0, wxString(), wxString()},
        // "Non specificato" lifts the profile rule.
        {-1000, -1, wxString(), wxString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Estrusore " << c.estrusore << ", Profilo " << c.profilo);
        const CCommessa commessa = OrderWith(c.estrusore, c.profilo);

        // A reporter for each check, so that an error from adding is not counted for editing.
        CRecordingReporter add;
        EXPECT_EQ(c.addError.empty(), PuoAggiungere(commessa, add));
        EXPECT_EQ(c.addError.empty() ? std::vector<wxString>{} : std::vector<wxString>{c.addError}, add.Errors());

        CRecordingReporter edit;
        EXPECT_EQ(c.editError.empty(), PuoModificare(commessa, edit));
        EXPECT_EQ(c.editError.empty() ? std::vector<wxString>{} : std::vector<wxString>{c.editError}, edit.Errors());
    }
}

TEST(MainFrameFlowsTest, AskingToSaveLetsTheActionGoOnOnlyWhenNothingIsLost)
{
    struct Case
    {
        bool answerYes;
        // What the save callback returns; it plays no part when the answer is No, as the callback
        // is then not called.
        bool saves;
        bool expectSaveCalled;
        bool expectGoOn;
    };
    const Case cases[] = {
        {false, true, false, true}, // No: the changes are dropped on purpose
        {true, true, true, true},   // Yes and saved
        {true, false, true, false}, // Yes but not saved: stay
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "yes " << c.answerYes << ", saves " << c.saves);
        CRecordingReporter reporter;
        reporter.answers.push_back(c.answerYes);
        bool saveCalled = false;
        // The result tells the caller whether to go on: true after No, and after Yes whatever the
        // save callback returned.
        const bool goOn = ChiediSalvataggio(reporter,
                                            [&]()
                                            {
                                                saveCalled = true;
                                                return c.saves;
                                            });
        EXPECT_EQ(c.expectGoOn, goOn);
        EXPECT_EQ(c.expectSaveCalled, saveCalled);
        ASSERT_EQ(1u, reporter.messages.size());
        EXPECT_EQ(CRecordingReporter::Message::Question, reporter.messages[0].kind);
        EXPECT_EQ(kChiediSalvataggio, reporter.messages[0].text);
    }
}

// Keeps the arguments of a save as members, so that a test changes one of them and calls Save. The
// order has extruder 3 and profile 4, the settings 9 and 10: a successful save shows as 3 and 4 in
// the settings, a refused one as 9 and 10 still there.
class SalvaCommessaTest : public testing::Test
{
protected:
    SalvaCommessaTest()
    {
        commessa = OrderWith(3, 4);
        // An earlier customer shows whether a refused save has already copied the header texts
        // into the order.
        commessa.Cliente = wxS("old customer");
        commessa.Modificata = true;
        settings.EstrusoreID = 9;
        settings.ProfiloID = 10;
    }

    // The callback plays the file dialog: it counts the question and returns the value that answer
    // has at that moment. An empty answer is a cancelled dialog.
    bool Save(const wxString& cliente, const wxString& descrizione = wxString())
    {
        return SalvaCommessa(
            commessa, settings, HeaderTexts{cliente, descrizione},
            [this]()
            {
                ++asked;
                return answer;
            },
            reporter);
    }

    // A save that is refused, cancelled or fails must leave the order marked as modified and the
    // settings and recent files as they were. The values are those of the constructor, so this
    // fits only a test in which no save has succeeded yet.
    void ExpectNothingSaved()
    {
        EXPECT_TRUE(commessa.Modificata);
        EXPECT_EQ(9, settings.EstrusoreID);
        EXPECT_EQ(10, settings.ProfiloID);
        EXPECT_EQ(0u, settings.FileHistory.GetCount());
    }

    CTempDir dir;
    CCommessa commessa;
    CSettings settings;
    CRecordingReporter reporter;
    wxString answer;
    // Grows over all the saves of a test unless the test sets it back, so later checks expect the
    // running total.
    int asked = 0;
};

TEST_F(SalvaCommessaTest, RefusedWithoutCustomerOrNeededProfileBeforeAskingForAFile)
{
    struct Case
    {
        const char* cliente;
        int estrusore;
        int profilo;
        wxString error;
    };
    // The customer is checked before the profile: the second row lacks both and gets the customer
    // message. In the last row the missing extruder is reported as a missing profile, because
    // saving has no message of its own for it.
    const Case cases[] = {
        {"", 3, 4, kSenzaCliente},
        {"", 3, -1, kSenzaCliente},
        {"Rossi", 3, -1, kSenzaProfiloSalva},
        {"Rossi", -1, -1, kSenzaProfiloSalva},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cliente);
        commessa.Estrusore = c.estrusore;
        commessa.Profilo = c.profilo;
        // The rows share the fixture's reporter, so the error of the row before has to go first.
        reporter.Clear();
        // A path that could be written, so that a check made too late would show as a question
        // asked or a file created.
        answer = dir.File(wxS("never.km4"));
        EXPECT_FALSE(Save(wxString::FromUTF8(c.cliente)));
        EXPECT_EQ(std::vector<wxString>{c.error}, reporter.Errors());
        EXPECT_EQ(0, asked);
        EXPECT_FALSE(wxFileName::FileExists(answer));
        EXPECT_EQ(wxS("old customer"), commessa.Cliente);
        ExpectNothingSaved();
    }
}

TEST_F(SalvaCommessaTest, FirstSaveAsksForAFileAndRemembersExtruderAndProfile)
{
    answer = dir.File(wxS("Rossi.km4"));
    ASSERT_TRUE(Save(wxS("Rossi"), wxS("Villa\nal mare")));

    EXPECT_EQ(1, asked);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(wxFileName::FileExists(answer));
    EXPECT_EQ(answer, commessa.NomeFile);
    EXPECT_FALSE(commessa.Modificata);
    EXPECT_EQ(wxS("Rossi"), commessa.Cliente);
    EXPECT_EQ(wxS("Villa\nal mare"), commessa.Descrizione);
    // These replace 9 and 10, and are the values that ApplyDefaultProfilo gives to the next new
    // order.
    EXPECT_EQ(3, settings.EstrusoreID);
    EXPECT_EQ(4, settings.ProfiloID);
    ASSERT_EQ(1u, settings.FileHistory.GetCount());
    EXPECT_EQ(answer, settings.FileHistory.GetFile(0));
}

TEST_F(SalvaCommessaTest, LaterSaveWritesToItsFileWithoutAsking)
{
    // The name alone makes this a later save. The file itself does not exist yet, and a bound file
    // that is missing is written without a question.
    commessa.NomeFile = dir.File(wxS("Rossi.km4"));
    settings.FileHistory.AddFile(commessa.NomeFile);
    // The file added last heads the list, so the save has to move Rossi.km4 from second place to
    // first. The count stays at 2 because it is moved and not added again.
    settings.FileHistory.AddFile(dir.File(wxS("other.km4")));

    ASSERT_TRUE(Save(wxS("Rossi")));
    EXPECT_EQ(0, asked);
    EXPECT_TRUE(wxFileName::FileExists(commessa.NomeFile));
    // Saving brings the file back to the top of the recent files.
    ASSERT_EQ(2u, settings.FileHistory.GetCount());
    EXPECT_EQ(commessa.NomeFile, settings.FileHistory.GetFile(0));
}

TEST_F(SalvaCommessaTest, NonSpecificatoSavesWithoutProfile)
{
    commessa.Estrusore = -1000;
    commessa.Profilo = -1;
    answer = dir.File(wxS("libero.km4"));
    ASSERT_TRUE(Save(wxS("Bianchi")));
    EXPECT_EQ(-1000, settings.EstrusoreID);
    // The missing profile is remembered too and replaces 10, so that the stored pair stays the one
    // of the saved order.
    EXPECT_EQ(-1, settings.ProfiloID);
}

TEST_F(SalvaCommessaTest, CancelledFileDialogSavesNothing)
{
    // An empty path means that the user cancelled. That is a choice and not an error, so no
    // message follows.
    answer.clear();
    EXPECT_FALSE(Save(wxS("Rossi")));
    EXPECT_EQ(1, asked);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(commessa.NomeFile.empty());
    ExpectNothingSaved();
}

TEST_F(SalvaCommessaTest, FailedWriteKeepsTheOrderUnsaved)
{
    // The parent folder does not exist, so the name is accepted and the write then fails. The
    // order must not keep that name, or the next save would go there without asking.
    answer = dir.File(wxS("missing-folder/Rossi.km4"));
    EXPECT_FALSE(Save(wxS("Rossi")));
    EXPECT_EQ(1u, reporter.Errors().size());
    EXPECT_TRUE(commessa.NomeFile.empty());
    EXPECT_FALSE(wxFileName::FileExists(answer));
    ExpectNothingSaved();
}

TEST_F(SalvaCommessaTest, SaveAsAsksEveryTimeAndBindsTheOrderToTheNewFile)
{
    commessa.NomeFile = dir.File(wxS("vecchio.km4"));
    answer = dir.File(wxS("nuovo.km4"));
    // Takes the same arguments as the fixture's Save, but asks for a path even when the order
    // already has one.
    const auto saveAs = [this](const wxString& cliente)
    {
        return SalvaCommessaConNome(
            commessa, settings, HeaderTexts{cliente, wxString()},
            [this]()
            {
                ++asked;
                return answer;
            },
            reporter);
    };

    // The same refusals as a save, before any question.
    EXPECT_FALSE(saveAs(wxString()));
    EXPECT_EQ(std::vector<wxString>{kSenzaCliente}, reporter.Errors());
    EXPECT_EQ(0, asked);

    reporter.Clear();
    ASSERT_TRUE(saveAs(wxS("Rossi")));
    EXPECT_EQ(1, asked);
    EXPECT_TRUE(reporter.messages.empty());
    // This file was never created, so finding it would mean that the save went to the old name.
    EXPECT_FALSE(wxFileName::FileExists(dir.File(wxS("vecchio.km4"))));
    EXPECT_TRUE(wxFileName::FileExists(answer));
    EXPECT_EQ(answer, commessa.NomeFile);
    EXPECT_FALSE(commessa.Modificata);
    EXPECT_EQ(answer, settings.FileHistory.GetFile(0));
    // The folder of the chosen file is remembered as the place where the next file dialog starts.
    EXPECT_EQ(dir.Path(), settings.UltimaCartella);

    // Cancelled: the order stays bound to the file it has.
    commessa.Modificata = true;
    answer.clear();
    EXPECT_FALSE(saveAs(wxS("Rossi")));
    // The dialog did open, so the count rises to 2; only its answer was empty.
    EXPECT_EQ(2, asked);
    EXPECT_EQ(dir.File(wxS("nuovo.km4")), commessa.NomeFile);
    EXPECT_TRUE(commessa.Modificata);
}

TEST(MainFrameFlowsTest, JobFileFilterAddsTheExtensionToNamesWithoutIt)
{
    struct Case
    {
        const char* typed;
        // True when the dialog's *.km4 filter is chosen, false for all files.
        bool filtroCommesse;
        const char* path;
    };
    // The ending .km4 is recognised in any case and kept as typed. Any other ending is part of the
    // name, so ordine.v2 becomes ordine.v2.km4, while a trailing dot is used and not doubled. A
    // name made of .km4 alone still gets the extension. The empty path stays empty, so that a
    // cancelled dialog is not turned into a file name.
    const Case cases[] = {
        {"/c/ordine", true, "/c/ordine.km4"},
        {"/c/ordine.km4", true, "/c/ordine.km4"},
        {"/c/ORDINE.KM4", true, "/c/ORDINE.KM4"},
        {"/c/ordine.Km4", true, "/c/ordine.Km4"},
        // A dot inside the name is not the job file's extension.
        {"/c/ordine.v2", true, "/c/ordine.v2.km4"},
        {"/c/ordine.txt", true, "/c/ordine.txt.km4"},
        {"/c/ordine.", true, "/c/ordine.km4"},
        {"/c/.km4", true, "/c/.km4.km4"},
        {"/c.d/ordine", true, "/c.d/ordine.km4"},
        {"/c/ordine km4", true, "/c/ordine km4.km4"},
        {"", true, ""},
        // "Tutti i file": as typed.
        {"/c/ordine", false, "/c/ordine"},
        {"/c/ordine.v2", false, "/c/ordine.v2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString::FromUTF8(c.path), NomeFileCommessa(wxString::FromUTF8(c.typed), c.filtroCommesse))
            << c.typed << (c.filtroCommesse ? " (*.km4)" : " (*.*)");
}

TEST(MainFrameFlowsTest, FileDialogsStartInTheLastFolderThenDocumentsThenHome)
{
    CTempDir dir;
    const wxString ultima = dir.File(wxS("commesse"));
    const wxString documenti = dir.File(wxS("Documenti"));
    ASSERT_TRUE(wxFileName::Mkdir(ultima));
    ASSERT_TRUE(wxFileName::Mkdir(documenti));
    const wxString home = dir.Path();
    // Never created: it plays a folder that was remembered and has since been deleted.
    const wxString sparita = dir.File(wxS("cancellata"));

    // The first folder that exists is taken, in the order of the arguments. An empty path counts
    // as a missing folder.
    EXPECT_EQ(ultima, CartellaIniziale(ultima, documenti, home));
    EXPECT_EQ(documenti, CartellaIniziale(wxString(), documenti, home));
    EXPECT_EQ(documenti, CartellaIniziale(sparita, documenti, home));
    EXPECT_EQ(home, CartellaIniziale(sparita, sparita, home));
    EXPECT_EQ(home, CartellaIniziale(wxString(), wxString(), home));

    CSettings settings;
    // Only the folder part is kept, and the file named here does not have to exist.
    RicordaCartella(settings, ultima + wxS("/Rossi.km4"));
    EXPECT_EQ(ultima, settings.UltimaCartella);
}

TEST(MainFrameFlowsTest, DuplicatingPutsEachCopyRightAfterItsEntry)
{
    struct Case
    {
        const char* what;
        std::vector<size_t> rows;
        std::vector<const char*> names;
        // Positions in the list after the call, whereas rows holds positions before it.
        std::vector<size_t> copies;
    };
    // Each copy moves the entries after it down by one. With rows 0 and 2 the copy of A lands at
    // 1, C moves from 2 to 3 and its copy lands at 4, which gives 1 and 4. The order and
    // repetition of the rows make no difference, and rows past the end are skipped.
    const Case cases[] = {
        {"one", {1}, {"A", "B", "B (2)", "C"}, {2}},
        {"the last", {2}, {"A", "B", "C", "C (2)"}, {3}},
        {"several, each after its own", {0, 2}, {"A", "A (2)", "B", "C", "C (2)"}, {1, 4}},
        {"given in any order, twice", {2, 0, 2}, {"A", "A (2)", "B", "C", "C (2)"}, {1, 4}},
        {"all", {0, 1, 2}, {"A", "A (2)", "B", "B (2)", "C", "C (2)"}, {1, 3, 5}},
        {"none", {}, {"A", "B", "C"}, {}},
        {"past the end", {3, 7}, {"A", "B", "C"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CCommessa commessa;
        for (const char* nome : {"A", "B", "C"})
        {
            CSerramento s;
            s.Nome = wxString::FromUTF8(nome);
            s.Quantita = 2;
            s.LarghezzaAnta = 800;
            // The second part carries the entry's name, so a copy that took the parts of a
            // neighbour would be found out.
            s.Articoli = {CArticolo(wxS("4700.L"), wxS("Kit base"), wxS("Kit"), 1, wxS("ARGENTO"), 1),
                          CArticolo(wxS("4751"), nome, nome, 5, wxString(), 2)};
            commessa.Append(s);
        }
        const std::vector<size_t> copies = DuplicaSerramenti(commessa, c.rows);
        EXPECT_EQ(c.copies, copies);
        std::vector<wxString> names;
        for (const CSerramento& s : commessa.Serramenti)
            names.push_back(s.Nome);
        std::vector<wxString> expected(c.names.begin(), c.names.end());
        EXPECT_EQ(expected, names);
        // An order that gained no copy must not count as modified. This also relies on Append
        // leaving the mark alone, since the three entries have just been added.
        EXPECT_EQ(!c.copies.empty(), commessa.Modificata);
        // A copy is its entry in every field but the name, parts list included.
        for (const size_t copy : copies)
        {
            // The positions are those after all insertions, so the row before a copy is its
            // original: for the copy at 4 in the second case with two copies, row 3 holds C.
            CSerramento original = commessa.GetSerramento(copy - 1);
            original.Nome += wxS(" (2)");
            EXPECT_EQ(original, commessa.GetSerramento(copy));
        }
    }
}

TEST(MainFrameFlowsTest, LoadingGivesAFreshOrderOrNothing)
{
    CTempDir dir;
    CRecordingReporter reporter;

    // A failed load gives a null pointer and one error, never a half-filled order.
    EXPECT_EQ(nullptr, CaricaCommessa(dir.File(wxS("none.km4")), reporter));
    EXPECT_EQ(1u, reporter.Errors().size());

    CCommessa saved = OrderWith(-1000, -1);
    saved.Cliente = wxS("Verdi");
    CSerramento serramento;
    serramento.Nome = wxS("Bagno");
    serramento.Quantita = 2;
    saved.Append(serramento);
    const wxString path = dir.File(wxS("Verdi.km4"));
    ASSERT_TRUE(saved.Save(path, reporter));

    // Drops the error of the failed load, so that the check below is about the second load alone.
    reporter.Clear();
    const std::unique_ptr<CCommessa> loaded = CaricaCommessa(path, reporter);
    ASSERT_NE(nullptr, loaded);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(wxS("Verdi"), loaded->Cliente);
    EXPECT_EQ(-1000, loaded->Estrusore);
    ASSERT_EQ(1u, loaded->GetCount());
    EXPECT_EQ(wxS("Bagno"), loaded->GetSerramento(0).Nome);
}

TEST(MainFrameFlowsTest, RecentFileThatIsGoneIsReportedAndLeavesTheList)
{
    CTempDir dir;
    const wxString present = dir.File(wxS("present.km4"));
    const wxString gone = dir.File(wxS("gone.km4"));
    {
        // The block closes the file at once. It stays empty, because only its existence matters
        // here.
        wxFile file(present, wxFile::write);
    }
    CRecentFiles files;
    files.AddFile(gone);
    files.AddFile(present);
    CRecordingReporter reporter;

    EXPECT_TRUE(FileRecenteEsiste(files, present, reporter));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(2u, files.GetCount());

    EXPECT_FALSE(FileRecenteEsiste(files, gone, reporter));
    EXPECT_EQ(std::vector<wxString>{wxS("Questo file non esiste piu'")}, reporter.Errors());
    // The check itself takes the missing file off the list, and the other entry stays.
    ASSERT_EQ(1u, files.GetCount());
    EXPECT_EQ(present, files.GetFile(0));
}

namespace
{

// What another program may do to a job file behind this one's back.
void AppendBytes(const std::string& path)
{
    // The temporary stream closes at the end of the statement, so the eight added bytes are in the
    // file when the function returns.
    std::ofstream(path, std::ios::app) << "<!-- -->";
}

// Changes the modification time and neither the size nor the bytes. Setting the time outright
// saves a wait and works however coarsely the file system keeps time.
void TouchLater(const std::string& path)
{
    struct stat status;
    // A failed ASSERT_EQ returns from the function it stands in, which is why these helpers return
    // void.
    ASSERT_EQ(0, stat(path.c_str(), &status));
    struct timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec += 10;
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

// Same size, same time, other bytes: only the hash tells.
void ChangeBytesKeepingSizeAndTime(const std::string& path)
{
    struct stat status;
    ASSERT_EQ(0, stat(path.c_str(), &status));
    std::string bytes = ReadFileBytes(path);
    const size_t at = bytes.find("Rossi");
    ASSERT_NE(std::string::npos, at);
    // Rossi becomes Rossa: one byte replaces another, so the length of the file stays the same.
    bytes[at + 4] = 'a';
    std::ofstream(path, std::ios::trunc | std::ios::binary) << bytes;
    // Writing has given the file a new modification time, so the one read at the start is put
    // back. This has to come after the write, whose stream is closed by now.
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

const wxString kFileCambiato = wxS("Il file %s e' stato modificato da un altro programma dopo che questa commessa e' "
                                   "stata aperta o salvata.\n\nSovrascrivendolo si perdono quelle modifiche.");

} // namespace

TEST_F(SalvaCommessaTest, FileChangedSinceReadOrWrittenIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const wxString path = dir.File(wxS("Rossi.km4"));
    const wxString altro = dir.File(wxS("Altro.km4"));
    // Size, time and content are changed one after the other, so that each part of the comparison
    // has to notice by itself. The loops below try each change after a save and after a load, with
    // four replies: 3 x 2 x 4 = 24 rounds.
    const std::pair<const char*, void (*)(const std::string&)> changes[] = {
        {"size", AppendBytes}, {"time", TouchLater}, {"content", ChangeBytesKeepingSizeAndTime}};
    for (const auto& [name, change] : changes)
        for (const bool loaded : {false, true})
            for (const int choice : {0, 1, 2, -1})
            {
                SCOPED_TRACE(testing::Message()
                             << name << (loaded ? " after open" : " after save") << " choice " << choice);
                // A round with choice 1 leaves this file behind, and the cancelled rounds that
                // follow check that it does not exist.
                if (wxFileName::FileExists(altro))
                    wxRemoveFile(altro);
                // Each round needs a new order without a file. The order of a cancelled round is
                // still bound to the changed file, and saving it here would raise the question too
                // early.
                commessa = OrderWith(3, 4);
                commessa.NomeFile.clear();
                answer = path;
                ASSERT_TRUE(Save(wxS("Rossi")));
                if (loaded)
                {
                    // From here on the stamp comes from reading the file and no longer from
                    // writing it.
                    ASSERT_TRUE(commessa.Load(path, reporter));
                }
                // ours is what the order writes and theirs what the other program left. Which of
                // the two is in the file after the second save shows whether it was overwritten.
                const std::string ours = ReadFileBytes(path.utf8_string());
                change(path.utf8_string());
                const std::string theirs = ReadFileBytes(path.utf8_string());

                commessa.Modificata = true;
                reporter.Clear();
                reporter.choices = {choice};
                answer = altro;
                // The first save of the round has already asked for a name, so the count starts
                // again for the second.
                asked = 0;
                const bool saved = Save(wxS("Rossi"));

                ASSERT_EQ(1u, reporter.messages.size());
                EXPECT_EQ(wxString::Format(kFileCambiato, path), reporter.messages[0].text);
                switch (choice)
                {
                case 0: // Sovrascrivi
                    EXPECT_TRUE(saved);
                    // This also needs saving to be repeatable: the same order has to give the same
                    // bytes, even after it was loaded.
                    EXPECT_EQ(ours, ReadFileBytes(path.utf8_string()));
                    // Overwriting has to renew the stamp, or the next save would take its own file
                    // for a changed one and ask again.
                    EXPECT_EQ(JobFileChange::None, CompareStamp(path, commessa.Impronta));
                    break;
                case 1: // Salva con nome
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(1, asked);
                    EXPECT_EQ(altro, commessa.NomeFile);
                    EXPECT_TRUE(wxFileName::FileExists(altro));
                    // With another name chosen both versions survive: the order in the new file,
                    // the other program's changes in the old one.
                    EXPECT_EQ(theirs, ReadFileBytes(path.utf8_string()));
                    break;
                default: // Annulla, or the box closed
                    EXPECT_FALSE(saved);
                    EXPECT_TRUE(commessa.Modificata);
                    EXPECT_EQ(path, commessa.NomeFile);
                    EXPECT_EQ(theirs, ReadFileBytes(path.utf8_string()));
                    EXPECT_FALSE(wxFileName::FileExists(altro));
                    break;
                }
            }
}

TEST_F(SalvaCommessaTest, UnchangedOrDeletedFileIsWrittenUnasked)
{
    answer = dir.File(wxS("Rossi.km4"));
    ASSERT_TRUE(Save(wxS("Rossi")));
    commessa.Modificata = true;
    // If the first save did not record a stamp of what it wrote, this one would raise the question
    // about its own file.
    ASSERT_TRUE(Save(wxS("Rossi")));
    EXPECT_TRUE(reporter.messages.empty());

    // A file that is gone holds no changes to lose, so the next save creates it again without a
    // question.
    ASSERT_TRUE(wxRemoveFile(answer));
    commessa.Modificata = true;
    ASSERT_TRUE(Save(wxS("Rossi")));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(wxFileName::FileExists(answer));
    // Only the first save needed a name; the two after it used the one kept in the order.
    EXPECT_EQ(1, asked);
}

TEST_F(SalvaCommessaTest, ReadOnlyOrderIsSavedOnlyUnderAnotherName)
{
    const wxString theirs = dir.File(wxS("Rossi.km4"));
    answer = theirs;
    ASSERT_TRUE(Save(wxS("Rossi")));
    const std::string before = ReadFileBytes(theirs.utf8_string());
    ASSERT_TRUE(commessa.Load(theirs, reporter));
    // The order is bound to Rossi.km4 by the load, and the mark alone makes Save ask for another
    // name instead of writing there.
    commessa.SolaLettura = true;
    commessa.Modificata = true;

    answer.clear();
    EXPECT_FALSE(Save(wxS("Bianchi")));
    // The first save asked once and this cancelled one makes it 2; the save under the new name
    // brings it to 3.
    EXPECT_EQ(2, asked);
    // Cancelling must not lift the mark, or the next save would write to the file that was opened
    // as read-only.
    EXPECT_TRUE(commessa.SolaLettura);

    answer = dir.File(wxS("Bianchi.km4"));
    ASSERT_TRUE(Save(wxS("Bianchi")));
    EXPECT_EQ(3, asked);
    EXPECT_EQ(answer, commessa.NomeFile);
    // The order now has a file of its own, so the mark is lifted and later saves can write to it.
    EXPECT_FALSE(commessa.SolaLettura);
    EXPECT_EQ(before, ReadFileBytes(theirs.utf8_string()));
    EXPECT_TRUE(reporter.messages.empty());
}
