#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/Points.h"
#include "kernel/Triangulation.h"

namespace triangulation_test {

using namespace tessaro;

namespace {

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Relative comparison of lengths (absolute below 1).
void ExpectSameLength(double flat, double model, double rel, const std::string& what) {
    EXPECT_NEAR(flat, model, rel * std::max(1.0, std::fabs(model))) << what;
}

using PointAt = std::function<C3DPoint(int i, int n)>;

SurfPtr MakeSurface(int n, const PointAt& edge1, const PointAt& edge2) {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 1; i <= n; ++i) {
        s->List1->Add(edge1(i, n));
        s->List2->Add(edge2(i, n));
    }
    return s;
}

// Azimuth of point i of a closed round edge of n points.
double Azimuth(int i, int n) { return (i - 1) * 2 * PI / (n - 1); }

C3DPoint OnCircle(double r, double theta, double z, double cx = 0, double cy = 0) {
    return C3DPoint(cx + r * std::cos(theta), cy + r * std::sin(theta), z);
}

// Point of the rectangle [-w/2, w/2] x [-h/2, h/2] seen from its centre at angle theta.
C3DPoint OnRectangle(double w, double h, double theta, double z) {
    double c = std::cos(theta), s = std::sin(theta);
    double t = std::min(std::fabs(c) > 1e-12 ? (w / 2) / std::fabs(c) : 1e300,
                        std::fabs(s) > 1e-12 ? (h / 2) / std::fabs(s) : 1e300);
    return C3DPoint(t * c, t * s, z);
}

SurfPtr Develop(const SurfPtr& model, PointPtr base = nullptr) {
    CTriangulation t;
    t.ModelSurface = model;
    t.BasePoint = std::move(base);
    t.DevelopSurface();
    return t.Pattern;
}

// The lengths triangulation lays out exactly: every ruling, every List1 edge and the
// diagonal B(i)-A(i+1) of every strip. Pattern index k belongs to model index n + 1 - k.
void ExpectKeepsTrueLengths(const CRuleSurf& model, const CRuleSurf& flat, double rel) {
    const int n = model.List1->Count();
    ASSERT_EQ(flat.List1->Count(), n);
    ASSERT_EQ(flat.List2->Count(), n);
    auto F1 = [&](int i) -> const C3DPoint& { return flat.List1->Item(n + 1 - i); };
    auto F2 = [&](int i) -> const C3DPoint& { return flat.List2->Item(n + 1 - i); };
    const C3DPoints& A = *model.List1;
    const C3DPoints& B = *model.List2;
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(F1(i).z, 0) << i;
        EXPECT_EQ(F2(i).z, 0) << i;
        ExpectSameLength(Dist(F1(i), F2(i)), Dist(A.Item(i), B.Item(i)), rel, "ruling " + std::to_string(i));
        if (i < n) {
            ExpectSameLength(Dist(F1(i), F1(i + 1)), Dist(A.Item(i), A.Item(i + 1)), rel,
                             "edge 1 after " + std::to_string(i));
            ExpectSameLength(Dist(F2(i), F1(i + 1)), Dist(B.Item(i), A.Item(i + 1)), rel,
                             "diagonal after " + std::to_string(i));
        }
    }
}

struct SurfaceCase {
    const char* name;
    int n;
    PointAt edge1, edge2;
};

std::vector<SurfaceCase> SurfaceCases() {
    return {
        {"cone frustum", 49, [](int i, int n) { return OnCircle(50, Azimuth(i, n), 0); },
         [](int i, int n) { return OnCircle(20, Azimuth(i, n), 40); }},
        {"offset rectangle to round", 73, [](int i, int n) { return OnRectangle(120, 80, Azimuth(i, n), 0); },
         [](int i, int n) { return OnCircle(30, Azimuth(i, n), 60, 15, 10); }},
        {"twisted cylinder", 41, [](int i, int n) { return OnCircle(40, Azimuth(i, n), 0); },
         [](int i, int n) { return OnCircle(40, Azimuth(i, n) + 0.6, 50); }},
        {"open helical strip", 61,
         [](int i, int) { double t = (i - 1) * 0.15; return OnCircle(10, t, 8 * t); },
         [](int i, int) { double t = (i - 1) * 0.15; return OnCircle(30, t, 8 * t); }},
        {"fine cone frustum", 2 * 5000 + 1, [](int i, int n) { return OnCircle(300, Azimuth(i, n), 0); },
         [](int i, int n) { return OnCircle(120, Azimuth(i, n), 250); }},
    };
}

}  // namespace

TEST(Triangulation, DevelopedSurfacesKeepTrueLengths) {
    for (const auto& c : SurfaceCases()) {
        SCOPED_TRACE(c.name);
        auto model = MakeSurface(c.n, c.edge1, c.edge2);
        auto flat = Develop(model);
        ExpectKeepsTrueLengths(*model, *flat, 1e-9);
    }
}

TEST(Triangulation, DevelopableSurfaceAlsoKeepsSecondEdge) {
    // A cone frustum's strips are plane, so edge 2 comes out true as well.
    const auto c = SurfaceCases()[0];
    auto model = MakeSurface(c.n, c.edge1, c.edge2);
    auto flat = Develop(model);
    const int n = c.n;
    for (int i = 1; i < n; ++i)
        ExpectSameLength(Dist(flat->List2->Item(n + 1 - i), flat->List2->Item(n - i)),
                         Dist(model->List2->Item(i), model->List2->Item(i + 1)), 1e-9, std::to_string(i));
}

TEST(Triangulation, WholeConeDevelopsIntoSector) {
    // Apex shared by all rulings: the apex stays one point, the feet lie on the arc of
    // the slant height, and each ruling turns by the chord's angle at the apex.
    const double R = 35, H = 80, L = std::hypot(R, H);
    const int segs = 24, n = 2 * segs + 1;
    auto model = MakeSurface(n, [&](int i, int) { return OnCircle(R, Azimuth(i, n), 0); },
                             [&](int, int) { return C3DPoint(0, 0, H); });
    auto flat = Develop(model);
    const C3DPoint apex = flat->List2->Item(1);
    const double chord = 2 * R * std::sin(PI / (2 * segs));
    const double step = 2 * std::asin(chord / (2 * L));
    const double start = PlanAngle(apex, flat->List1->Item(n));  // the base ruling
    for (int k = 1; k <= n; ++k) {
        EXPECT_NEAR(Dist(flat->List2->Item(k), apex), 0, 1e-9) << k;
        EXPECT_NEAR(Dist(flat->List1->Item(k), apex), L, 1e-9 * L) << k;
        const double turned = (n - k) * step;  // anticlockwise about the flat apex
        const C3DPoint expected = PolarPoint(apex, start + turned, L);
        EXPECT_NEAR(flat->List1->Item(k).x, expected.x, 1e-7) << k;
        EXPECT_NEAR(flat->List1->Item(k).y, expected.y, 1e-7) << k;
    }
    // The chord sector approaches the textbook sector angle 2*pi*R/L from below.
    EXPECT_LT((n - 1) * step, 2 * PI * R / L);
    EXPECT_GT((n - 1) * step, 0.999 * 2 * PI * R / L);
}

TEST(Triangulation, FlatModelDevelopsIntoCongruentCopy) {
    struct FlatCase {
        const char* name;
        std::function<C3DPoint(double x, double y)> place;  // maps plane coordinates into 3-D
        double turn;                                        // +1 anticlockwise, -1 clockwise
    };
    const double c = std::cos(0.7), s = std::sin(0.7);
    const std::vector<FlatCase> cases = {
        {"anticlockwise in z = 0", [](double x, double y) { return C3DPoint(x, y, 0); }, 1},
        {"clockwise in z = 0", [](double x, double y) { return C3DPoint(x, y, 0); }, -1},
        {"tilted plane", [&](double x, double y) { return C3DPoint(x * c, y, x * s + 12); }, 1},
    };
    for (const auto& fc : cases) {
        SCOPED_TRACE(fc.name);
        const int n = 9;
        auto at = [&](double r, int i) {
            double t = fc.turn * 0.15 * (i - 1);
            return fc.place(r * std::cos(t), r * std::sin(t));
        };
        auto model = MakeSurface(n, [&](int i, int) { return at(30, i); }, [&](int i, int) { return at(70, i); });
        auto flat = Develop(model);
        // Every distance between any two points is kept.
        std::vector<C3DPoint> m, f;
        for (int i = 1; i <= n; ++i) {
            m.push_back(model->List1->Item(i));
            m.push_back(model->List2->Item(i));
            f.push_back(flat->List1->Item(n + 1 - i));
            f.push_back(flat->List2->Item(n + 1 - i));
        }
        for (size_t a = 0; a < m.size(); ++a)
            for (size_t b = a + 1; b < m.size(); ++b)
                EXPECT_NEAR(Dist(f[a], f[b]), Dist(m[a], m[b]), 1e-9 * 100) << a << "-" << b;
    }
}

TEST(Triangulation, StartsAtBasePointAlongPlusXAndGrowsClockwise) {
    auto model = MakeSurface(13, [](int i, int) { return OnCircle(50, 0.1 * (i - 1), 0); },
                             [](int i, int) { return OnCircle(20, 0.1 * (i - 1), 40); });
    model->List1->Item(1).Flag = 3;
    const double g1 = Dist(model->List1->Item(1), model->List2->Item(1));

    auto base = std::make_shared<C3DPoint>(10, 5, 0, 0);
    auto flat = Develop(model, base);
    const int n = 13;
    EXPECT_DOUBLE_EQ(flat->List1->Item(n).x, 10);
    EXPECT_DOUBLE_EQ(flat->List1->Item(n).y, 5);
    EXPECT_DOUBLE_EQ(flat->List2->Item(n).x, 10 + g1);
    EXPECT_DOUBLE_EQ(flat->List2->Item(n).y, 5);
    EXPECT_LT(flat->List1->Item(1).y, 5);  // the pattern grows towards -y
    // The base point object takes the first foot's flag and keeps its place.
    EXPECT_EQ(base->Flag, 3);
    EXPECT_EQ(base->x, 10);
    EXPECT_EQ(base->y, 5);

    // Without a base point the development starts at the origin.
    auto fromOrigin = Develop(model);
    EXPECT_EQ(fromOrigin->List1->Item(n).x, 0);
    EXPECT_EQ(fromOrigin->List1->Item(n).y, 0);
    EXPECT_DOUBLE_EQ(fromOrigin->List2->Item(n).x, g1);
    for (int k = 1; k <= n; ++k) {
        EXPECT_NEAR(fromOrigin->List1->Item(k).x + 10, flat->List1->Item(k).x, 1e-9);
        EXPECT_NEAR(fromOrigin->List1->Item(k).y + 5, flat->List1->Item(k).y, 1e-9);
    }
}

TEST(Triangulation, SingleRulingLiesAlongPlusX) {
    auto model = MakeSurface(1, [](int, int) { return C3DPoint(1, 2, 3); }, [](int, int) { return C3DPoint(4, 6, 15); });
    auto flat = Develop(model, std::make_shared<C3DPoint>(-2, 7, 0));
    ASSERT_EQ(flat->List1->Count(), 1);
    EXPECT_DOUBLE_EQ(flat->List1->Item(1).x, -2);
    EXPECT_DOUBLE_EQ(flat->List1->Item(1).y, 7);
    EXPECT_DOUBLE_EQ(flat->List2->Item(1).x, -2 + 13);  // |(3, 4, 12)| = 13
    EXPECT_DOUBLE_EQ(flat->List2->Item(1).y, 7);
}

TEST(Triangulation, ZeroLengthRulingIsAPointAndKeepsTheDirection) {
    // Ruling 2 has both ends at (1, 0, 0). The step before it finds its flat ends equal
    // (direction 0); from it the next ruling takes the direction from A'flat to B'flat,
    // both laid along that direction: the same direction when |A B'| > |A A'|, the
    // opposite one when shorter.
    struct ZeroCase {
        const char* name;
        C3DPoint b3;
        double direction3;
    };
    const std::vector<ZeroCase> cases = {
        {"far end beyond the next foot", C3DPoint(2, 1, 0), 0},
        {"far end short of the next foot", C3DPoint(1.5, 0.1, 0), PI},
    };
    for (const auto& zc : cases) {
        SCOPED_TRACE(zc.name);
        auto model = NewSurf();
        model->List1 = NewPoints();
        model->List2 = NewPoints();
        model->List1->Add(0, 0, 0);
        model->List2->Add(0, 1, 0);
        model->List1->Add(1, 0, 0);
        model->List2->Add(1, 0, 0);
        model->List1->Add(2, 0, 0);
        model->List2->Add(zc.b3);
        auto flat = Develop(model);
        // Reversed: index 2 is still the zero ruling, index 1 the model's third ruling.
        EXPECT_NEAR(flat->List1->Item(2).x, 0, 1e-12);
        EXPECT_NEAR(flat->List1->Item(2).y, -1, 1e-12);
        EXPECT_NEAR(Dist(flat->List1->Item(2), flat->List2->Item(2)), 0, 1e-12);
        const C3DPoint foot3 = flat->List1->Item(1);
        EXPECT_NEAR(foot3.x, 1, 1e-12);
        EXPECT_NEAR(foot3.y, -1, 1e-12);
        const double g3 = Dist(model->List1->Item(3), zc.b3);
        EXPECT_NEAR(flat->List2->Item(1).x, foot3.x + g3 * std::cos(zc.direction3), 1e-12);
        EXPECT_NEAR(flat->List2->Item(1).y, foot3.y + g3 * std::sin(zc.direction3), 1e-12);
    }
}

TEST(Triangulation, FlagsFollowTheirPointsToTheReversedIndex) {
    const int n = 11;
    auto model = MakeSurface(n, [](int i, int n) { return OnCircle(50, Azimuth(i, n), 0); },
                             [](int i, int n) { return OnCircle(25, Azimuth(i, n), 30); });
    for (int i = 1; i <= n; ++i) {
        model->List1->Item(i).Flag = static_cast<std::int16_t>(i % 2 == 1 ? 1 : 0);
        model->List2->Item(i).Flag = static_cast<std::int16_t>(i == 4 ? 5 : (i == 7 ? 8 : 0));
    }
    model->List1->Item(6).Flag = 4;
    auto flat = Develop(model);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(flat->List1->Item(n + 1 - i).Flag, model->List1->Item(i).Flag) << i;
        EXPECT_EQ(flat->List2->Item(n + 1 - i).Flag, model->List2->Item(i).Flag) << i;
    }
}

TEST(Triangulation, NewPatternEachCallModelUntouched) {
    auto model = MakeSurface(9, [](int i, int n) { return OnCircle(50, Azimuth(i, n), 0); },
                             [](int i, int n) { return OnCircle(25, Azimuth(i, n) + 0.3, 30); });
    auto copy = MakeSurface(9, [&](int i, int) { return model->List1->Item(i); },
                            [&](int i, int) { return model->List2->Item(i); });
    CTriangulation t;
    t.ModelSurface = model;
    t.DevelopSurface();
    auto first = t.Pattern;
    const C3DPoint firstEnd = first->List2->Item(1);
    t.DevelopSurface();
    EXPECT_NE(t.Pattern, first);
    EXPECT_NE(t.Pattern->List1, first->List1);
    EXPECT_EQ(first->List2->Item(1).x, firstEnd.x);  // the earlier pattern stays as it was
    EXPECT_EQ(t.Pattern->List3, nullptr);
    EXPECT_EQ(t.Pattern->LapList1, nullptr);
    EXPECT_EQ(t.Pattern->RefPoint, nullptr);
    EXPECT_FALSE(t.Pattern->RefPointDisplay);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(model->List1->Item(i).x, copy->List1->Item(i).x);
        EXPECT_EQ(model->List2->Item(i).z, copy->List2->Item(i).z);
    }
}

TEST(Triangulation, BadModelsRaise) {
    CTriangulation t;
    EXPECT_THROW(t.DevelopSurface(), TessaroError);  // no model

    t.ModelSurface = NewSurf();
    t.ModelSurface->List1 = NewPoints();
    EXPECT_THROW(t.DevelopSurface(), TessaroError);  // no List2

    t.ModelSurface = MakeSurface(4, [](int i, int) { return C3DPoint(i, 0, 0); },
                                 [](int i, int) { return C3DPoint(i, 5, 1); });
    t.ModelSurface->List2->Remove(4);
    EXPECT_THROW(t.DevelopSurface(), TessaroError);  // List2 shorter than List1
    EXPECT_EQ(t.Pattern, nullptr);

    // More rulings than a 16-bit count holds.
    t.ModelSurface = MakeSurface(32768, [](int i, int) { return C3DPoint(i, 0, 0); },
                                 [](int i, int) { return C3DPoint(i, 5, 1); });
    EXPECT_THROW(t.DevelopSurface(), TessaroError);
}

// A List2 shorter than List1 raises InvalidIndex at the first ruling that reads past its
// end. Pattern stays as it was; the base point has taken List1 point 1's flag when a
// ruling was laid out before. The same whether the lists keep their points one after
// another or through an index.
TEST(Triangulation, AShortList2RaisesWhereItsRulingsEnd) {
    const struct {
        int n1, n2;
        bool flagTaken;
    } cases[] = {{4, 1, false}, {4, 2, true}, {4, 3, true}, {2, 1, false}};
    for (const auto& c : cases) {
        for (bool indexed : {false, true}) {
            auto model = NewSurf();
            model->List1 = NewPoints();
            model->List2 = NewPoints();
            if (indexed) {
                model->List1->Reserve(1);
                model->List2->Reserve(1);
            }
            for (int i = 1; i <= c.n1; ++i) model->List1->Add(i, 0, 0, static_cast<std::int16_t>(i == 1 ? 3 : 0));
            for (int i = 1; i <= c.n2; ++i) model->List2->Add(i, 5, 1);
            ASSERT_EQ(model->List2->Consecutive() == nullptr, indexed && c.n2 > 1);
            CTriangulation t;
            t.ModelSurface = model;
            t.BasePoint = std::make_shared<C3DPoint>(10, 5, 0);
            try {
                t.DevelopSurface();
                ADD_FAILURE() << c.n1 << "/" << c.n2 << ": no error";
            } catch (const TessaroError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::InvalidIndex) << c.n1 << "/" << c.n2;
            }
            EXPECT_EQ(t.Pattern, nullptr);
            EXPECT_EQ(t.BasePoint->Flag, c.flagTaken ? 3 : 0) << c.n1 << "/" << c.n2;
            EXPECT_EQ(t.BasePoint->x, 10);
        }
    }
}

TEST(Triangulation, DevelopsTheSameWhateverTheListLayout) {
    auto model = MakeSurface(
        40, [](int i, int n) { return C3DPoint(std::cos(i * TWO_PI / n) * 3, std::sin(i * TWO_PI / n) * 2, 0, static_cast<std::int16_t>(i % 2)); },
        [](int i, int n) { return C3DPoint(std::cos(i * TWO_PI / n) + 0.5, std::sin(i * TWO_PI / n) * 1.5, 4, static_cast<std::int16_t>(i % 3)); });
    // The same points, reserved at once (one after another) and added one by one past a
    // small reservation (through an index).
    auto consecutive = NewSurf(), indexed = NewSurf();
    for (auto [from, one, other] : {std::tuple{model->List1, &consecutive->List1, &indexed->List1},
                                    std::tuple{model->List2, &consecutive->List2, &indexed->List2}}) {
        *one = NewPoints();
        *other = NewPoints();
        (*one)->Reserve(from->Count());
        (*other)->Reserve(1);
        for (const C3DPoint& p : *from) {
            (*one)->Add(p);
            (*other)->Add(p);
        }
        ASSERT_NE((*one)->Consecutive(), nullptr);
        ASSERT_EQ((*other)->Consecutive(), nullptr);
    }
    CTriangulation a, b;
    a.ModelSurface = consecutive;
    b.ModelSurface = indexed;
    a.BasePoint = std::make_shared<C3DPoint>(1, 2, 3);
    b.BasePoint = std::make_shared<C3DPoint>(1, 2, 3);
    a.DevelopSurface();
    b.DevelopSurface();
    for (auto [x, y] : {std::pair{a.Pattern->List1, b.Pattern->List1}, std::pair{a.Pattern->List2, b.Pattern->List2}}) {
        ASSERT_EQ(x->Count(), y->Count());
        for (std::int32_t i = 1; i <= x->Count(); ++i) {
            EXPECT_EQ(std::memcmp(&x->Item(i), &y->Item(i), 3 * sizeof(double)), 0) << "point " << i;
            EXPECT_EQ(x->Item(i).Flag, y->Item(i).Flag) << "point " << i;
        }
    }
}

}  // namespace triangulation_test
