#pragma once

// The font configuration read on a thread of its own from the start of the process on: the
// first text the main window lays out would otherwise wait for it (a few tens of milliseconds,
// in parallel here with the toolkit's own start). The toolkit then finds it ready.
void ReadFontsAhead();
