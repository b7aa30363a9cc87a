#pragma once

// For the start-up benchmark (tools/bench-start.sh): with KM4_FIRST_PAINT_REPORT in the
// environment, once the window has been drawn for the first time the program writes to
// standard output when that was (wall clock, nanoseconds since the epoch) and the processor
// time it had used until then, and closes the window. Without the variable nothing happens.

class wxTopLevelWindow;

void ReportFirstPaintIfAsked(wxTopLevelWindow* window);
