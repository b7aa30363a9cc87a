#include "mainframe/ui/EntryEditor.h"

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "entry/ui/DatiSerramentoDialog.h"
#include "graphics/ui/PicturesUi.h"
#include "job/Commessa.h"

#include <wx/weakref.h>

namespace
{

// One dialog for the whole run, hidden between two entries: it opens in a fraction of the time
// a new one takes to build, and starts each time as a new one would. Built ahead, hidden, it
// opens as fast the first time too.
class CDialogEntryEditor : public IEntryEditor
{
public:
    ~CDialogEntryEditor() override { delete m_dialog.get(); }

    bool Edit(wxWindow* parent, const wxString& title, CSerramento& entry) override
    {
        Kolmexa4App& app = GetApp();
        if (m_dialog && m_dialog->GetParent() == parent)
            m_dialog->Riapri(title, app.GetEntryContext());
        else
        {
            delete m_dialog.get();
            m_dialog = new CDatiSerramentoDialog(parent, ID_DATI_SERRAMENTO_DIALOG, title, app.GetEntryContext(),
                                                 app.m_pictures);
        }
        m_dialog->m_serramento = entry;
        const bool confermato = m_dialog->ShowModal() == wxID_OK;
        m_dialog->SalvaLayout();
        if (confermato)
            entry = m_dialog->m_serramento;
        return confermato;
    }

    void Prepara(wxWindow* parent) override
    {
        if (m_dialog && m_dialog->GetParent() == parent)
            return;
        delete m_dialog.get();
        Kolmexa4App& app = GetApp();
        // The four pictures too: a double or right-hand window would otherwise wait for its own
        // at the first opening.
        app.m_pictures.Load();
        m_dialog = new CDatiSerramentoDialog(CDatiSerramentoDialog::InAnticipo(), parent, ID_DATI_SERRAMENTO_DIALOG,
                                             app.GetEntryContext(), app.m_pictures);
    }

private:
    // Gone with its parent, should that go first.
    wxWeakRef<CDatiSerramentoDialog> m_dialog;
};

} // namespace

std::unique_ptr<IEntryEditor> CreateDialogEntryEditor()
{
    return std::make_unique<CDialogEntryEditor>();
}
