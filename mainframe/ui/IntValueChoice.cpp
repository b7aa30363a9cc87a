/*
 * Gives each item of a choice its int through a client object, so the value never depends on the
 * item's position.
 */
#include "mainframe/ui/IntValueChoice.h"

#include "catalogue/ProfileChoices.h"
#include "entry/ClientData.h"
#include "job/Commessa.h"

#include <wx/choice.h>

namespace
{

int ItemValue(const wxChoice* choice, unsigned int item)
{
    const auto* data = dynamic_cast<const ClientDataIntValue*>(choice->GetClientObject(item));
    // An item without this kind of object reads like no selection at all.
    return data ? data->m_id : NessunaScelta;
}

} // namespace

void FillIntValueChoice(wxChoice* choice, const std::vector<ProfileChoiceItem>& items)
{
    choice->Clear();
    // The choice owns these objects and deletes them when it is cleared or destroyed.
    for (const ProfileChoiceItem& item : items)
        choice->Append(item.label, new ClientDataIntValue(item.value));
}

int SelectedIntValue(const wxChoice* choice)
{
    const int selection = choice->GetSelection();
    return selection == wxNOT_FOUND ? NessunaScelta : ItemValue(choice, static_cast<unsigned int>(selection));
}

void SelectIntValue(wxChoice* choice, int value)
{
    for (unsigned int i = 0; i < choice->GetCount(); ++i)
    {
        if (ItemValue(choice, i) == value)
        {
            // SetSelection sends no selection event, so handlers do not run.
            choice->SetSelection(static_cast<int>(i));
            return;
        }
    }
}
