// A window that accepts an entry draws it, or says why it cannot: entries far too large,
// far too small or of no sensible shape, typed into a drawn window and shown in the
// pattern or a model view, end either in a drawing in the graphics box or in a message
// that tells why nothing is shown. Never in an empty view without a word.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display/DrawingDevice.h"
#include "display/ObjectDisplay.h"
#include "display/ui/GraphicsBox.h"
#include "kernel/Points.h"
#include "settings/ItemCatalogue.h"
#include "settings/Messages.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

using testing::BoxDrawing;
using testing::DrawingInBox;

struct Case {
    const char* label;
    const char* item;
    int type;                                          // "Next item" presses
    std::vector<std::pair<int, const char*>> drawable;  // entries that draw
    std::vector<std::pair<int, const char*>> change;    // then typed
    int view;                                          // the view button pressed then
    int message;                                       // 0: a drawing is shown
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class DrawOrSayWhy : public testing::ItemWindowsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DrawOrSayWhy, TheEntryIsDrawnOrTheMessageSaysWhyNot) {
    const Case& c = GetParam();
    auto w = testing::ShowCatalogueWindow(c.item);
    ASSERT_TRUE(w);
    for (int i = 0; i < c.type; ++i) w->btnPoint[0]->click();
    testing::Enter(*w, c.drawable);
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    ASSERT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_GT(DrawingInBox(*w).pixels, 300);

    testing::Enter(*w, c.change);
    messages_->Clear();
    const std::int32_t views = w->ViewList()->Count();
    w->btnView[c.view]->click();
    EXPECT_TRUE(w->ModelValid()) << messages_->Last();
    const BoxDrawing shown = DrawingInBox(*w);
    if (c.message == 0) {
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_GT(shown.pixels, 20);
        EXPECT_GE(shown.colours, 2);
        // the drawing was zoomed to: the view's button added one view
        EXPECT_EQ(w->ViewList()->Count(), views + 1);
        // and every outline drawn lies in the view (up to the sliver the text size's
        // offset of the view may cut off a large drawing)
        const CObjectDisplay& display = w->ObjectDisplay();
        const DrawingDevice& box = *display.DisplayDevice;
        const double slackX = std::fabs(box.ScaleWidth()) / 100, slackY = std::fabs(box.ScaleHeight()) / 100;
        const double left = box.ScaleLeft() - slackX, right = box.ScaleLeft() + box.ScaleWidth() + slackX;
        const double top = box.ScaleTop() + slackY, bottom = box.ScaleTop() + box.ScaleHeight() - slackY;
        ASSERT_TRUE(display.DisplaySurfaces);
        int outside = 0;
        for (const CRuleSurf& s : *display.DisplaySurfaces)
            for (const PointsPtr& list : {s.List1, s.List2, s.List3})
                if (list)
                    for (const C3DPoint& p : *list) outside += p.x < left || p.x > right || p.y < bottom || p.y > top;
        EXPECT_EQ(outside, 0);
    } else {
        // One message, and the view left clear: not the old drawing, not a fill.
        ASSERT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(c.message)});
        EXPECT_EQ(messages_->shown.front().icon, MsgIcon::Exclamation);
        EXPECT_EQ(shown.pixels, 0);
        // The zoom to the extents has nothing to zoom to and says nothing more.
        messages_->Clear();
        w->ZoomExtents();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    }

    // The window draws again once the entries are put right.
    testing::Enter(*w, c.drawable);
    messages_->Clear();
    w->btnView[9]->click();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawingInBox(*w).pixels, 300);
}

const std::vector<std::pair<int, const char*>> kCone = {{3, "600"}, {4, "200"}, {5, "600"}};
const std::vector<std::pair<int, const char*>> kCylinder = {{0, "100"}, {1, "250"}};
const std::vector<std::pair<int, const char*>> kAuger = {{0, "400"}, {1, "250"}, {2, "625"}, {3, "100"}};
const std::vector<std::pair<int, const char*>> kHole = {{0, "100"}, {1, "60"}, {2, "300"},
                                                        {3, "200"}, {4, "150"}, {5, "100"}};
const std::vector<std::pair<int, const char*>> kMitre = {{0, "50"}, {1, "100"}, {2, "120"}, {3, "90"}, {4, "30"}};

INSTANTIATE_TEST_SUITE_P(
    Entries, DrawOrSayWhy,
    ::testing::Values(
        Case{"ConeBase1e10", "Right Cone", 0, kCone, {{3, "10000000000"}}, 9, 0},
        // The cone's own geometry overflows: it cannot be worked out.
        Case{"ConeBase1e300", "Right Cone", 0, kCone, {{3, "1E+300"}}, 9, 161},
        Case{"ConeBase1e300Model", "Right Cone", 0, kCone, {{3, "1E+300"}}, 4, 161},
        Case{"CylinderDiameter1e12", "Right Cylinder", 0, kCylinder, {{0, "1000000000000"}}, 9, 0},
        Case{"CylinderDiameter1e35", "Right Cylinder", 0, kCylinder, {{0, "1e35"}}, 9, 158},
        Case{"CylinderTiny", "Right Cylinder", 0, kCylinder, {{0, "1e-10"}, {1, "1e-10"}}, 9, 159},
        Case{"AugerPitchMillionth", "Auger", 0, kAuger, {{1, "0.000001"}}, 9, 161},
        // The plate far off: too small for its distance from the origin to be placed.
        Case{"HoleFarFromItsPlateAcross", "Elliptical Hole", 0, kHole, {{4, "1e10"}}, 9, 159},
        Case{"HoleFarFromItsPlateAlong", "Elliptical Hole", 0, kHole, {{5, "-1e10"}}, 9, 159},
        Case{"HoleNegativePlateLength", "Elliptical Hole", 0, kHole, {{3, "-1e10"}}, 9, 0},
        // A plate of no width or no length: the hole is drawn whole, with the plate's line.
        Case{"HoleInAPlateOfNoLength", "Elliptical Hole", 0, kHole,
             {{0, "600"}, {1, "0"}, {2, "-1"}, {3, "0"}, {4, "0"}, {5, "0"}}, 9, 0},
        Case{"HoleInAPlateOfNoWidth", "Elliptical Hole", 0, kHole,
             {{0, "600"}, {1, "0"}, {2, "0"}, {3, "-1"}, {4, "0"}, {5, "0"}}, 9, 0},
        Case{"HoleInAPlateOfNoSize", "Elliptical Hole", 0, kHole,
             {{0, "600"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}}, 9, 0},
        // Negative plate sizes put the plate beside the hole: both are in the view.
        Case{"HoleBesideANegativePlate", "Elliptical Hole", 0, kHole, {{2, "-300"}, {3, "-200"}}, 9, 0},
        // Drawings no larger than the text size: the view is centred on them.
        Case{"MitreElbowLegOfMinusOne", "Mitre Elbow", 0, kMitre,
             {{0, "0"}, {1, "-1"}, {2, "0"}, {3, "0"}, {4, "0"}}, 9, 0},
        Case{"MitreElbowOtherLegOfMinusOne", "Mitre Elbow", 0, kMitre,
             {{0, "0"}, {1, "0"}, {2, "-1"}, {3, "0"}, {4, "0"}}, 9, 0},
        Case{"MitreElbowDepthOfMinusOne", "Mitre Elbow", 0, kMitre,
             {{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "-1"}}, 9, 0},
        Case{"CylinderOfOneUnit", "Right Cylinder", 0, kCylinder, {{0, "0.5"}, {1, "1"}}, 9, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tessaro
