#pragma once

#include "app/TaskRunner.h"

#include <wx/string.h>

class wxWindow;

// Runs each task on a thread of its own and waits for it. A task that outlasts a blink gets a
// progress window saying `message`: while it moves, the program's windows are redrawn but
// take no input, so nothing the user does can reach the order being replaced. An exception
// of the task comes out of the runner as if the task had run in place.
TaskRunner RunBehindProgress(wxWindow* parent, const wxString& message);
