#include "entry/Thickness.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A double→int conversion outside the int range is undefined; every result goes through here.
int ClampToInt(double value)
{
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

// The three limits of the hinge system; the sizes are widened to double before any sum so
// that extreme ints cannot overflow. Each divides the load left for the glass by the weight
// of one millimetre of it; the factor 1000000 turns the pane's square millimetres into
// square metres.
double F1(double h, double w, double x)
{
    return (x * 1000000.0 - (h + w) * 3.7 * 1000.0) / (AreaVetro(h, w) * kDensitaVetro);
}

double F2(double h, double w, double x)
{
    return (h * x * 1000000.0 - (h + w) * 3.7 * 1000.0 * w / 2.0) / (AreaVetro(h, w) * kDensitaVetro * w / 2.0);
}

double F3(double h, double w, double x)
{
    return ((h * x - w * 50.0) * 1000000.0 - (h + w) * 2.0 * 1850.0 * w / 2.0) /
           (AreaVetro(h, w) * kDensitaVetro * w / 2.0);
}

} // namespace

int ArrotondaSpessore(double p, double q)
{
    if (!std::isfinite(p))
        return INT_MIN;
    const double tp = std::floor(p);
    const double tq = std::floor(q); // NaN compares false: no extra millimetre
    return ClampToInt(tq > tp ? tp + 1.0 : tp);
}

int SpessoreMassimo(int h, int w, int a, int b, int c)
{
    const double dh = h;
    const double dw = w;
    const int s1 = ArrotondaSpessore(F1(dh, dw, a), F1(dh, dw, a + 1.0));
    const int s2 = ArrotondaSpessore(F2(dh, dw, b), F2(dh, dw, b + 1.0));
    const int s3 = ArrotondaSpessore(F3(dh, dw, c), F3(dh, dw, c + 1.0));
    return std::min({s1, s2, s3});
}
