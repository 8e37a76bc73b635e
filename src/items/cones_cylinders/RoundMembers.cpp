/*
 * Copies a reading's shared round members onto an item and makes every value a reading hands over
 * finite.
 */
#include "items/cones_cylinders/RoundMembers.h"

#include "kernel/Checked.h"

namespace tessaro {

void ApplyRoundMembers(const RoundMembers& m, CRoundItem& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.CPHeight1 = m.CPHeight1;
    item.CPHeight2 = m.CPHeight2;
    item.CPAngle1 = m.CPAngle1;
    item.CPAngle2 = m.CPAngle2;
    item.CPAngle3 = m.CPAngle3;
    item.Offset = m.Offset;
}

// Shared members are rewritten first, then the extras in the order given; the first non-finite
// value raises, with those before it already rewritten.
void RequireFinite(RoundMembers& m, const char* what, std::initializer_list<double*> extra) {
    for (double* v : {&m.BaseRad, &m.CPHeight1, &m.CPHeight2, &m.CPAngle1, &m.CPAngle2, &m.CPAngle3, &m.Offset}) {
        *v = Finite(*v, what);
    }
    for (double* v : extra) *v = Finite(*v, what);
}

} // namespace tessaro
