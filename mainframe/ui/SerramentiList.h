#pragma once

// The list of window entries: a virtual list that asks the order for each row's texts when
// it draws it, so that an order of any size opens at once and only its rows on screen cost
// anything. The rows that were selected stay selected, and the list stays where it was
// scrolled, when entries are added, changed, deleted or duplicated.

#include <wx/listctrl.h>

#include <functional>
#include <vector>

class CCommessa;

class CSerramentiList : public wxListCtrl
{
public:
    // `commessa` gives the order being shown (it changes when another order is opened).
    CSerramentiList(wxWindow* parent, wxWindowID id, std::function<const CCommessa*()> commessa);

    // Every row again, none selected, scrolled to the top: another order is shown.
    void MostraTutto();
    // The order changed in place: as many rows as it has entries now, `selezione` (row
    // positions in the order as it is now) selected, the scroll position kept.
    void Aggiorna(const std::vector<long>& selezione);

    std::vector<long> RigheSelezionate() const;

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    std::function<const CCommessa*()> m_commessa;
};
