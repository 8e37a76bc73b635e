// The projection of model points for the preset views.

#include <gtest/gtest.h>

#include <cmath>

#include "DisplayFixture.h"
#include "display/ViewCommands.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {
namespace {

using testing::DisplayOnDevice;
using testing::MakeList;

struct ProjectionCase {
    int preset;
    double x, y;  // the projection of (1, 2, 3)
};

// Projects one point with the view of a preset index.
C3DPoint Project(int preset, const C3DPoint& p) {
    DisplayOnDevice f;
    SetPresetView(static_cast<std::int16_t>(preset), *f.display.ViewList);
    f.UseCurrentView();
    auto out = f.display.ProjectList(*MakeList({p}));
    return out->Item(1);
}

TEST(Projection, PresetViewsMapTheAxesAsSpecified) {
    const ProjectionCase cases[] = {
        {1, -1, 3},  // from the side at azimuth 90: (-x, z)
        {3, 2, 3},   // azimuth 180: (y, z)
        {4, 1, -2},  // from above: the mirror image (x, -y)
        {5, -2, 3},  // azimuth 0: (-y, z)
        {7, 1, 3},   // azimuth 270: (x, z)
    };
    for (const auto& c : cases) {
        C3DPoint q = Project(c.preset, C3DPoint(1, 2, 3, 5));
        EXPECT_NEAR(q.x, c.x, 1e-12) << "view " << c.preset;
        EXPECT_NEAR(q.y, c.y, 1e-12) << "view " << c.preset;
        EXPECT_EQ(q.z, 0) << "view " << c.preset;
        EXPECT_EQ(q.Flag, 5) << "view " << c.preset;
    }
}

TEST(Projection, EveryPresetModelViewIsAnOrthonormalMap) {
    for (int preset = 0; preset <= 8; ++preset) {
        C3DPoint ex = Project(preset, C3DPoint(1, 0, 0));
        C3DPoint ey = Project(preset, C3DPoint(0, 1, 0));
        C3DPoint ez = Project(preset, C3DPoint(0, 0, 1));
        double u[3] = {ex.x, ey.x, ez.x}, v[3] = {ex.y, ey.y, ez.y};
        double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
        double vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
        double uv = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
        EXPECT_NEAR(uu, 1, 1e-12) << "view " << preset;
        EXPECT_NEAR(vv, 1, 1e-12) << "view " << preset;
        EXPECT_NEAR(uv, 0, 1e-12) << "view " << preset;
        // A segment seen square-on keeps its length: the in-plane diagonal of the screen.
        C3DPoint a(0, 0, 0), b(3 * u[0] + 4 * v[0], 3 * u[1] + 4 * v[1], 3 * u[2] + 4 * v[2]);
        C3DPoint pa = Project(preset, a), pb = Project(preset, b);
        EXPECT_NEAR(Distance3D(pa, pb), 5, 1e-12) << "view " << preset;
    }
    // The view from above is the mirror image: screen x and y span the plan with the
    // handedness reversed.
    C3DPoint ex = Project(4, C3DPoint(1, 0, 0));
    C3DPoint ey = Project(4, C3DPoint(0, 1, 0));
    EXPECT_NEAR(ex.x * ey.y - ex.y * ey.x, -1, 1e-12);
}

TEST(Projection, ElevationIsComparedExactlyWithTheProgramsHalfPi) {
    DisplayOnDevice f;
    CViewPoint& v = *f.display.ViewPoint;
    v.FromXY = HALF_PI;
    v.AroundZ = 1.0;  // ignored from straight above
    auto q = f.display.ProjectList(*MakeList({C3DPoint(1, 2, 0), C3DPoint(0, 0, 1)}));
    EXPECT_NEAR(q->Item(1).x, 1, 1e-12);
    EXPECT_NEAR(q->Item(1).y, -2, 1e-12);
    // The height keeps the cosine of the decimal constant, not zero.
    EXPECT_DOUBLE_EQ(q->Item(2).y, std::cos(1.570796326794895));

    // Just short of it the turn by AroundZ + pi/2 applies.
    v.FromXY = DegToRad(89.9999);
    v.AroundZ = 0;
    auto r = f.display.ProjectList(*MakeList({C3DPoint(1, 2, 0)}));
    EXPECT_NEAR(r->Item(1).x, -2, 1e-9);
    EXPECT_NEAR(r->Item(1).y, -1, 1e-5);
}

} // namespace
} // namespace tessaro
