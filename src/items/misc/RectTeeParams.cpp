/*
 * Turns the rectangular tee window's box values into the tee's members. ReadRectTeeParameters
 * takes boxes 0 to 6 for Dtype 0 and boxes 7 to 13 for every other Dtype. ApplyRectTee then copies
 * each member to the tee unchanged.
 */
#include "items/misc/RectTeeParams.h"

#include "items/elbows/MitreElbowParams.h"

namespace tessaro {

RectTeeMembers ReadRectTeeParameters(const ParameterInput& in) {
    RectTeeMembers m;
    m.Dtype = in.dtype;
    if (in.dtype == 0) {
        m.End1PlanWidth = in.Value(0);
        m.End1Length = in.Value(1);
        m.End2LeftLength = in.Value(2);
        m.End2RightLength = in.Value(3);
        m.End2LeftPlanWidth = in.Value(4);
        m.End2RightPlanWidth = in.Value(5);
        m.End1Depth = in.Value(6);
        // The square tee never reads the angle, and zero keeps the member defined.
        m.CenterLineAngle = 0;
    } else {
        m.End1PlanWidth = in.Value(7);
        m.End1Length = in.Value(8);
        m.End2LeftLength = in.Value(9);
        m.End2RightLength = in.Value(10);
        m.End2LeftPlanWidth = in.Value(11);
        // Box 11 feeds both run widths because the angled tee's window has a single run width.
        m.End2RightPlanWidth = in.Value(11);
        // The box holds degrees, and the tee reads radians.
        m.CenterLineAngle = CenterLineAngleFromDegrees(in.Value(12));
        m.End1Depth = in.Value(13);
    }
    return m;
}

void ApplyRectTee(const RectTeeMembers& m, CRectTee& tee) {
    tee.Dtype = m.Dtype;
    tee.End1Depth = m.End1Depth;
    tee.End1Length = m.End1Length;
    tee.End2LeftLength = m.End2LeftLength;
    tee.End2RightLength = m.End2RightLength;
    tee.End1PlanWidth = m.End1PlanWidth;
    tee.End2LeftPlanWidth = m.End2LeftPlanWidth;
    tee.End2RightPlanWidth = m.End2RightPlanWidth;
    tee.CenterLineAngle = m.CenterLineAngle;
}

} // namespace tessaro
