// Many windows at once in the main window: a window list imported with its summary and refused
// rows, the list exported, and one change made to three selected windows, in Italian and in
// Russian (screenshots of both dialogs with KM4_SCREENSHOT_DIR).

#include "MainFrameTest.h"

#include "app/Language.h"
#include "entry/SerramentiInBlocco.h"
#include "job/ElencoSerramenti.h"
#include "mainframe/MainFrameFlows.h"
#include "mainframe/ui/ModificaGruppoDialog.h"
#include "mainframe/ui/RiepilogoElencoDialog.h"
#include "reports/ElencoSerramentiCsv.h"
#include "support/FileBytes.h"
#include "support/RecordingReporter.h"

#include <wx/intl.h>

#include <functional>

using namespace mainframe_test;

namespace
{

// A modal dialog of this class, answered by `answer`, which may look at it first.
template <class Dialog> class CExpectDialog : public wxExpectModalBase<Dialog, CExpectDialog<Dialog>>
{
public:
    explicit CExpectDialog(std::function<int(Dialog*)> answer) : m_answer(std::move(answer)) {}

protected:
    // Whatever the function returns is what ShowModal gives the main window: a wxID code for the
    // standard dialogs, the index of the chosen answer for the import and group summaries.
    int OnInvoked(Dialog* dialog) const override { return m_answer(dialog); }

private:
    std::function<int(Dialog*)> m_answer;
};

CExpectDialog<wxFileDialog> ExpectFile(const wxString& title, const wxString& path)
{
    // Captured by value, since the returned expectation runs after this function has ended and
    // must not refer to its parameters.
    return CExpectDialog<wxFileDialog>(
        [=](wxFileDialog* dialog)
        {
            EXPECT_EQ(title, dialog->GetMessage());
            dialog->SetPath(path);
            // A native file dialog may take over the new path only while events are processed, so
            // they are pumped until GetPath agrees. The limit of 1000 rounds keeps a path that is
            // never taken over from hanging the test.
            for (int i = 0; i < 1000 && dialog->GetPath() != path; ++i)
                wxTheApp->Yield(true);
            return wxID_OK;
        });
}

// The dialog as the user sees it, for a look by eye.
void Screenshot(wxDialog* dialog, const wxString& name)
{
    // An expected dialog is intercepted before it appears, so it has to be shown and painted for
    // the picture. It is hidden again before the expectation returns its answer.
    dialog->Show();
    PumpEvents();
    SaveScreenshot(dialog, name);
    dialog->Hide();
}

// One language the whole suite runs in. The two texts are written out here and not looked up with
// _(), so a missing or changed translation makes the test fail. The other expected texts go
// through _() and follow the active language.
struct Lingua
{
    const char* code;
    int language;
    const char* aggiungiAltri; // UTF-8
    const char* importati;
};

// The counts in the texts belong to the list written by the import test: four rows, two of them
// acceptable. Changing those rows means changing both texts.
const Lingua kLingue[] = {
    {"it", wxLANGUAGE_ITALIAN, "Aggiungi gli altri",
     "2 serramenti su 4 possono essere aggiunti alla commessa; queste "
     "righe sono state rifiutate:"},
    {"ru", wxLANGUAGE_RUSSIAN, "Добавить остальные", "2 из 4 окон можно добавить в заказ; эти строки отклонены:"},
};

// Runs each test once per entry of kLingue, with the frame already created in that language.
class MainFrameElencoTest : public MainFrameTest, public testing::WithParamInterface<Lingua>
{
protected:
    // The order matters: the application is reset first, then the language is started and the
    // settings filled, and the frame comes last so that it is built with translated labels and the
    // chosen profile. Italian needs no StartLanguage because it is the language of the source
    // texts.
    void SetUp() override
    {
        ResetApp();
        if (GetParam().language != wxLANGUAGE_ITALIAN)
            Settings().LanguageID =
                StartLanguage(m_locale, GetParam().language, wxS(KM4_PROGRAM_DIR "/languages")).languageId;
        Settings().EstrusoreID = 2;
        Settings().ProfiloID = 202;
        // The remembered choices a new window starts from: the list leaves them out.
        Settings().Fulcro = 1;
        Settings().TipoCerniera = 1;
        Settings().FinituraCernieraID = 1;
        Settings().CodiceComandoID = 1117;
        Settings().FinituraComandoID = 1;
        CreateFrame();
    }

    // A window of the order as the dialog's OK stores it.
    CSerramento Finestra(const wxString& nome, int larghezza, int altezza)
    {
        // Defaults are applied before the sizes and the glass thickness, so that they cannot
        // replace the values the test asks for.
        CSerramento s = Entry(nome, 3);
        ApplyDefaults(Settings(), s);
        s.LarghezzaAnta = larghezza;
        s.AltezzaAnta = altezza;
        s.SpessoreVetro = 24;
        CRecordingReporter reporter;
        const EntryContext context = GetApp().GetEntryContext();
        // ConfermaSerramento returns the reason for a refusal, or an empty string when the window
        // is accepted. It works on s itself, so the window returned is the confirmed one.
        EXPECT_EQ(wxString(), ConfermaSerramento(context, s)) << nome;
        return s;
    }

    // Kept as a member so that the translations stay loaded for the whole test, not just during
    // SetUp.
    wxLocale m_locale;
    CTempDir m_dir;
};

} // namespace

TEST_P(MainFrameElencoTest, AnImportSaysWhatCameInAndAddsTheOthersOnlyWhenAsked)
{
    const Lingua& lingua = GetParam();
    const wxString list = m_dir.File(wxS("finestre.csv"));
    // Cucina and Studio are good. Bagno fails for its quantity of 0 and Sala for its glass of 60,
    // outside 4 to 50. Row numbers count the header as row 1, so Bagno is reported as row 3 and
    // Sala as row 4.
    ASSERT_TRUE(WriteFileBytes(list.utf8_string(), "Nome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro\r\n"
                                                   "Cucina;2;800;1200;24\r\n"
                                                   "Bagno;0;700;1200;24\r\n"
                                                   "Sala;1;900;1300;60\r\n"
                                                   "Studio;1;700;1000;20\r\n"));
    const wxString titolo = _("Importa elenco serramenti");
    // The same file is imported twice, first declined and then accepted. Declining has to come
    // first, because the check for an empty order would fail after the accepted pass.
    for (const bool aggiungi : {false, true})
    {
        wxTEST_DIALOG(
            Menu(ID_MENU_IMPORTA_ELENCO), ExpectFile(titolo, list),
            CExpectDialog<CRiepilogoElencoDialog>(
                [&](CRiepilogoElencoDialog* dialog)
                {
                    EXPECT_EQ(wxString::FromUTF8(lingua.importati), dialog->GetTesto());
                    EXPECT_EQ(wxString::Format(_("Riga %s (%s): %s"), wxS("3"), wxS("Bagno"), _("Quantita' mancante")) +
                                  wxS("\n") +
                                  wxString::Format(_("Riga %s (%s): %s"), wxS("4"), wxS("Sala"),
                                                   wxString::Format(_("Lo spessore del vetro deve essere "
                                                                      "compreso tra %d e %d"),
                                                                    4, 50)) +
                                  wxS("\n"),
                              dialog->GetRifiutati());
                    EXPECT_EQ(wxString::FromUTF8(lingua.aggiungiAltri), dialog->GetRisposte().at(0));
                    if (aggiungi)
                        Screenshot(dialog, wxS("import-summary-") + wxString(lingua.code));
                    // The result is an index into the dialog's answers: 0 adds the acceptable
                    // rows, 1 adds nothing.
                    return aggiungi ? 0 : 1;
                }));
        if (!aggiungi)
        {
            // "Add nothing" leaves the order untouched.
            EXPECT_EQ(0u, Commessa().GetCount());
            EXPECT_FALSE(Commessa().Modificata);
        }
    }
    ASSERT_EQ(2u, Commessa().GetCount());
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_TRUE(frame->IsProfiloBloccato());
    // The expected window is built through the same defaults and confirmation as one entered by
    // hand. Finestra confirms it with quantity 3, so after the change to 2 it is confirmed again
    // to bring everything that depends on the quantity into line.
    CSerramento cucina = Finestra(wxS("Cucina"), 800, 1200);
    cucina.Quantita = 2;
    EXPECT_TRUE(ConfermaSerramento(GetApp().GetEntryContext(), cucina).empty());
    EXPECT_EQ(cucina, Commessa().GetSerramento(0));
    EXPECT_EQ(wxS("Studio"), List()->GetItemText(1));
    // The imported windows, and no others, are left selected in the list.
    EXPECT_EQ(2, List()->GetSelectedItemCount());

    // A list that is all good is told in one box; a broken one names row and column.
    ASSERT_TRUE(WriteFileBytes(list.utf8_string(), "Nome,Quantita,LarghezzaAnta,AltezzaAnta,SpessoreVetro\n"
                                                   "Scala,1,800,1200,24\n"));
    // This list uses commas where the first used semicolons, and both must be read. With no
    // refused row there is no summary to answer, only the message.
    wxTEST_DIALOG(Menu(ID_MENU_IMPORTA_ELENCO), ExpectFile(titolo, list),
                  CExpectMessage(wxString::Format(_("%s serramenti importati."), wxS("1")), wxID_OK));
    EXPECT_EQ(3u, Commessa().GetCount());
    // An unknown column in the header refuses the whole file, so the otherwise readable row below
    // it is not added and the count stays at 3.
    ASSERT_TRUE(WriteFileBytes(list.utf8_string(), "Nome,Larghezza\nScala,800\n"));
    wxTEST_DIALOG(Menu(ID_MENU_IMPORTA_ELENCO), ExpectFile(titolo, list),
                  ExpectError(wxString::Format(_("Riga %s, colonna %s: %s"), wxS("1"), wxS("\"Larghezza\""),
                                               _("colonna sconosciuta"))));
    EXPECT_EQ(3u, Commessa().GetCount());

    // Exported, the list is the order's windows as a spreadsheet reads them back.
    const wxString out = m_dir.File(wxS("uscita.csv"));
    wxTEST_DIALOG(Menu(ID_MENU_ESPORTA_ELENCO), ExpectFile(_("Esporta elenco serramenti"), out));
    EXPECT_EQ(CsvElencoSerramenti(Commessa().Serramenti), ReadFileBytes(out));

    // A spreadsheet's own code page: Windows-1251 under the Russian interface, 1252 otherwise.
    const bool russo = lingua.language == wxLANGUAGE_RUSSIAN;
    // The name holds single-byte letters that are not valid UTF-8: in "Citt\xE0" the last byte
    // would have to be followed by continuation bytes, but a semicolon comes next. That is what
    // makes the import fall back to a code page and say so.
    ASSERT_TRUE(WriteFileBytes(list.utf8_string(), std::string("Nome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro\r\n") +
                                                       (russo ? "\xCA\xF3\xF5\xED\xFF" : "Citt\xE0") +
                                                       ";1;800;1200;24\r\n"));
    wxTEST_DIALOG(Menu(ID_MENU_IMPORTA_ELENCO), ExpectFile(titolo, list),
                  CExpectMessage(wxString::Format(_("Il file non e' in UTF-8: e' stato letto nella codifica %s"),
                                                  russo ? wxS("Windows-1251") : wxS("Windows-1252")) +
                                     wxS("\n\n") + wxString::Format(_("%s serramenti importati."), wxS("1")),
                                 wxID_OK));
    // Compared as Unicode, which shows that the right code page was used: byte E0 read as
    // Windows-1252 is the letter that UTF-8 writes as C3 A0.
    EXPECT_EQ(wxString::FromUTF8(russo ? "\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F" : "Citt\xC3\xA0"),
              Commessa().Serramenti.back().Nome);
}

TEST_P(MainFrameElencoTest, AGroupChangeGoesToTheSelectedWindowsAndListsThoseItWouldRefuse)
{
    const Lingua& lingua = GetParam();
    const CSerramento cucina = Finestra(wxS("Cucina"), 800, 1200);
    // The largest of the three. All are accepted with glass of 24, but at 40 this one alone is
    // refused for its hinge.
    const CSerramento scala = Finestra(wxS("Scala"), 1000, 1400);
    const CSerramento bagno = Finestra(wxS("Bagno"), 700, 1000);
    for (const CSerramento& s : {cucina, scala, bagno})
        Commessa().Append(s);
    // The windows were appended straight to the order, so the list has to be refilled before its
    // rows can be selected.
    frame->ShowCommessa();
    PumpEvents();

    // Enabled with two or more rows selected.
    auto enabled = [&]()
    {
        // The menu item's state is set by update-UI events, which are forced here so that the
        // answer reflects the current selection.
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return frame->GetMenuBar()->IsEnabled(ID_MENU_MODIFICA_SELEZIONATI);
    };
    SelectRow(1);
    EXPECT_FALSE(enabled());
    // SelectRow adds to the selection, so row 1 stays selected and all three rows are now chosen.
    SelectRow(0);
    SelectRow(2);
    EXPECT_TRUE(enabled());

    wxTEST_DIALOG(Menu(ID_MENU_MODIFICA_SELEZIONATI),
                  CExpectDialog<CModificaGruppoDialog>(
                      [&](CModificaGruppoDialog* dialog)
                      {
                          // Every field starts on "lascia invariato"; the hinge types are the profile's.
                          for (int scelta = 0; scelta < CModificaGruppoModel::kScelte; ++scelta)
                          {
                              EXPECT_EQ(0, dialog->GetChoice(scelta)->GetSelection()) << scelta;
                              EXPECT_EQ(_("lascia invariato"), dialog->GetChoice(scelta)->GetString(0)) << scelta;
                          }
                          // The count includes "lascia invariato" at index 0, which leaves three
                          // hinge types.
                          EXPECT_EQ(4u, dialog->GetChoice(CModificaGruppoModel::TipoCerniera)->GetCount());
                          for (int numero = 0; numero < CModificaGruppoModel::kNumeri; ++numero)
                              EXPECT_EQ(wxString(), dialog->GetText(numero)->GetValue());
                          // The espagnolette handles listed for the first window; picking the lever
                          // handles lists theirs, with "Nessuna".
                          wxChoice* tipo = dialog->GetChoice(CModificaGruppoModel::TipoComando);
                          wxChoice* codici = dialog->GetChoice(CModificaGruppoModel::CodiceComando);
                          const wxArrayString cremonesi = codici->GetStrings();
                          tipo->SetSelection(2);
                          // SetSelection sends no event, so the one a user's choice would cause is
                          // built and sent by hand. Without it the dialog would not refill the
                          // list of handle codes.
                          wxCommandEvent event(wxEVT_CHOICE, tipo->GetId());
                          event.SetEventObject(tipo);
                          event.SetInt(2);
                          tipo->HandleWindowEvent(event);
                          EXPECT_NE(cremonesi, codici->GetStrings());
                          EXPECT_EQ(_("Nessuna"), codici->GetString(codici->GetCount() - 1));
                          // Back on "lascia invariato", the first list must return. This also
                          // keeps the handle out of the change, which then holds only the
                          // thickness and the quantity.
                          tipo->SetSelection(0);
                          event.SetInt(0);
                          tipo->HandleWindowEvent(event);
                          EXPECT_EQ(cremonesi, codici->GetStrings());

                          dialog->GetText(CModificaGruppoModel::Spessore)->ChangeValue(wxS("40"));
                          dialog->GetText(CModificaGruppoModel::Quantita)->ChangeValue(wxS("5"));
                          Screenshot(dialog, wxS("group-change-") + wxString(lingua.code));
                          // Returning wxID_OK directly skips what pressing OK would do, so the
                          // fields are transferred by hand before the main window uses them.
                          EXPECT_TRUE(dialog->TransferDataFromWindow());
                          return wxID_OK;
                      }),
                  CExpectDialog<CRiepilogoElencoDialog>(
                      [&](CRiepilogoElencoDialog* dialog)
                      {
                          // The number is the window's place in the order counted from 1, so index
                          // 1 is shown as 2.
                          EXPECT_EQ(wxString::Format(_("Serramento %s (%s): %s"), wxS("2"), wxS("Scala"),
                                                     _("Non eseguibile con la cerniera selezionata")) +
                                        wxS("\n"),
                                    dialog->GetRifiutati());
                          // The first answer applies the change to the windows that accept it.
                          return 0;
                      }));

    // A refused window is left entirely as it was: its quantity stays 3, although the new quantity
    // alone was not the reason for the refusal.
    EXPECT_EQ(scala, Commessa().GetSerramento(1));
    for (const size_t i : {0u, 2u})
    {
        EXPECT_EQ(40, Commessa().GetSerramento(i).SpessoreVetro) << i;
        EXPECT_EQ(5, Commessa().GetSerramento(i).Quantita) << i;
        EXPECT_FALSE(Commessa().GetSerramento(i).Articoli.empty()) << i;
    }
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(wxS("5"), List()->GetItemText(0, 1));
    // The selection survives the change, the refused window included.
    EXPECT_EQ(3, List()->GetSelectedItemCount());
}

// The language code becomes the suffix of the test name. It has to be unique and made only of
// characters GoogleTest allows there, so a code such as "pt-BR" would not do.
INSTANTIATE_TEST_SUITE_P(Lingue, MainFrameElencoTest, testing::ValuesIn(kLingue),
                         [](const testing::TestParamInfo<Lingua>& info) { return std::string(info.param.code); });
