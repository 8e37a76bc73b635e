#pragma once
// Converts a dimension measured on the inside or the outside of an item into the
// dimension on the mean line of the sheet, where patterns are developed.

#include <cstdint>

namespace tessaro {

class CThickCompensator {
public:
    // 0 cones; 1 round items; 2 as 1; 3 widths across two walls (rectangles, ovals);
    // 4 prisms (regular polygons); 5 pyramids.
    std::int16_t Shapetype = 0;
    // 0 the dimension is on the mean line, 1 inside, 2 outside.
    std::int16_t Position = 0;
    double Thickness = 0;

    // The mean-line dimension for the entered dimension d. angle (radians) is used by
    // cones and pyramids, sides by prisms. An unknown shape type or position gives 0;
    // a prism with 0 sides raises DivisionByZero.
    double NewDistance(double d, double angle, std::int16_t sides) const;
};

} // namespace tessaro
