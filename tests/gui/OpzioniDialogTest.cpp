// The options dialog's update address: what it shows, what OK keeps, what it refuses; and how
// the dialog looks in Italian and in Russian.

#include "MainFrameTest.h"

#include "app/Language.h"
#include "app/ui/OpzioniDialog.h"
#include "support/RecordingReporter.h"

#include <wx/config.h>

using namespace mainframe_test;

namespace
{

// Plays the user of the options dialog: finds the address shown, types another one.
class CExpectIndirizzo : public wxExpectModalBase<COpzioniDialog, CExpectIndirizzo>
{
public:
    CExpectIndirizzo(const wxString& shown, const wxString& typed) : m_shown(shown), m_typed(typed) {}

protected:
    int OnInvoked(COpzioniDialog* dialog) const override
    {
        EXPECT_EQ(m_shown, dialog->m_urlAggiornamenti->GetValue());
        EXPECT_EQ(ID_TEXT_URL_AGGIORNAMENTI, dialog->m_urlAggiornamenti->GetId());
        dialog->m_urlAggiornamenti->SetValue(m_typed);
        // What the toolkit's OK button does before it ends the dialog.
        EXPECT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
        return wxID_OK;
    }

private:
    wxString m_shown;
    wxString m_typed;
};

class OpzioniDialogTest : public MainFrameTest
{
protected:
    ~OpzioniDialogTest() override
    {
        if (dialog)
            dialog->Destroy();
        PumpEvents();
    }

    void CreateDialog()
    {
        dialog = new COpzioniDialog(nullptr, ID_OPZIONI_DIALOG, wxS("Opzioni"));
        dialog->Show();
        PumpEvents();
    }

    COpzioniDialog* dialog = nullptr;
};

} // namespace

TEST_F(OpzioniDialogTest, OkKeepsTheAddressAnEmptyFieldMeansTheBuiltInOne)
{
    CreateFrame();
    EXPECT_EQ(DefaultUrlAggiornamenti(), Settings().UrlAggiornamenti);
    wxTEST_DIALOG(Menu(ID_MENU_OPZIONI), CExpectIndirizzo(wxString(), wxS("https://km4.example.com/version")));
    EXPECT_EQ(wxS("https://km4.example.com/version/"), Settings().UrlAggiornamenti);

    wxTEST_DIALOG(Menu(ID_MENU_OPZIONI), CExpectIndirizzo(wxS("https://km4.example.com/version/"), wxString()));
    EXPECT_EQ(DefaultUrlAggiornamenti(), Settings().UrlAggiornamenti);
}

TEST_F(OpzioniDialogTest, RefusedAddressKeepsTheDialogOpenAndSaysWhy)
{
    CreateDialog();
    dialog->SetUrlAggiornamenti(wxS("https://km4.example.com/version/"));
    EXPECT_EQ(wxS("https://km4.example.com/version/"), dialog->m_urlAggiornamenti->GetValue());
    EXPECT_EQ(DefaultUrlAggiornamenti(), dialog->m_urlAggiornamenti->GetHint());

    dialog->m_urlAggiornamenti->SetValue(wxS("ftp://km4.example.com/version/"));
    bool accepted = true;
    wxTEST_DIALOG(accepted = dialog->TransferDataFromWindow(),
                  ExpectError(wxS("L'indirizzo degli aggiornamenti deve iniziare con http:// oppure https://")));
    EXPECT_FALSE(accepted);
    // The address in use stays what it was.
    EXPECT_EQ(wxS("https://km4.example.com/version/"), dialog->GetUrlAggiornamenti());
    SaveScreenshot(dialog, wxS("options-it"));
}

// The dialog with the Russian catalogue, for a look at the longer texts.
TEST_F(OpzioniDialogTest, RussianLabelsFit)
{
    wxLocale locale;
    StartLanguage(locale, wxLANGUAGE_RUSSIAN, wxS(KM4_PROGRAM_DIR "/languages"));
    CreateDialog();
    EXPECT_NE(wxS("Indirizzo aggiornamenti"), wxGetTranslation(wxS("Indirizzo aggiornamenti")));
    dialog->SetUrlAggiornamenti(wxS("https://km4.example.com/version/"));
    const wxSize best = dialog->GetBestSize();
    EXPECT_LE(best.x, dialog->GetSize().x);
    SaveScreenshot(dialog, wxS("options-ru"));
}
