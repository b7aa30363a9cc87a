#pragma once

// The glass of a sash as the hinge system weighs it: the pane is taken 100 mm smaller than
// the sash in each direction, and a square metre of glass weighs 2.5 kg per millimetre of
// thickness. The thickness limits below and the weight the entry dialog shows both use this.
constexpr double kDensitaVetro = 2.5; // kg per square metre and millimetre of thickness
constexpr double kRiduzioneVetro = 100.0; // mm the pane is smaller than the sash, per side

// Area of the pane in square millimetres for a sash of height h and width w (mm).
inline double AreaVetro(double h, double w)
{
    return (h - kRiduzioneVetro) * (w - kRiduzioneVetro);
}

// Weight in kg of a pane `spessore` mm thick in a sash of height h and width w (mm).
inline double PesoVetro(double h, double w, double spessore)
{
    return AreaVetro(h, w) * kDensitaVetro * spessore / 1000000.0;
}

// The largest glass a hinge can carry on a sash of height h and width w (mm), given the
// hinge type's three load figures. A sash side of exactly 100 mm or a width of 0 makes the
// formulas meaningless; the result is then INT_MIN, so no glass fits.
int SpessoreMassimo(int h, int w, int a, int b, int c);

// p is a thickness formula at some load, q the same formula one kilogram higher. The whole
// millimetre below p counts one more when that kilogram would already reach the next one.
// A p that is not a finite number gives INT_MIN; a finite result beyond the int range is
// clamped to it (a huge positive thickness stays "everything fits", never wraps around).
int ArrotondaSpessore(double p, double q);
