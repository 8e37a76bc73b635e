/*
 * Converts an entered dimension to the mean line in two steps: the shape type picks an offset c
 * from the thickness, then the position keeps d, adds c or subtracts c.
 */
#include "kernel/ThickCompensator.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

double CThickCompensator::NewDistance(double d, double angle, std::int16_t sides) const {
    const double T = Thickness;
    double c;
    switch (Shapetype) {
        case 0:
        case 5: c = (T / 2) * std::cos(angle); break;
        case 1:
        case 2: c = T / 2; break;
        case 3: c = T; break;
        case 4: c = Div(T / 2, std::cos(Div(TWO_PI, sides) / 2)); break;
        default: return 0;
    }
    switch (Position) {
        case 0: return d;
        // Example: a round item with T 2 and d 100 measured inside gives c 1 and 101.
        case 1: return Finite(c + d, "thickness compensation");
        case 2: return Finite(d - c, "thickness compensation");
        default: return 0;
    }
}

} // namespace tessaro
