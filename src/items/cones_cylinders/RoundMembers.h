#pragma once
// The dimension members every round item shares, as a window's reading hands them over.

#include <cstdint>
#include <initializer_list>

#include "items/cones_cylinders/RoundItem.h"

namespace tessaro {

// The dimension members every round item shares, as a window's reading hands them over.
struct RoundMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;   // compensated radius
    double CPHeight1 = 0;
    double CPHeight2 = 0;
    double CPAngle1 = 0;  // radians
    double CPAngle2 = 0;
    double CPAngle3 = 0;
    double Offset = 0;
};

// Sets the shared members on the item.
void ApplyRoundMembers(const RoundMembers& m, CRoundItem& item);
// Every value a reading hands over must be a finite number: raises TessaroError naming
// what when a shared member or one of the reading's own (extra) is not.
void RequireFinite(RoundMembers& m, const char* what, std::initializer_list<double*> extra);

} // namespace tessaro
