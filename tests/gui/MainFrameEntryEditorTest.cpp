// The main window's add and edit flows with the real window entry dialog: a window entered on
// screen lands in the order with its parts list, and one that is cancelled changes nothing.

#include "EntryDialogTest.h"
#include "MainFrameTest.h"

#include "support/Km4Run.h"
#include "support/TempDir.h"

#include <wx/ffile.h>

#include <cstdlib>
#include <functional>
#include <sys/wait.h>

namespace
{

using entry_dialog_test::CEntryDialogDriver;
using mainframe_test::MainFrameTest;

// Plays the user in the modal window entry dialog: `drive` works the controls; the dialog
// ends as its buttons end it, with OK only when the dialog accepted.
class CDriveEntryDialog : public wxExpectModalBase<CDatiSerramentoDialog, CDriveEntryDialog>
{
public:
    CDriveEntryDialog(const wxString& title, std::function<bool(CEntryDialogDriver&)> drive)
        : m_title(title), m_drive(std::move(drive))
    {
    }

protected:
    int OnInvoked(CDatiSerramentoDialog* dialog) const override
    {
        EXPECT_EQ(ID_DATI_SERRAMENTO_DIALOG, dialog->GetId());
        EXPECT_EQ(m_title, dialog->GetTitle());
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
        EXPECT_TRUE(dialog->HasFlag(wxMAXIMIZE_BOX));
        // What ShowModal does before its loop.
        dialog->InitDialog();
        dialog->Show();
        CEntryDialogDriver driver;
        driver.dialog = dialog;
        driver.Idle();
        const bool confirmed = m_drive(driver);
        dialog->Hide();
        return confirmed ? wxID_OK : wxID_CANCEL;
    }
    wxString GetDefaultDescription() const override { return wxS("window entry dialog ") + m_title; }

private:
    wxString m_title;
    std::function<bool(CEntryDialogDriver&)> m_drive;
};

int Km4Check(const wxString& job)
{
    return RunKm4({"check", job.utf8_string()}).status;
}

class MainFrameEntryDialogTest : public MainFrameTest
{
protected:
    void CreateFrameWithDialog()
    {
        Settings().EstrusoreID = EstrusoreNonSpecificato;
        CreateFrame();
        frame->SetEntryEditor(CreateDialogEntryEditor());
        editor = nullptr;
    }
};

} // namespace

TEST_F(MainFrameEntryDialogTest, AWindowAddedOnScreenHasAPartsListKm4CheckAccepts)
{
    CreateFrameWithDialog();
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver& d) {
                      d.Enter(true);
                      return d.PressOk();
                  }));
    ASSERT_EQ(1u, Commessa().GetCount());
    const CSerramento stored = Commessa().GetSerramento(0);
    EXPECT_EQ(wxS("Soggiorno"), stored.Nome);
    EXPECT_EQ(1, stored.Tipologia);
    EXPECT_FALSE(stored.Articoli.empty());
    EXPECT_TRUE(Commessa().Modificata);
    EXPECT_EQ(stored.TipoCerniera, Settings().TipoCerniera) << "the choices are remembered for the next window";

    CTempDir dir;
    const wxString job = dir.File(wxS("ordine.km4"));
    Commessa().Cliente = wxS("Rossi");
    ASSERT_TRUE(Commessa().Save(job, GetApp().GetReporter()));
    EXPECT_EQ(0, Km4Check(job));

    // Editing it again and confirming without a change keeps the same list.
    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA),
                  CDriveEntryDialog(wxS("Modifica serramento"), [](CEntryDialogDriver& d) { return d.PressOk(); }));
    EXPECT_EQ(stored, Commessa().GetSerramento(0));
}

TEST_F(MainFrameEntryDialogTest, AnnullaLeavesTheOrderAsItWas)
{
    CreateFrameWithDialog();
    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI), CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver& d) {
                      d.Enter(false);
                      return d.PressOk();
                  }));
    ASSERT_EQ(1u, Commessa().GetCount());
    const CSerramento before = Commessa().GetSerramento(0);
    Commessa().Modificata = false;

    SelectRow(0);
    wxTEST_DIALOG(Click(ID_BUTTON_MODIFICA), CDriveEntryDialog(wxS("Modifica serramento"), [](CEntryDialogDriver& d) {
                      d.Type(ID_TEXT_NOME, wxS("Cambiato"), false);
                      d.Type(ID_TEXT_LARGHEZZA, wxS("1200"));
                      d.SelectRadio(ID_RADIO_APERTURA, 1);
                      return false; // Annulla
                  }));
    EXPECT_EQ(before, Commessa().GetSerramento(0));
    EXPECT_FALSE(Commessa().Modificata);

    wxTEST_DIALOG(Click(ID_BUTTON_AGGIUNGI),
                  CDriveEntryDialog(wxS("Aggiungi serramento"), [](CEntryDialogDriver&) { return false; }));
    EXPECT_EQ(1u, Commessa().GetCount());
    EXPECT_FALSE(Commessa().Modificata);
}
