#pragma once

// The largest glass a hinge can carry on a sash of height h and width w (mm), given the
// hinge type's three load figures. A sash side of exactly 100 mm or a width of 0 makes the
// formulas meaningless; the result is then INT_MIN, so no glass fits.
int SpessoreMassimo(int h, int w, int a, int b, int c);

// p is a thickness formula at some load, q the same formula one kilogram higher. The whole
// millimetre below p counts one more when that kilogram would already reach the next one.
// A p that is not a finite number gives INT_MIN; a finite result beyond the int range is
// clamped to it (a huge positive thickness stays "everything fits", never wraps around).
int ArrotondaSpessore(double p, double q);
