/*
 * Defines the item windows of the right cone, truncated cone, right cylinder and oval right
 * cylinder, and registers each by name. Each window's Spec lists its type diagrams and places its
 * entry boxes, whose order in spec.boxes gives the box numbers that the Params readings use.
 * InitDisplay sets the starting type and the pattern-setting switches. ReadParameters passes the
 * boxes to the item's reading, adds the description lines only on success and only then applies
 * the members to the window's item. A failed reading leaves the item as it was.
 */
#include "items/cones_cylinders/ui/RoundItemWindows.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <optional>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightConeParams.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/cones_cylinders/RightCylinderParams.h"
#include "items/common/ui/WindowInput.h"
#include "kernel/UserNumbers.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

// Every box gets this same width; only type, position and page differ.
constexpr double kBoxWidth = 500;

// The first argument is the type index the box belongs to, and onMorePage puts it on that type's
// plan page instead of its diagram.
ItemBoxSpec At(std::int16_t type, double left, double top, bool onMorePage = false) {
    return ItemBoxSpec{type, left, top, kBoxWidth, onMorePage};
}

// Builds a Qt resource path: "right_cone_1" becomes ":/diagrams/right_cone_1.svg".
std::string Diagram(const char* name) { return std::string(":/diagrams/") + name + ".svg"; }

// Adds the reading's description lines and reports whether it succeeded.
template <class Reading>
bool TakeLines(const std::optional<Reading>& reading, const std::function<void(const std::string&)>& add) {
    // On a failed reading no line is added, so the window's description holds nothing from the
    // failed attempt.
    if (!reading) return false;
    for (const std::string& line : reading->lines) add(line);
    return true;
}

} // namespace

// ---- Right Cone ----------------------------------------------------------------------------

frmRightCone1::frmRightCone1() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmRightCone1::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("right_cone_1"), "", false},
                  {Diagram("right_cone_2"), "", false},
                  {Diagram("right_cone_3"), "", false}};
    // Three boxes per type, so box index 3*type + k is the k-th box of that type.
    spec.boxes = {
        At(0, 960, 2340), At(0, 960, 0), At(0, 2100, 1140),     // D1, D2, H1 apex height
        At(1, 1200, 2340), At(1, 1200, 0), At(1, 0, 1560),      // D1, D2, H1 top plane height
        At(2, 1140, 2340), At(2, 1080, 0), At(2, 1140, 1620),   // D1, D2, cone angle
    };
    return spec;
}

std::shared_ptr<CItem> frmRightCone1::NewItem() { return std::make_shared<CRightCone>(); }

void frmRightCone1::InitDisplay() {
    // This window opens on type index 1, the others on index 0.
    Dtype() = 1;
    HelpContextID = 2100;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
}

bool frmRightCone1::ReadParameters() {
    // The third argument is false here and in the other windows whose types carry no plan diagram;
    // only the oval window passes true.
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadRightConeParameters(in.Input());
    // The early return leaves the item untouched; ApplyRightCone runs only after the lines are
    // added.
    if (!TakeLines(reading, [this](const std::string& l) { AddLabelLine(l); })) return false;
    ApplyRightCone(reading->members, ItemAs<CRightCone>());
    return true;
}

// ---- Truncated Right Cone --------------------------------------------------------------------

frmRightCone2::frmRightCone2() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmRightCone2::Spec() {
    ItemWindowSpec spec;
    spec.types = {{Diagram("truncated_cone_1"), "", false},
                  {Diagram("truncated_cone_2"), "", false},
                  {Diagram("truncated_cone_3"), "", false},
                  {Diagram("truncated_cone_4"), "", false},
                  {Diagram("truncated_cone_5"), "", false}};
    spec.boxes = {
        // Type 1: D1, H2 plane height, A2 cone angle, A1 plane angle
        At(0, 1140, 2220), At(0, 0, 1440), At(0, 1200, 1440), At(0, 60, 840),
        // Type 2: D1, A1 plane angle, H1 apex height, H2 plane height
        At(1, 1140, 2280), At(1, 60, 960), At(1, 2160, 1200), At(1, 0, 1560),
        // Type 3: D1, upper height, lower angle, lower height, upper angle, apex height
        At(2, 1080, 2220), At(2, 180, 1380), At(2, 2220, 1560), At(2, 1620, 1740), At(2, 2220, 900),
        At(2, 0, 480),
        // Type 4: left angle, offset, right angle, apex height, ridge height, D
        At(3, 420, 1140), At(3, 720, 60), At(3, 1980, 1080), At(3, 2160, 600), At(3, 0, 1500),
        At(3, 1200, 2280),
        // Type 5: D, top diameter, top height, ridge height, offset, left angle, right angle
        At(4, 1380, 2280), At(4, 1200, 0), At(4, 0, 1020), At(4, 960, 1860), At(4, 1980, 960),
        At(4, 180, 1680), At(4, 2220, 1680),
    };
    return spec;
}

std::shared_ptr<CItem> frmRightCone2::NewItem() { return std::make_shared<CRightCone>(); }

void frmRightCone2::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2210;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
}

// Runs after each type step, as the cylinder window does with its own function.
void frmRightCone2::TypeChanged() { TruncatedConeTypeChanged(*PatternSettings(), Dtype()); }

bool frmRightCone2::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadTruncatedConeParameters(in.Input());
    if (!TakeLines(reading, [this](const std::string& l) { AddLabelLine(l); })) return false;
    ApplyTruncatedCone(reading->members, ItemAs<CRightCone>());
    return true;
}

// ---- Right Cylinder --------------------------------------------------------------------------

frmRightCylinder::frmRightCylinder() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmRightCylinder::Spec() {
    ItemWindowSpec spec;
    for (const char* d : {"right_cylinder_1", "right_cylinder_2", "right_cylinder_3", "right_cylinder_4",
                          "right_cylinder_5", "right_cylinder_6"}) {
        spec.types.push_back({Diagram(d), "", false});
    }
    // Indexes 0-20 run in type order, and the rotation box of type index 4 is appended as 21 so
    // that the earlier numbers stay as ReadRightCylinderParameters reads them.
    spec.boxes = {
        At(0, 1140, 2280), At(0, 60, 1140),                                        // 0-1
        At(1, 1320, 2220), At(1, 180, 1260), At(1, 1980, 600),                    // 2-4
        At(2, 1140, 2160), At(2, 60, 1020), At(2, 2160, 1380),                    // 5-7
        At(3, 1140, 2100), At(3, 60, 1020), At(3, 360, 600), At(3, 2100, 660),   // 8-11
        At(4, 1140, 2220), At(4, 60, 1080), At(4, 2160, 480), At(4, 2160, 1680), // 12-15
        At(5, 1140, 2220), At(5, 60, 1080), At(5, 2100, 540), At(5, 360, 540),   // 16-19
        At(5, 1860, 0),                                                             // 20
        At(4, 60, 1920),                                                            // 21
    };
    return spec;
}

std::shared_ptr<CItem> frmRightCylinder::NewItem() { return std::make_shared<CRightCylinder>(); }

void frmRightCylinder::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2150;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    // Enables the template-type setting that ReadRightCylinderParameters copies into TemplateType.
    PatternSettings()->TemplateTypeEnabled = true;
    Multiple = false;
}

// Locks and zeroes the join angle for type indexes 3 and 5 and unlocks it for the others.
void frmRightCylinder::TypeChanged() { RightCylinderTypeChanged(*PatternSettings(), Dtype()); }

bool frmRightCylinder::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadRightCylinderParameters(in.Input());
    if (!TakeLines(reading, [this](const std::string& l) { AddLabelLine(l); })) return false;
    ApplyRightCylinder(reading->members, ItemAs<CRightCylinder>());
    return true;
}

// ---- Oval Right Cylinder ---------------------------------------------------------------------

frmOvalRightCylinder::frmOvalRightCylinder() : frmItem(Spec()) { Load(); }

ItemWindowSpec frmOvalRightCylinder::Spec() {
    ItemWindowSpec spec;
    for (int t = 1; t <= 4; ++t) {
        const std::string n = "oval_cylinder_" + std::to_string(t);
        // Each type has a diagram and a plan diagram, "oval_cylinder_1" and "oval_cylinder_1_plan"
        // for t = 1, with the flag set.
        spec.types.push_back({Diagram(n.c_str()), Diagram((n + "_plan").c_str()), true});
    }
    // Indexes 11-15 come after the typed-order boxes and belong to mixed types; the lengthBox and
    // section tables of ReadOvalCylinderParameters use these numbers.
    spec.boxes = {
        At(0, 1200, 2130, true), At(0, 60, 1140), At(0, 300, 1020, true),        // 0-2
        At(1, 180, 1260), At(1, 1980, 600), At(1, 1200, 2130, true),             // 3-5
        At(2, 60, 1020), At(2, 2160, 1380),                                       // 6-7
        At(3, 2160, 480), At(3, 60, 1080), At(3, 2160, 1680),                    // 8-10
        At(3, 360, 1020, true),                                                    // 11
        At(2, 1200, 2130, true),                                                   // 12
        At(3, 1260, 2130, true),                                                   // 13
        At(2, 360, 1080, true),                                                    // 14
        At(1, 300, 1020, true),                                                    // 15
    };
    return spec;
}

std::shared_ptr<CItem> frmOvalRightCylinder::NewItem() { return std::make_shared<CRightCylinderOval>(); }

void frmOvalRightCylinder::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2420;
    DiagonalsAvailable = true;
    // The join angle and the half pattern are locked from the start; the oval reading reports a
    // full pattern in any case.
    PatternSettings()->JoinAngleDisable = true;
    PatternSettings()->LapEnable = 7;
    PatternSettings()->HalfPatternDisable = true;
    Multiple = false;
    // The base length and diameter of Type 4 open as "0.0".
    for (int i : {11, 13}) {
        // The blocker keeps the box from emitting its change signals while the starting text is
        // set, and releases it at the end of each pass.
        const QSignalBlocker quiet(txtParameter.at(static_cast<size_t>(i)));
        txtParameter.at(static_cast<size_t>(i))->setText(QString::fromStdString(FileToUserNumberText("0.0")));
    }
}

bool frmOvalRightCylinder::ReadParameters() {
    // True here and only here, for the window whose types have plan pages that the checks may
    // bring forward.
    const WindowInput in(*this, Dtype(), true);
    const auto reading = ReadOvalCylinderParameters(in.Input());
    if (!TakeLines(reading, [this](const std::string& l) { AddLabelLine(l); })) return false;
    ApplyOvalCylinder(reading->members, ItemAs<CRightCylinderOval>());
    return true;
}

// ---- the catalogue ---------------------------------------------------------------------------

void RegisterRoundItemWindows() {
    // Each name maps to a factory that makes a new window of that class on each call.
    RegisterItemWindow("frmRightCone1", [] { return new frmRightCone1(); });
    RegisterItemWindow("frmRightCone2", [] { return new frmRightCone2(); });
    RegisterItemWindow("frmRightCylinder", [] { return new frmRightCylinder(); });
    RegisterItemWindow("frmOvalRightCylinder", [] { return new frmOvalRightCylinder(); });
}

} // namespace tessaro
