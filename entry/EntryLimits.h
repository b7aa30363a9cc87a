#pragma once

// The sizes at which the hardware system changes what a sash needs, in millimetres. The
// rules, the interlocks, the hinge table, the parts list and the messages all read them from
// here.

// The sizes the hardware system is made for. The sash width range depends on the hinge type:
// the flush hinges carry a narrower sash (an entry without a hinge type has the wider range).
constexpr int kLarghezzaMin = 360;
constexpr int kLarghezzaMaxSormonto = 1700;
constexpr int kLarghezzaMaxComplanare = 1500;
constexpr int kAltezzaMin = 700;
constexpr int kAltezzaMax = 2700;
constexpr int kSpessoreVetroMin = 4;
constexpr int kSpessoreVetroMax = 50;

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
// Above this sash height the side sash needs its extra article even without the 6-point kit.
constexpr int kAltezzaAffiancataAlta = 1400;
