#pragma once

// The sizes at which the hardware system changes what a sash needs, in millimetres. The
// rules, the interlocks and the messages all read them from here.

// Above this sash width only the horizontal pivot carries the sash.
constexpr int kLarghezzaFulcroOrizzontale = 1400;
// Above this sash height the 6-point kit is compulsory.
constexpr int kAltezzaKit6Obbligatorio = 1400;
// Above this sash width the 8-point kit is compulsory; below the minimum it does not fit.
constexpr int kLarghezzaKit8Obbligatorio = 1400;
constexpr int kLarghezzaMinKit8 = 510;
// The sash width a double window with "Paletto + nasello" can be built with.
constexpr int kLarghezzaMinPalettoNasello = 430;
constexpr int kLarghezzaMaxPalettoNasello = 849;
