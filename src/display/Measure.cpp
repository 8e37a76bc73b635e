/*
 * Builds the texts of the measurement boxes from the two shared points and shows them with MsgBox.
 * Each text raises through Need, before any part is built, when a point it reads is unset.
 */
#include "display/Measure.h"

#include "display/DrawingCodes.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ErrorModule.h"

namespace tessaro {

using drawing::Need;

// The text has sixteen CRLF-separated lines, the last without a line end. The axis differences are
// signed as Pt2 minus Pt1, so picking the points in the other order flips their signs while the
// distance stays the same.
std::string CMeasure::DistanceText() const {
    const C3DPoint& a = Need(Pt1);
    const C3DPoint& b = Need(Pt2);
    const double distance = Distance3D(a, b);
    const double angle = RadToDeg(PlanAngle(a, b));
    const char* nl = "\r\n";
    std::string t;
    t += "Distance = " + FormatNumber(distance) + nl;
    t += "Angle = " + FormatNumber(angle) + nl;
    t += std::string("  ") + nl;
    t += std::string("Point 1:") + nl;
    t += "    X = " + FormatNumber(a.x) + nl;
    t += "    Y = " + FormatNumber(a.y) + nl;
    t += "    Z = " + FormatNumber(a.z) + nl;
    t += std::string("  ") + nl;
    t += std::string("Point 2:") + nl;
    t += "    X = " + FormatNumber(b.x) + nl;
    t += "    Y = " + FormatNumber(b.y) + nl;
    t += "    Z = " + FormatNumber(b.z) + nl;
    t += std::string("  ") + nl;
    t += "Distance X = " + FormatNumber(b.x - a.x) + nl;
    t += "Distance Y = " + FormatNumber(b.y - a.y) + nl;
    t += "Distance Z = " + FormatNumber(b.z - a.z);
    return t;
}

// Only Pt1 is read, so Pt2 may be unset.
std::string CMeasure::PointText() const {
    const C3DPoint& a = Need(Pt1);
    return "X = " + UserNumberText(a.x) + "\r\nY = " + UserNumberText(a.y) + "\r\nZ = " + UserNumberText(a.z);
}

void CMeasure::DisplayDistance() const {
    MsgBox(DistanceText(), MsgButtons::OK, MsgIcon::Information, gAppTitle);
}

void CMeasure::DisplayPoint() const { MsgBox(PointText(), MsgButtons::OK, MsgIcon::None, ""); }

} // namespace tessaro
