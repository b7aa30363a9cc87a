// The program started in each of its six languages: the main window, its menus, a question
// with its buttons, the language change and the window entry dialog's parts list.

#include "gui/EntryDialogTest.h"
#include "gui/MainFrameTest.h"

#include "app/Language.h"
#include "app/ui/LanguageUi.h"
#include "support/RecordingReporter.h"

#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <libintl.h>

#include <cstdlib>

using namespace mainframe_test;

namespace {

struct LanguageCase
{
    int language;
    const char* code;
    const char* nuovaCommessa;  // File menu item and the window title of a new order
    const char* aggiungi;       // button
    const char* cliente;        // label of the header
    const char* chiediSalvataggio;
    const char* yesGtk;         // Yes as GTK labels it under the system locale
    const char* yesToolkit;     // Yes from the toolkit's catalogue, where the system lacks the locale
    const char* french;         // the list of languages names French so
    const char* restart;        // the restart message
    const char* antaRibalta;    // heading of the parts list
    const char* rostro;         // the catalogue's description of the anti-burglary claw
    int next;                   // the language chosen in the list: item of kOfferedLanguages
};

const LanguageCase kCases[] = {
    {wxLANGUAGE_ITALIAN, "it", "Nuova commessa", "Aggiungi", "Cliente:",
     "La commessa corrente e' modificata ma non e' stata salvata.\n\nVuoi salvare i dati prima di proseguire?", "Sì",
     "Si", "Francese (Français)", "Riavvia il programma perche' la modifica abbia effetto.", "ANTA RIBALTA",
     "Rostro antieffrazione", 2},
    {wxLANGUAGE_FRENCH, "fr", "Nouvelle commande", "Ajouter", "Client\u00a0:",
     "La commande en cours a été modifiée mais n'a pas été enregistrée.\n\nVoulez-vous l'enregistrer avant de "
     "continuer\u00a0?",
     "Oui", "Oui", "Français", "Redémarrez le programme pour que ce changement prenne effet.",
     "OUVRANT OSCILLO-BATTANT", "Griffe anti-effraction", 3},
    {wxLANGUAGE_GERMAN, "de", "Neuer Auftrag", "Hinzufügen", "Kunde:",
     "Der aktuelle Auftrag wurde geändert, aber nicht gespeichert.\n\nMöchten Sie ihn vor dem Fortfahren speichern?",
     "Ja", "Ja", "Französisch (Français)", "Die Änderung wird nach einem Neustart des Programms wirksam.",
     "DREHKIPP-FLÜGEL", "Einbruchhemmende Sicherheitskralle", 5},
    {wxLANGUAGE_ENGLISH, "en", "New job", "Add", "Customer:",
     "The current job has been changed but not saved.\n\nDo you want to save it before continuing?", "Yes", "Yes",
     "French (Français)", "You must restart the program for this change to take effect.", "TILT AND TURN SASH",
     "Anti-burglary claw", 4},
    {wxLANGUAGE_SPANISH, "es", "Nuevo pedido", "Añadir", "Cliente:",
     "El pedido actual se ha modificado pero no se ha guardado.\n\n¿Desea guardarlo antes de continuar?", "Sí", "Sí",
     "Francés (Français)", "Reinicie el programa para que este cambio surta efecto.", "HOJA OSCILOBATIENTE",
     "Garra antirrobo", 1},
    {wxLANGUAGE_RUSSIAN, "ru", "Новый заказ", "Добавить", "Заказчик:",
     "Текущий заказ изменён, но не сохранён.\n\nСохранить его перед продолжением?", "Да", "Да", "Французский (Français)",
     "Изменение вступит в силу после перезапуска программы.", "ПОВОРОТНО-ОТКИДНАЯ СТВОРКА",
     "Противовзломный захват", 6},
};

wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}

// A button label as the user reads it: without the mnemonic mark of the toolkit or of GTK.
wxString Plain(wxString label)
{
    label.Replace(wxS("&"), wxString());
    label.Replace(wxS("_"), wxString());
    return label;
}

// A question with this text; its Yes button must read `yes`. No is answered.
class CExpectQuestionIn : public wxExpectModalBase<wxMessageDialog, CExpectQuestionIn>
{
public:
    CExpectQuestionIn(const wxString& text, const wxString& yes) : m_text(text), m_yes(yes) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(m_text, dialog->GetMessage());
        // Without labels of the program's own GTK draws its stock button, translated by GTK.
        const wxString yes = dialog->HasCustomLabels() ? dialog->GetYesLabel()
                                                       : wxString::FromUTF8(dgettext("gtk30", "_Yes"));
        EXPECT_EQ(m_yes, Plain(yes));
        return wxID_NO;
    }
    wxString GetDefaultDescription() const override { return wxS("question \"") + m_text + wxS("\""); }

private:
    wxString m_text;
    wxString m_yes;
};

// The language list: French named as expected; picks item `pick`.
class CExpectLanguageList : public wxExpectModalBase<wxSingleChoiceDialog, CExpectLanguageList>
{
public:
    CExpectLanguageList(const wxString& french, int pick) : m_french(french), m_pick(pick) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        wxListBox* list = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* box = dynamic_cast<wxListBox*>(child))
                list = box;
        EXPECT_NE(nullptr, list);
        if (list)
        {
            EXPECT_EQ(m_french, list->GetString(2));
        }
        dialog->SetSelection(m_pick);
        return wxID_OK;
    }

private:
    wxString m_french;
    int m_pick;
};

bool ShowsStaticText(wxWindow* window, const wxString& text)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text)
            return true;
        if (ShowsStaticText(child, text))
            return true;
    }
    return false;
}

class LanguagesTest : public MainFrameTest,
                      public entry_dialog_test::CEntryDialogDriver,
                      public testing::WithParamInterface<LanguageCase>
{
protected:
    ~LanguagesTest() override { Close(); }

    // Starts the language stored in the settings, as start-up does.
    LanguageChoice Start(wxLocale& locale, int language)
    {
        wxConfigBase& config = *wxConfigBase::Get();
        SalvaLingua(config, language);
        CRecordingReporter reporter;
        const LanguageChoice choice =
            StartLanguage(locale, LinguaSalvata(config, reporter), wxS(KM4_PROGRAM_DIR "/languages"));
        EXPECT_TRUE(reporter.Errors().empty());
        GetApp().m_settings.LanguageID = choice.languageId;
        GetApp().m_isFrench = choice.isFrench;
        return choice;
    }
};

} // namespace

// One process for each language of the table, as each start of the program has its own.
TEST_P(LanguagesTest, StartsWithItsOwnTexts)
{
    const LanguageCase& c = GetParam();
    CTempDir noLocales;
    // Once as on a system that has the language's locale, once as on one that lacks it (an
    // empty locale folder): the program's texts follow the language either way.
    for (const bool systemLocale : {true, false})
    {
        SCOPED_TRACE(systemLocale ? "with the system locale" : "without the system locale");
        ResetApp();
        if (!systemLocale)
            setenv("LOCPATH", noLocales.Path().utf8_str(), 1);
        wxLocale locale;
        const LanguageChoice choice = Start(locale, c.language);
        unsetenv("LOCPATH");
        EXPECT_EQ(systemLocale, locale.IsOk());
        EXPECT_EQ(CatalogueLanguageId(c.language), choice.languageId);
        // Only the first window of a process is sure to be drawn on the virtual display.
        const bool screenshot = systemLocale;

        // The summary list: the parts list's heading and the catalogue's own descriptions.
        Open(CSerramento(), EstrusoreNonSpecificato, NessunaScelta, choice.isFrench);
        Enter(true);
        const std::vector<CSummaryRow> rows = ShownRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(U(c.antaRibalta), rows.front().cells[ColDescrizione]);
        bool rostroShown = false;
        wxString shown;
        for (const CSummaryRow& row : rows)
        {
            rostroShown |= row.cells[ColDescrizione] == U(c.rostro);
            shown += row.cells[ColDescrizione] + wxS("\n");
        }
        EXPECT_TRUE(rostroShown) << c.rostro << " not among\n" << shown;
        if (screenshot)
            SaveScreenshot(dialog, wxS("entry-") + wxString(c.code));
        Close();

        CreateFrame();
        EXPECT_EQ(U(c.nuovaCommessa) + wxS(" - Kolmexa4"), frame->GetTitle());
        EXPECT_EQ(U(c.nuovaCommessa), wxMenuItem::GetLabelText(frame->GetMenuBar()->GetLabel(wxID_NEW)));
        EXPECT_EQ(U(c.aggiungi), Find<wxButton>(ID_BUTTON_AGGIUNGI)->GetLabel());
        EXPECT_TRUE(ShowsStaticText(frame, U(c.cliente))) << c.cliente;

        MainFrameTest::Type(Descrizione(), wxS("x"));
        ASSERT_TRUE(Commessa().Modificata);
        wxTEST_DIALOG(Menu(wxID_NEW),
                      CExpectQuestionIn(U(c.chiediSalvataggio), U(systemLocale ? c.yesGtk : c.yesToolkit)));

        // The new language is stored at once; the restart message and the running program
        // stay in the language that was active.
        wxTEST_DIALOG(CambiaLingua(), CExpectLanguageList(U(c.french), c.next), ExpectError(U(c.restart)));
        CRecordingReporter reporter;
        EXPECT_EQ(kOfferedLanguages[c.next].language, LinguaSalvata(*wxConfigBase::Get(), reporter));
        EXPECT_EQ(U(c.aggiungi), _("Aggiungi"));
        DestroyFrame();
    }
    ResetApp();
    GetApp().m_isFrench = false;
}

INSTANTIATE_TEST_SUITE_P(Table, LanguagesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.code); });
