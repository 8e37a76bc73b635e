#pragma once
// Copies for the breeches that keep their last construction: a construction from the same
// dimensions hands out new lists holding the kept points, never the kept lists themselves.

#include <bit>
#include <cstdint>
#include <memory>

#include "kernel/Points.h"

namespace tessaro::breeches {

// A new list holding copies of the points of l (absent stays absent).
inline PointsPtr CopyOfPoints(const PointsPtr& l) {
    if (!l) return nullptr;
    auto out = NewPoints();
    if (C3DPoint* q = out->AddPoints(l->Count()))
        for (const C3DPoint& p : *l) *q++ = p;
    return out;
}

// A new surface with copies of every list and of the reference point of s.
inline SurfPtr CopyOfSurface(const CRuleSurf& s) {
    SurfPtr c = NewSurf();
    c->List1 = CopyOfPoints(s.List1);
    c->List2 = CopyOfPoints(s.List2);
    c->List3 = CopyOfPoints(s.List3);
    c->LapList1 = CopyOfPoints(s.LapList1);
    c->LapList2 = CopyOfPoints(s.LapList2);
    c->DimensionList = s.DimensionList;
    if (s.RefPoint) c->RefPoint = std::make_shared<C3DPoint>(*s.RefPoint);
    c->RefPointDisplay = s.RefPointDisplay;
    return c;
}

// Two dimensions that are the same to the bit (so 0 and -0 differ).
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace tessaro::breeches
