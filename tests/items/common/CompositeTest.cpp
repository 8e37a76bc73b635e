// The composite rules' helpers: a building block's surface is taken only from the call
// that made it, and turns and moves that overflow raise instead of leaving lists behind.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "items/common/Composite.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;

namespace {

CRightCylinder Pipe() {
    CRightCylinder c;
    c.BaseRad = 50;
    c.CPHeight1 = 100;
    c.segs = 6;
    return c;
}

SurfPtr Strip(double x) {
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(x, 0, 0, 1);
    s->List2->Add(x, 10, 0, 1);
    return s;
}

}  // namespace

TEST(CompositeRules, APieceComesOnlyFromTheCallThatMadeIt) {
    CRightCylinder c = Pipe();
    const SurfPtr first = BuildPiece(c, "pipe");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, c.ModelSurface());
    const SurfPtr second = BuildPiece(c, "pipe");
    EXPECT_NE(second, first);

    // the cylinder traps a failed build and keeps its last surface: the piece raises
    c.segs = 0;
    try {
        BuildPiece(c, "pipe");
        ADD_FAILURE() << "a kept surface was taken";
    } catch (const TessaroError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("The pipe could not be built: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(c.ModelSurface(), second);
    EXPECT_THROW(DevelopPiece(c, "pipe"), TessaroError);

    // a block whose build raises passes the error on
    CRightCone cone;
    cone.segs = 6;
    EXPECT_THROW(BuildPiece(cone, "cone"), TessaroError);

    c.segs = 6;
    const SurfPtr pattern = DevelopPiece(c, "pipe");
    EXPECT_EQ(pattern, c.PatternSurface());
    EXPECT_NE(DevelopPiece(c, "pipe"), pattern);
}

TEST(CompositeRules, TurnsAndMovesThatOverflowRaise) {
    const double big = std::numeric_limits<double>::max() / 2;
    {
        SurfPtr s = Strip(5);
        TurnPiece(*s, 2, C3DPoint(0, 0, 0), HALF_PI);
        EXPECT_NEAR(s->List1->Item(1).z, 5, 1e-12);
        MovePiece(*s, C3DPoint(0, 0, 0), C3DPoint(0, 3, 0));
        EXPECT_EQ(s->List2->Item(1).y, 13);
    }
    {
        SurfPtr s = Strip(big);
        EXPECT_THROW(MovePiece(*s, C3DPoint(0, 0, 0), C3DPoint(big * 1.5, 0, 0)), TessaroError);
        // the kernel's own turn leaves such a list where it was, silently
        SurfPtr plain = Strip(big);
        const PointsPtr kept = plain->List1;
        EXPECT_NO_THROW(plain->Rotate(2, C3DPoint(-big, 0, 0), 0.5));
        EXPECT_EQ(plain->List1, kept);
        SurfPtr t = Strip(big);
        EXPECT_THROW(TurnPiece(*t, 2, C3DPoint(-big, 0, 0), 0.5), TessaroError);
        // one list alike; an absent list is no failure
        SurfPtr u = Strip(big);
        const PointsPtr other = u->List2;
        EXPECT_THROW(TurnPieceList(*u, 1, 2, C3DPoint(-big, 0, 0), 0.5), TessaroError);
        EXPECT_EQ(u->List2, other);
        EXPECT_NO_THROW(TurnPieceList(*u, 3, 2, C3DPoint(-big, 0, 0), 0.5));
        SurfPtr v = Strip(5);
        const PointsPtr untouched = v->List2;
        TurnPieceList(*v, 1, 2, C3DPoint(0, 0, 0), HALF_PI);
        EXPECT_NEAR(v->List1->Item(1).z, 5, 1e-12);
        EXPECT_EQ(v->List2, untouched);
    }
    {
        SurfPtr s = Strip(std::numeric_limits<double>::infinity());
        EXPECT_THROW(RequireFiniteSurface(*s), TessaroError);
    }
}
