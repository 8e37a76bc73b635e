// Every item class checks the counts it takes where its model or development starts: fold
// lines below 1, sides outside 3..32766 or fewer than two pieces of a bend raise the
// program's one error type with the text the program shows for that count, before any room
// is made for points or any point is indexed; fold lines past what an item's 16-bit point
// counters hold raise it too. (The windows keep such counts out; a parameter file or a
// caller of the class does not.)

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "items/bends/Bends.h"
#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "items/bends/SegBendParallelOval.h"
#include "items/bends/SegBendTapered.h"
#include "items/breeches/Breech.h"
#include "items/breeches/BreechReducing.h"
#include "items/cones_branches/Branch.h"
#include "items/cones_branches/OffsetCone.h"
#include "items/cones_branches/PipeToCone.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/elbows/Elbow.h"
#include "items/elbows/ElbowOval.h"
#include "items/elbows/ElbowPipeToCone.h"
#include "items/elbows/ElbowReducing.h"
#include "items/elbows/TavlinMitre.h"
#include "items/misc/Auger.h"
#include "items/misc/Baffle.h"
#include "items/rect_round/Prism.h"
#include "items/rect_round/Pyramid.h"
#include "items/rect_round/RoundToRound.h"
#include "items/transitions/Transition.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Points.h"
#include "settings/Messages.h"

namespace tessaro {
namespace item_counts_test {
namespace {

// An item class with dimensions it builds from, 12 fold lines.
struct Maker {
    // The key that BadCounts and the parameterised test match on; the names "Pyramid" and "Prism"
    // also pick the sides cases in place of the fold-line cases.
    const char* name;
    // Builds a fresh item on each call, so each operation in each case starts from untouched
    // dimensions and not from the item a previous call changed.
    std::function<std::unique_ptr<CItem>()> make;
    // A bend: its pieces set through BendSegments, which holds them less one or as they are.
    std::function<void(CItem&, long long)> setPieces;
    bool develops = true;  // false: a model only, DevelopModel makes nothing
};

// Sets segs to 12 before the item's own setter runs, then leaves setPieces null; develops keeps
// its default of true because the braced list stops before it.
template <class T, class F>
Maker Make(const char* name, F set) {
    return {name,
            [set] {
                auto item = std::make_unique<T>();
                item->segs = 12;
                set(*item);
                return std::unique_ptr<CItem>(std::move(item));
            },
            nullptr};
}

// Wraps Make and adds a setPieces that stores the requested piece count less lessBy in
// BendSegments.
template <class T, class F>
Maker MakeBend(const char* name, F set, int lessBy) {
    Maker m = Make<T>(name, set);
    m.setPieces = [lessBy](CItem& item, long long pieces) {
        // With lessBy 1, pieces 1 becomes BendSegments 0 and pieces -100 becomes -101; with lessBy
        // 0 the count is stored as given. Every value the table uses fits in 16 bits.
        static_cast<T&>(item).BendSegments = static_cast<std::int16_t>(pieces - lessBy);
    };
    return m;
}

// An item modelled without a pattern.
Maker ModelOnly(Maker m) {
    // With develops false, the parameterised test runs only ConstructModel for this item.
    m.develops = false;
    return m;
}

// Builds a new vector on each call. Each entry's dimensions are meant to pass both operations,
// which EveryItemBuildsFromItsDimensions checks, so a later failure belongs to the count alone.
std::vector<Maker> Items() {
    std::vector<Maker> items = {
        Make<CRightCone>("RightCone", [](CRightCone& c) {
            c.BaseRad = 300;
            c.ConeAngle = 0.32;
            c.CPHeight1 = 600;
            c.CPHeight2 = 50;
        }),
        Make<CRightCylinder>("RightCylinder", [](CRightCylinder& c) {
            c.BaseRad = 50;
            c.CPHeight1 = 200;
        }),
        Make<CRightCylinderOval>("RightCylinderOval", [](CRightCylinderOval& c) {
            c.BaseRad = 40;
            c.OvalCenterDistance = 100;
            c.CPHeight1 = 300;
        }),
        Make<CTransition>("Transition", [](CTransition& t) {
            t.BaseLengthX = 400;
            t.BaseLengthY = 250;
            t.TopLengthX = 180;
            t.TopLengthY = 120;
            t.TopRad1 = 90;
            t.TopRad2 = 60;
            t.Height = 300;
        }),
        Make<CPyramid>("Pyramid", [](CPyramid& p) {
            p.NoOfSides = 6;
            p.BaseRad = 300;
            p.ApexHeight = 600;
            p.CPHeight = 300;
        }),
        Make<CPrism>("Prism", [](CPrism& p) {
            p.NoOfSides = 6;
            p.BaseRad = 200;
            p.CPHeight1 = 500;
        }),
        Make<CRoundToRound>("RoundToRound", [](CRoundToRound& c) {
            c.BaseRad = 300;
            c.TopRad = 120;
            c.Height = 400;
        }),
        MakeBend<CSegBendParallel>("SegBendParallel", [](CSegBendParallel& b) {
            b.BaseRad = 150;
            b.BendRadius = 450;
            b.BendAngle = HALF_PI;
            b.BendSegments = 4;
            b.Length1 = 100;
            b.Length2 = 100;
            b.Miscellaneous = 1;
        }, 1),
        MakeBend<CSegBendParallelOval>("SegBendParallelOval", [](CSegBendParallelOval& b) {
            b.BaseRad = 150;
            b.OvalCenterDistance = 200;
            b.BendRadius = 450;
            b.BendAngle = HALF_PI;
            b.BendSegments = 4;
            b.Length1 = 100;
            b.Length2 = 100;
            b.Miscellaneous = 1;
        }, 1),
        MakeBend<CSegBendTapered>("SegBendTapered", [](CSegBendTapered& b) {
            b.BigRad = 100;
            b.SmallRad = 60;
            b.BendRadius = 300;
            b.BendAngle = HALF_PI;
            b.BendSegments = 5;
        }, 0),
        Make<CPipeToBend>("PipeToBend", [](CPipeToBend& p) {
            p.PipeRadius = 50;
            p.BendRadius = 60;
            p.BendCLRadius = 200;
            p.PipeCLHeight = 150;
            p.PipeLength = 400;
        }),
        Make<COffsetCone>("OffsetCone", [](COffsetCone& c) {
            c.ApexPt = std::make_shared<const C3DPoint>(250, -80, 900);
            c.BaseRad = 300;
            c.CPHeight = 500;
        }),
        Make<CElbow>("Elbow", [](CElbow& e) {
            e.BaseRad = 150;
            e.Length1 = 400;
            e.Length2 = 350;
            // -(PI - 70 * PI / 180) is -110 degrees, about -1.92 radians.
            e.BendAngle = -(PI - 70 * PI / 180);
        }),
        Make<CElbowPipeToCone>("ElbowPipeToCone", [](CElbowPipeToCone& e) {
            e.Category = "Cone to Pipe Elbow";
            e.ConeRad = 200;
            e.PipeRad = 120;
            e.Length1 = 300;
            e.Length2 = 350;
            e.PipeAngle = 110 * PI / 180;
            e.Miscellaneous = 1;
        }),
        Make<CTavlinMitre>("TavlinMitre", [](CTavlinMitre& t) {
            t.BaseRad = 60;
            t.Length1 = 300;
            t.Length2 = 200;
            t.Offset = 180;
            t.OffsetLength = 250;
        }),
        Make<CElbowOval>("ElbowOval", [](CElbowOval& e) {
            e.BaseRad = 100;
            e.OvalCenterDistance = 300;
            e.Length1 = 450;
            e.Length2 = 380;
            e.BendAngle = 110 * PI / 180;
        }),
        Make<CElbowReducing>("ElbowReducing", [](CElbowReducing& e) {
            e.BigRad = 100;
            e.SmallRad = 50;
            e.Length1 = 200;
            e.Length2 = 100;
            e.BendAngle = -HALF_PI;
        }),
        Make<CBranch>("Branch", [](CBranch& b) {
            // The chained assignments give the branch and trunk the same radius at each end: 75 at
            // A and 200 at B.
            b.BranchRadiusPipeA = b.TrunkRadiusPipeA = 75;
            b.BranchRadiusPipeB = b.TrunkRadiusPipeB = 200;
            b.Offset = 60;
            b.AxialAngle = PI / 3;
            b.LengthPipeA = 500;
            b.LengthToIP = 700;
            b.LengthPipeB = 1500;
            b.Miscellaneous = 1;
        }),
        Make<CPipeToCone>("PipeToCone", [](CPipeToCone& p) {
            p.BaseRad = 500;
            p.ConeAngle = 0.46;
            p.CPHeight1 = 600;
            p.PipeRad = 100;
            p.PipeLength = 800;
            p.CenterDistance = 300;
            p.Offset = 60;
            p.Miscellaneous = 1;
        }),
        Make<CAuger>("Auger", [](CAuger& a) {
            a.OutsideDia1 = a.OutsideDia2 = 400;
            a.InsideDia1 = a.InsideDia2 = 200;
            a.Pitch = 250;
            a.Length = 625;
        }),
        Make<CBaffle>("Baffle", [](CBaffle& b) {
            b.BaseRad = 50;
            b.CPAngle1 = -1;
            b.LengthX = 300;
            b.LengthY = 200;
            b.CenterDistanceX = 150;
            b.CenterDistanceY = 100;
        }),
        Make<CBreech>("Breech", [](CBreech& b) {
            b.Dtype = 2;
            b.BaseRad = 50;
            b.PipeLength1 = 200;
            b.PipeAngle1 = b.PipeAngle2 = b.PipeAngle3 = PI / 2;
            b.PipeAngle4 = PI / 6;
            b.Miscellaneous = 1;
        }),
        Make<CBreechReducing>("BreechReducing", [](CBreechReducing& b) {
            b.PipeRad = 100;
            b.ConeRadA = 60;
            b.ConeRadB = 40;
            b.ConeLengthA = 350;
            b.ConeLengthB = 280;
            b.CLAngleA = PI / 9;
            b.CLAngleB = PI / 4;
            b.PipeLength = 250;
            b.Miscellaneous = 1;
        }),
        ModelOnly(Make<CBends>("Bends", [](CBends& b) {
            // A fresh list of six points forms the path the plate follows; this is the only item
            // whose dimensions include a point list.
            b.PointsList = NewPoints();
            for (const auto& p : {C3DPoint(0, 0, 0), C3DPoint(300, 0, 30), C3DPoint(300, -200, 20),
                                  C3DPoint(500, -200, 10), C3DPoint(500, 100, 40), C3DPoint(800, 100, 0)})
                b.PointsList->Add(p);
            b.PlateWidth = 50;
        })),
    };
    return items;
}

// What the operation raises: the program's error type's text, or "" when nothing is raised.
// Any other exception goes to the test.
std::string Raised(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const TessaroError& e) {
        return e.what();
    }
    return "";
}

// The expected text for fold-line counts of 0 or below. It is matched as a substring, not as the
// whole message.
const std::string kFoldLines = "The number of fold lines must be between 1 and 16380";

struct BadCount {
    std::string item;
    std::string count;
    long long value;
    // Compared with find, so a composite item's message, which has its piece's name in front,
    // still matches.
    std::string rule;  // the text of the failure (a composite item names its piece before it)
};

// With 24 items, the 22 that are not polygons get 4 fold-line cases each, the 3 bends get 3 piece
// cases each, and Pyramid and Prism get 5 side cases each: 107 cases in all.
std::vector<BadCount> BadCounts() {
    std::vector<BadCount> out;
    for (const Maker& m : Items()) {
        const std::string name = m.name;
        if (name != "Pyramid" && name != "Prism") {
            // Each of these values is at or below 0, so each one falls below the lower bound of 1
            // in the fold-line message.
            for (long long segs : {-100LL, -1LL, 0LL}) out.push_back({name, "fold lines", segs, kFoldLines});
            // past what its 16-bit point counters hold
            out.push_back({name, "fold lines", 2147483647LL, "Overflow"});
        }
        // Of the piece counts, 1 is still below the two-piece minimum, so it fails alongside 0 and
        // -100.
        if (m.setPieces)
            for (long long pieces : {-100LL, 0LL, 1LL}) out.push_back({name, "pieces", pieces, MessageText(165)});
    }
    for (const char* polygon : {"Pyramid", "Prism"})
        for (long long sides : {-100LL, -1LL, 0LL, 2LL, 32767LL}) out.push_back({polygon, "sides", sides, MessageText(164)});
    return out;
}

// The dimensions of the table build: a failure below is the count's.
TEST(ItemCounts, EveryItemBuildsFromItsDimensions) {
    // Both operations run here even for a model-only item, whose DevelopModel must return without
    // raising.
    for (const Maker& m : Items()) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<CItem> item = m.make();
        EXPECT_EQ(Raised([&] { item->ConstructModel(); }), "");
        EXPECT_EQ(Raised([&] { item->DevelopModel(); }), "");
    }
}

// Found by gtest through argument-dependent lookup, so a failing case prints as, for example,
// "Elbow, fold lines -1" in place of raw bytes.
void PrintTo(const BadCount& c, std::ostream* os) { *os << c.item << ", " << c.count << " " << c.value; }

class ItemCounts : public ::testing::TestWithParam<BadCount> {};

TEST_P(ItemCounts, ABadCountRaisesTheProgramsErrorNamingTheRange) {
    const BadCount& c = GetParam();
    // A default-constructed Maker holds an empty make; the ASSERT below catches an item name with
    // no entry in the table.
    Maker maker;
    for (const Maker& m : Items())
        if (c.item == m.name) maker = m;
    ASSERT_TRUE(maker.make) << c.item;
    // One pass for a model-only item and two otherwise. Each pass builds its own item, so
    // DevelopModel does not follow a ConstructModel on the same object.
    for (int operation = 0; operation < (maker.develops ? 2 : 1); ++operation) {
        SCOPED_TRACE(operation == 0 ? "ConstructModel" : "DevelopModel");
        std::unique_ptr<CItem> item = maker.make();
        // 2147483647 is the largest int32, so the cast keeps it exactly.
        if (c.count == "fold lines") item->segs = static_cast<std::int32_t>(c.value);
        // Reached only for the Pyramid and Prism cases, the only ones whose count is "sides".
        if (c.count == "sides") static_cast<CPolygonItem&>(*item).NoOfSides = static_cast<std::int16_t>(c.value);
        // Only bend cases have the count "pieces", and only bends have setPieces set, so this call
        // never meets an empty function.
        if (c.count == "pieces") maker.setPieces(*item, c.value);
        // Both branches of the conditional are void calls; Raised returns the error text, or ""
        // when nothing is raised.
        std::string text = Raised([&] { operation == 0 ? item->ConstructModel() : item->DevelopModel(); });
        // A right cylinder's model keeps its failure for the pieces built from it.
        if (auto* cylinder = dynamic_cast<CRightCylinder*>(item.get()); cylinder && operation == 0)
            text = cylinder->LastModelError();
        // Checked as a substring, so any prefix before the rule's text is allowed.
        EXPECT_NE(text.find(c.rule), std::string::npos) << "raised: \"" << text << "\"";
    }
}

// Each case gets a readable name, because gtest needs parameter names made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryItem, ItemCounts, ::testing::ValuesIn(BadCounts()),
                         [](const ::testing::TestParamInfo<BadCount>& info) {
                             // A negative value gets "minus" and its magnitude, so {"Elbow", "fold
                             // lines", -100} becomes "Elbow_fold lines_minus100" before the spaces
                             // are replaced.
                             std::string name = info.param.item + "_" + info.param.count + "_" +
                                                (info.param.value < 0 ? "minus" : "") +
                                                std::to_string(info.param.value < 0 ? -info.param.value : info.param.value);
                             // Replacing spaces turns that name into "Elbow_fold_lines_minus100".
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace item_counts_test
}  // namespace tessaro
