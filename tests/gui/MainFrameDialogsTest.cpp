// The options and about dialogs as the main window opens them.

#include "MainFrameTest.h"

#include "app/ui/AboutDialog.h"
#include "app/ui/OpzioniDialog.h"

#include <wx/stattext.h>

using namespace mainframe_test;

namespace
{

// Plays the user of the options dialog: finds the stored company name, types another one.
class CExpectOpzioni : public wxExpectModalBase<COpzioniDialog, CExpectOpzioni>
{
public:
    // The typed text is entered whichever result is given, so a case ending in wxID_CANCEL shows
    // that an edited field is dropped and not merely that nothing was edited.
    CExpectOpzioni(const wxString& shown, const wxString& typed, int result)
        : m_shown(shown), m_typed(typed), m_result(result)
    {
    }

protected:
    // Called in place of the modal loop: the returned id becomes the result of ShowModal, and no
    // button is pressed.
    int OnInvoked(COpzioniDialog* dialog) const override
    {
        EXPECT_EQ(ID_OPZIONI_DIALOG, dialog->GetId());
        EXPECT_EQ(wxS("Opzioni"), dialog->GetTitle());
        EXPECT_TRUE(dialog->m_ragioneSociale->IsMultiLine());
        EXPECT_EQ(m_shown, dialog->m_ragioneSociale->GetValue());
        EXPECT_NE(nullptr, dialog->FindWindow(ID_BUTTON_CAMBIA_LINGUA));
        dialog->m_ragioneSociale->SetValue(m_typed);
        return m_result;
    }

private:
    wxString m_shown;
    wxString m_typed;
    int m_result;
};

class CExpectAbout : public wxExpectModalBase<CAboutDialog, CExpectAbout>
{
protected:
    int OnInvoked(CAboutDialog* dialog) const override
    {
        EXPECT_EQ(ID_ABOUT_DIALOG, dialog->GetId());
        EXPECT_EQ(wxS("Informazioni su Kolmexa4"), dialog->GetTitle());
        EXPECT_EQ(wxS("Kolmexa4 versione 1.25"), dialog->m_etichettaVersione->GetLabel());
        EXPECT_NE(nullptr, dialog->FindWindow(wxID_OK));
        return wxID_OK;
    }
};

} // namespace

TEST_F(MainFrameTest, OptionsKeepTheCompanyNameOnlyOnOk)
{
    Settings().RagioneSociale = wxS("Serramenti Rossi");
    CreateFrame();

    wxTEST_DIALOG(Menu(ID_MENU_OPZIONI),
                  CExpectOpzioni(wxS("Serramenti Rossi"), wxS("Serramenti Rossi S.r.l.\nVia Roma 1"), wxID_OK));
    EXPECT_EQ(wxS("Serramenti Rossi S.r.l.\nVia Roma 1"), Settings().RagioneSociale);

    // The second opening must find both lines stored by the first one. "Altro" is then typed and
    // cancelled, so the setting has to stay at the earlier two-line text.
    wxTEST_DIALOG(Menu(ID_MENU_OPZIONI),
                  CExpectOpzioni(wxS("Serramenti Rossi S.r.l.\nVia Roma 1"), wxS("Altro"), wxID_CANCEL));
    EXPECT_EQ(wxS("Serramenti Rossi S.r.l.\nVia Roma 1"), Settings().RagioneSociale);
    // The company name is a setting, not a change of the order.
    EXPECT_FALSE(Commessa().Modificata);
}

TEST_F(MainFrameTest, AboutShowsTheVersion)
{
    CreateFrame();
    wxTEST_DIALOG(Menu(wxID_ABOUT), CExpectAbout());
    // The lookup is static and needs no dialog. A known name gives a valid bitmap, while a name it
    // does not know gives an invalid one that callers can test with IsOk.
    EXPECT_TRUE(CAboutDialog::GetBitmapResource(wxS("graphics/Kolmexa4_icon48.xpm")).IsOk());
    EXPECT_EQ(wxSize(48, 48), CAboutDialog::GetBitmapResource(wxS("graphics/Kolmexa4_icon48.xpm")).GetSize());
    EXPECT_FALSE(CAboutDialog::GetBitmapResource(wxS("graphics/other.png")).IsOk());
    // The logo band shows the program's logo, drawn on a transparent ground.
    const wxBitmap logo = CAboutDialog::GetBitmapResource(wxS("graphics/logo-tarvo-trasparente.png"));
    // These are ASSERTs because the steps after them depend on them: an invalid bitmap cannot be
    // converted, and GetAlpha may only be called on an image that has an alpha channel.
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(wxSize(322, 65), logo.GetSize());
    const wxImage image = logo.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Alpha runs from 0, fully transparent, to 255, opaque. The corner must let the band show
    // through, and the pixel at x 10, y 30 must be solid.
    EXPECT_EQ(0, image.GetAlpha(0, 0));
    EXPECT_EQ(255, image.GetAlpha(10, 30)) << "the sign's frame";
}
