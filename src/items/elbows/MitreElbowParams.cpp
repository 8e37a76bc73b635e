/*
 * Copies the window's five boxes straight into the mitre elbow's members, with Dtype fixed at 0.
 */
#include "items/elbows/MitreElbowParams.h"

#include "kernel/Geometry.h"

namespace tessaro {

// Negated radians: 90 degrees gives -pi/2, so leg 2's direction pi - angle becomes 3*pi/2, towards
// -y.
double CenterLineAngleFromDegrees(double degrees) { return -DegToRad(degrees); }

MitreElbowMembers ReadMitreElbowParameters(const ParameterInput& in) {
    MitreElbowMembers m;
    m.Dtype = 0;
    m.End1Depth = in.Value(4);
    m.End1Length = in.Value(1);
    m.End2Length = in.Value(2);
    m.End1PlanWidth = in.Value(0);
    // Both legs take box 0, so the duct keeps one plan width.
    m.End2PlanWidth = in.Value(0);
    m.CenterLineAngle = CenterLineAngleFromDegrees(in.Value(3));
    return m;
}

void ApplyMitreElbow(const MitreElbowMembers& m, CMitreElbow& elbow) {
    elbow.Dtype = m.Dtype;
    elbow.End1Depth = m.End1Depth;
    elbow.End1Length = m.End1Length;
    elbow.End2Length = m.End2Length;
    elbow.End1PlanWidth = m.End1PlanWidth;
    elbow.End2PlanWidth = m.End2PlanWidth;
    elbow.CenterLineAngle = m.CenterLineAngle;
}

} // namespace tessaro
