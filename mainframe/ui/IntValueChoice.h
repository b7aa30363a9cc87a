#pragma once

#include <vector>

class wxChoice;
struct ProfileChoiceItem;

// A choice whose items each carry one int (ClientDataIntValue): the extruders and profiles.

// Replaces all items; nothing is selected afterwards.
void FillIntValueChoice(wxChoice* choice, const std::vector<ProfileChoiceItem>& items);
// The value of the selected item; -1 when nothing is selected.
int SelectedIntValue(const wxChoice* choice);
// Selects the first item carrying `value`; without one the selection stays as it was.
void SelectIntValue(wxChoice* choice, int value);
