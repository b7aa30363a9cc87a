#pragma once

// What one control of the window entry dialog shows, kept without any window so that the
// rules can run (and be tested) headless; the dialog copies this state into its controls.

#include "entry/ClientData.h"

#include <wx/string.h>

#include <array>
#include <vector>

// A text field. `modified` is the control's own flag: set by the user's edits, cleared
// whenever the program puts a text into the field.
struct CTextModel
{
    wxString value;
    bool modified = false;
    bool enabled = true;
    bool selectAll = false; // the program asks the view to select the whole text once

    void SetByProgram(const wxString& text)
    {
        value = text;
        modified = false;
    }
};

// A radio box of two items laid side by side; it starts on item 0.
struct CRadioModel
{
    static constexpr int kCount = 2;
    int selection = 0;
    bool enabled = true;

    // An index that is not an item leaves the selection alone, as the toolkit does.
    void SetSelection(int index)
    {
        if (index >= 0 && index < kCount)
            selection = index;
    }
};

struct CCheckModel
{
    bool value = false;
    bool enabled = true;
    bool shown = true;
    wxString label;
};

// A choice: its items with their keys, and the selected index (-1 for none).
template <class Data>
struct CChoiceModel
{
    struct Item
    {
        wxString text;
        Data data;
    };

    std::vector<Item> items;
    int selection = -1;
    bool enabled = true;

    void Clear()
    {
        items.clear();
        selection = -1;
    }
    void Append(const wxString& text, const Data& data) { items.push_back({text, data}); }
    int GetCount() const { return static_cast<int>(items.size()); }

    // -1 clears the selection; any other index that is not an item leaves it alone.
    void SetSelection(int index)
    {
        if (index >= -1 && index < GetCount())
            selection = index;
    }
    const Item* Selected() const { return selection >= 0 && selection < GetCount() ? &items[selection] : nullptr; }
    wxString SelectedText() const { return Selected() ? Selected()->text : wxString(); }

    int FindKey(int key) const
    {
        for (int i = 0; i < GetCount(); ++i)
            if (ClientDataKey(items[i].data) == key)
                return i;
        return -1;
    }
    // Selects the item carrying the key; a key that is not there changes nothing.
    bool SelectKey(int key)
    {
        const int index = FindKey(key);
        if (index < 0)
            return false;
        selection = index;
        return true;
    }
    // The selected item's key, or `none` when nothing is selected.
    int SelectedKey(int none) const { return Selected() ? ClientDataKey(Selected()->data) : none; }
};

// One row of the summary list: "Codice", "Finitura", "N.", "Descrizione", "Totale".
enum SummaryColumn { ColCodice, ColFinitura, ColN, ColDescrizione, ColTotale, kSummaryColumns };

struct CSummaryRow
{
    std::array<wxString, kSummaryColumns> cells;
    bool message = false; // a reason the entry cannot be built, shown in red

    bool operator==(const CSummaryRow&) const = default;
};
