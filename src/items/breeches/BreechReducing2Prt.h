#pragma once
// A reducing breech of two pieces, A and B, that meet on the plane x = 0. Each piece is a
// ruled surface between a small top circle (the branch outlet) and the pipe circle of
// radius PipeRad in z = 0 about the origin; piece A leans towards +x, piece B towards -x,
// and the generators of each piece that run past the plane are cut back onto it.
//
// The pieces are built directly from points and surfaces, not from the round building
// blocks. Piece A's circles start at JoinAngle + pi, piece B's at JoinAngle; a top circle
// is tilted about the line through its centre parallel to y by its ConeFaceAngle (minus
// the centre-line angle: square to the centre line; 0: parallel to the pipe circle).
// Model: pieces A and B. Pattern: piece A, developed by triangulation (the pieces are
// symmetrical when the window builds them).
//
// Pipe points moved onto the plane carry i mod 2 (i their number), and every pipe point on
// the plane has 4 added (4 or 5). A segs below 1, or more points than a 16-bit count,
// raises TessaroError, and so does a generator to be cut that runs parallel to the plane;
// the lists of the previous run stay then.
//
// Every ConstructModel (also the one each DevelopModel runs) hands out new surfaces and
// lists. Once a construction comes from the same dimensions as the one before, its points
// are kept, and the following constructions from those dimensions copy them instead of
// working them out again.

#include <cstdint>
#include <memory>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CBreechReducing2Prt : public CItem {
public:
    // y of both top-circle centres.
    double Offset = 0;
    // Distances from the origin to the centres of the top circles.
    double ConeLengthA = 0;
    double ConeLengthB = 0;
    // Radius of the pipe circle (mean line).
    double PipeRad = 0;
    // Tilts of the top circles about the lines through their centres parallel to y
    // (radians; a positive angle turns +x towards +z).
    double ConeFaceAngleA = 0;
    double ConeFaceAngleB = 0;
    // Angles of the centre lines (origin to top centre) from +z, positive towards +x.
    double CLAngleA = 0;
    double CLAngleB = 0;
    // Stored only.
    std::int16_t Dtype = 0;
    // Radii of the top circles (mean line).
    double ConeRadA = 0;
    double ConeRadB = 0;

    // ModelSurfaceList: piece A, then piece B.
    void ConstructModel() override;
    // Builds the model anew; PatternSurfaceList: piece A developed (with its laps).
    void DevelopModel() override;

    // The centre of the top circle of a piece at a centre-line angle and distance.
    static C3DPoint TopCentre(double coneLength, double clAngle, double offset);

private:
    // What a construction is made from: the members ConstructModel reads.
    struct Dimensions {
        double coneLengthA, coneLengthB, clAngleA, clAngleB, offset, coneRadA, coneRadB, pipeRad, faceAngleA,
            faceAngleB, joinAngle;
        std::int32_t segs;
        bool halfPattern;
        bool operator==(const Dimensions& o) const;
    };
    // What the last construction was built from, and, once those dimensions have come twice
    // running, copies of its pieces. The kept pieces are never handed out: a construction
    // from the same dimensions hands out new surfaces and lists copied from them (the next
    // development, a model view) instead of working every point out anew. A construction
    // from new dimensions keeps no points, so a single construction copies nothing.
    struct Kept {
        Dimensions dimensions;
        SurfPtr pieceA, pieceB;
    };
    Dimensions CurrentDimensions() const;

    // One piece; pieceA chooses the start of its circles and the side that is cut.
    SurfPtr BuildPiece(bool pieceA, double coneLength, double clAngle, double coneRad, double faceAngle) const;

    std::shared_ptr<const Kept> kept_;
};

} // namespace tessaro
