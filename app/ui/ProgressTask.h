#pragma once

#include "job/JobFileReader.h"

#include <wx/string.h>

#include <functional>

class wxWindow;

// Runs `task` on a thread of its own and waits for it. A task that outlasts a blink gets a
// progress window saying `message`: while it moves, the program's windows are redrawn but
// take no input, so nothing the user does can reach what the task is working on. An
// exception of the task comes out of this call as if the task had run in place. The task
// must tell the user nothing itself.
void RunBehindProgress(wxWindow* parent, const wxString& message, const std::function<void()>& task);

// `read` run behind the progress window that says an order is being opened.
JobFileSource ReadBehindProgress(wxWindow* parent, JobFileSource read);
