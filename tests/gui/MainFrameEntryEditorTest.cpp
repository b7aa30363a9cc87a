// The window entry editor the program uses by default: the modal window entry dialog, given
// a copy of the entry and read back only on OK.

#include "support/GuiTest.h"
#include "support/WxStringPrint.h"

#include "entry/DatiSerramentoDialog.h"
#include "job/Commessa.h"
#include "mainframe/EntryEditor.h"
#include "mainframe/MainFrameIds.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{

// Plays the user: checks how the dialog was made, types a name and a quantity, and ends it.
class CExpectEntryDialog : public wxExpectModalBase<CDatiSerramentoDialog, CExpectEntryDialog>
{
public:
    CExpectEntryDialog(const wxString& title, int result) : m_title(title), m_result(result) {}

protected:
    int OnInvoked(CDatiSerramentoDialog* dialog) const override
    {
        EXPECT_EQ(ID_DATI_SERRAMENTO_DIALOG, dialog->GetId());
        EXPECT_EQ(m_title, dialog->GetTitle());
        EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
        EXPECT_TRUE(dialog->HasFlag(wxMAXIMIZE_BOX));
        EXPECT_EQ(wxS("Vecchio"), dialog->m_serramento.Nome);

        dialog->TransferDataToWindow();
        auto* nome = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(ID_TEXT_NOME));
        auto* quantita = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(ID_TEXT_QUANTITA));
        EXPECT_NE(nullptr, nome);
        EXPECT_NE(nullptr, quantita);
        if (!nome || !quantita)
            return wxID_CANCEL;
        EXPECT_EQ(wxS("Vecchio"), nome->GetValue());
        EXPECT_EQ(wxS("2"), quantita->GetValue());
        nome->ChangeValue(wxS("Nuovo"));
        quantita->ChangeValue(wxS("6"));
        dialog->TransferDataFromWindow();
        return m_result;
    }
    wxString GetDefaultDescription() const override { return wxS("window entry dialog ") + m_title; }

private:
    wxString m_title;
    int m_result;
};

} // namespace

TEST(MainFrameEntryEditorTest, DialogEditsACopyKeptOnlyOnOk)
{
    auto* parent = new wxFrame(nullptr, wxID_ANY, wxS("parent"));
    const std::unique_ptr<IEntryEditor> editor = CreateDialogEntryEditor();

    CSerramento entry;
    entry.Nome = wxS("Vecchio");
    entry.Quantita = 2;
    entry.TipoCerniera = 3;

    bool confirmed = true;
    wxTEST_DIALOG(confirmed = editor->Edit(parent, wxS("Modifica serramento"), entry),
                  CExpectEntryDialog(wxS("Modifica serramento"), wxID_CANCEL));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(wxS("Vecchio"), entry.Nome);
    EXPECT_EQ(2, entry.Quantita);

    wxTEST_DIALOG(confirmed = editor->Edit(parent, wxS("Aggiungi serramento"), entry),
                  CExpectEntryDialog(wxS("Aggiungi serramento"), wxID_OK));
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(wxS("Nuovo"), entry.Nome);
    EXPECT_EQ(6, entry.Quantita);
    EXPECT_EQ(3, entry.TipoCerniera);

    parent->Destroy();
    PumpEvents();
}
