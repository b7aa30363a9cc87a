#include "mainframe/ui/EntryEditor.h"

#include "app/ui/Kolmexa4App.h"
#include "base/WindowIds.h"
#include "entry/ui/DatiSerramentoDialog.h"
#include "job/Commessa.h"

namespace
{

class CDialogEntryEditor : public IEntryEditor
{
public:
    bool Edit(wxWindow* parent, const wxString& title, CSerramento& entry) override
    {
        Kolmexa4App& app = GetApp();
        CDatiSerramentoDialog dialog(parent, ID_DATI_SERRAMENTO_DIALOG, title, app.GetEntryContext(), app.m_pictures);
        dialog.m_serramento = entry;
        if (dialog.ShowModal() != wxID_OK)
            return false;
        entry = dialog.m_serramento;
        return true;
    }
};

} // namespace

std::unique_ptr<IEntryEditor> CreateDialogEntryEditor()
{
    return std::make_unique<CDialogEntryEditor>();
}
