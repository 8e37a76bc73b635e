#pragma once
// The item-class contract: the members every developable item class offers under the
// same names, so the redraw hand-off and the display can drive any item without knowing
// its kind.
//
// - The common settings are plain public data: setting one only stores the value;
//   nothing is checked or rebuilt until ConstructModel or DevelopModel runs.
// - ConstructModel builds the 3-D model from the current members and replaces the
//   surface (or list) that ModelSurface / ModelSurfaceList answer.
// - DevelopModel works from the members alone (a class that needs its model runs its own
//   ConstructModel first) and hands out NEW pattern surfaces on every call: the display
//   turns and moves the surfaces it reads in place, so a surface handed out once must
//   never be reused for a later development.
// - The four surface getters return the class's own objects (shared, not copies). An
//   absent surface is an empty pointer: single-surface classes leave the list members
//   empty, multi-surface classes the single members.
// - JoinType > 0: after developing, the class adds lap tabs to each pattern with
//   AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2) (kernel/LapJoin.h).
// - HalfPattern: the class keeps the first half of its model (HalfSurface) for both the
//   model and the pattern.
//
// Dtype (std::int16_t, the dimensioning variant counted from 0) is not part of the
// contract: each item class that has variants declares its own public `Dtype`, set
// directly by its window and by composite classes.

#include <cstdint>

#include "kernel/Points.h"

namespace tessaro {

class CItem {
public:
    virtual ~CItem() = default;

    // Seam azimuth in radians: the angle at which every round edge list starts.
    double JoinAngle = 0;
    // Number of divisions; a round edge list holds 2*segs+1 points, 2*pi/(2*segs) apart.
    std::int32_t segs = 0;
    // Model and develop only the first half of the item.
    bool HalfPattern = false;
    // Seam join: 0 (or below) no lap tabs, above 0 lap tabs.
    std::int16_t JoinType = 0;
    // Lap widths along List1, across the seam, along List2 (0 or below: none).
    double LapSize0 = 0;
    double LapSize1 = 0;
    double LapSize2 = 0;
    // Item-specific selector (which piece, how pieces are laid out); 0 when unused.
    std::int16_t Miscellaneous = 0;

    // Builds the three-dimensional model from the current members.
    virtual void ConstructModel() = 0;
    // Builds new flat pattern surface(s) (z = 0) from the current members.
    virtual void DevelopModel() = 0;

    virtual SurfPtr ModelSurface() const { return modelSurface_; }
    virtual SurfsPtr ModelSurfaceList() const { return modelSurfaceList_; }
    virtual SurfPtr PatternSurface() const { return patternSurface_; }
    virtual SurfsPtr PatternSurfaceList() const { return patternSurfaceList_; }

protected:
    CItem() = default;
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;

    // A new model surface of the two edge lists; with HalfPattern only its first half
    // (the first (count div 2) + 1 rulings, from the seam).
    SurfPtr NewModelSurface(PointsPtr list1, PointsPtr list2) const;
    // A new pattern surface of the two flat edge lists, with the lap tabs added when
    // JoinType is above 0.
    SurfPtr NewPatternSurface(PointsPtr list1, PointsPtr list2) const;
    // Adds the lap tabs of the common lap members to a pattern (in place of it) when
    // JoinType is above 0; otherwise leaves it as it is.
    void AddLaps(SurfPtr& pattern) const;
    // The room a pattern edge list of n points needs: one point more when AddLaps will
    // add the seam tab (JoinType above 0 and LapSize1 above 0).
    long long PatternListRoom(std::int32_t n) const {
        return static_cast<long long>(n) + (JoinType > 0 && LapSize1 > 0 ? 1 : 0);
    }

    // What the getters answer; the item classes replace these objects when they build.
    SurfPtr modelSurface_;
    SurfsPtr modelSurfaceList_;
    SurfPtr patternSurface_;
    SurfsPtr patternSurfaceList_;
};

} // namespace tessaro
