#pragma once

// Which of the four window pictures shows a window: a rule of the window entry, kept apart
// from the bitmaps so that the entry model can decide it without a display.
enum class WindowPicture { SingolaR, SingolaL, DoppiaR, DoppiaL };

// Tipologia 0 is the single sash, any other value the double one; Apertura 1 opens to the
// right, any other value to the left.
WindowPicture WindowPictureFor(int tipologia, int apertura);
