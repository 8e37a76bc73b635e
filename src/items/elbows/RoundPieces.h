#pragma once
// The round building blocks as the elbows use them, without the work the elbows would
// throw away: a right cylinder built only as far as the elbow keeps it, or with its
// generators taken from another piece already worked out, and the patterns the blocks
// make of the models the elbow has already built (the blocks' own DevelopModel builds the
// model a second time).
//
// Every point comes out as the block makes it: the same operations in the same order, so
// the same bits. Failures raise as the block's raise.

#include <exception>
#include <vector>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/common/Composite.h"
#include "items/common/PieceMoves.h"
#include "kernel/Points.h"

namespace tessaro::elbow_pieces {

// As many generators as a piece has.
inline constexpr long long kAllGenerators = 0x7fffffffffffffffLL;

// The first `keep` generators (all of them for a larger `keep`) of the model that the
// cylinder's ConstructModel builds, Dtype other than 3 and 5, with its half pattern: a new
// surface of the two edge lists. Raises what the cylinder's build raises. With
// `cosines`, the cosine of each generator's azimuth is kept there.
SurfPtr CylinderGenerators(const CRightCylinder& pipe, long long keep, std::vector<double>* cosines = nullptr);

// As CylinderGenerators for `pipe`, whose generators stand where those of `other` do (the
// same segs, seam, section and half pattern, neither bottom plane turned): they are
// taken from `otherModel`, built by CylinderGenerators for `other` with the `cosines`
// kept, instead of being worked out again. For cylinders that differ there it builds
// `pipe` on its own.
SurfPtr CylinderGeneratorsAt(const CRightCylinder& pipe, const CRightCylinder& other, const CRuleSurf& otherModel,
                             const std::vector<double>& cosines);

// Raises what BuildPiece raises for a piece whose block failed with e.
[[noreturn]] void RaisePieceFailure(const char* piece, const std::exception& e);

// build() for a piece of a composite: a failure raises as BuildPiece does.
template <class Build>
SurfPtr BuildAsPiece(const char* piece, Build build) {
    try {
        return build();
    } catch (const std::exception& e) {
        RaisePieceFailure(piece, e);
    }
}

// The pattern the block (a right cylinder, oval cylinder or cone) makes of the model
// (list1, list2) it has built (its PatternOf), as a piece of an elbow: with laps, the
// edges and tabs the laps moved out or added are checked finite (DevelopPiece checks a
// block's pattern so; the points of a pattern without laps come out checked).
template <class Block>
SurfPtr PiecePattern(const Block& block, const C3DPoints& list1, const C3DPoints& list2) {
    SurfPtr pattern = block.PatternOf(list1, list2);
    if (block.JoinType > 0) RequireFiniteSurface(*pattern);
    return pattern;
}

// PiecePattern(pipe, model1, model2) for a pipe whose generators stand where those of
// `other` do (see CylinderGeneratorsAt) on the same girth: the generators lie where they
// lie in `otherPattern`, the pattern of `other` (without laps), and are not worked out
// again.
SurfPtr CylinderStretchOutAt(const CRightCylinder& pipe, const C3DPoints& model1, const C3DPoints& model2,
                             const CRightCylinder& other, const CRuleSurf& otherPattern);

} // namespace tessaro::elbow_pieces
