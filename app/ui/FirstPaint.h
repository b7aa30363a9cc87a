#pragma once

#include <functional>

class wxTopLevelWindow;

// Runs `action` once, at the first moment after the window has been drawn for the first time
// at which the program waits for the user: the toolkit has nothing left to handle, the window
// is on screen and takes input, and no other window of the program (a dialog, a progress
// window) is shown. Work put here never delays what the user first sees. Nothing runs for a
// window that goes before that moment.
void WhenIdleAfterFirstPaint(wxTopLevelWindow* window, std::function<void()> action);

// For the start-up benchmark (tools/bench-start.sh): with KM4_FIRST_PAINT_REPORT in the
// environment, once the window has been drawn for the first time the program writes to
// standard output when that was (wall clock, nanoseconds since the epoch) and the processor
// time it had used until then, and closes the window. Without the variable nothing happens.
void ReportFirstPaintIfAsked(wxTopLevelWindow* window);
