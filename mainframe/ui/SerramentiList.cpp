#include "mainframe/ui/SerramentiList.h"

#include "base/NumberFormat.h"
#include "job/Commessa.h"

CSerramentiList::CSerramentiList(wxWindow* parent, wxWindowID id, std::function<const CCommessa*()> commessa)
    : wxListCtrl(parent, id, wxDefaultPosition, wxSize(100, 100), wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_SORT_HEADER),
      m_commessa(std::move(commessa))
{
}

wxString CSerramentiList::OnGetItemText(long item, long column) const
{
    const CCommessa* commessa = m_commessa();
    // The list may be drawn before it learns that the order shrank.
    if (!commessa || item < 0 || static_cast<size_t>(item) >= commessa->GetCount())
        return wxString();
    const CSerramento& serramento = commessa->GetSerramento(static_cast<size_t>(item));
    return column == 0 ? serramento.Nome.Get() : IntToString(serramento.Quantita);
}

void CSerramentiList::MostraTutto()
{
    Aggiorna({});
    if (GetItemCount() > 0)
        EnsureVisible(0);
}

void CSerramentiList::Aggiorna(const std::vector<long>& selezione)
{
    const CCommessa* commessa = m_commessa();
    const long count = commessa ? static_cast<long>(commessa->GetCount()) : 0;
    // Cleared first: the list keeps selected positions, not entries.
    if (GetItemCount() > 0)
        SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    SetItemCount(count);
    for (const long row : selezione)
        if (row >= 0 && row < count)
            SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Refresh();
}

std::vector<long> CSerramentiList::RigheSelezionate() const
{
    std::vector<long> rows;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}
