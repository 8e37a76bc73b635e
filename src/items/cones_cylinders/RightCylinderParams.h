#pragma once
// Reading the dimension boxes of the right cylinder and oval right cylinder windows:
// the checks of the current type in order, the allowance for material thickness, the
// description lines and the values the window hands to its item. Box numbers are the
// windows' txtParameter indexes.
//
// Right cylinder, six types:
//   Type 1 (0): 0 diameter D, 1 height
//   Type 2 (1): 2 D, 3 height on the axis, 4 plane angle (falling to the right)
//   Type 3 (2): 5 D, 6 left height, 7 right height
//   Type 4 (3): 8 D, 9 ridge height (ridge on the axis), 10 left angle, 11 right angle
//   Type 5 (4): 12 D, 13 height on the axis, 14 top plane angle, 15 base plane angle,
//               21 rotation of the base plane
//   Type 6 (5): 16 D, 17 ridge height, 18 right angle, 19 left angle, 20 ridge offset
// Oval right cylinder, four types; diameter and length on the plan page:
//   Type 1 (0): 0 D (plan), 1 height, 2 length L (plan)
//   Type 2 (1): 5 D (plan), 3 height on the axis, 4 plane angle, 15 L (plan)
//   Type 3 (2): 12 D (plan), 6 left height, 7 right height, 14 L (plan)
//   Type 4 (3): 13 D (plan), 9 height on the axis, 8 top angle, 10 base angle, 11 L (plan)

#include <cstdint>
#include <optional>

#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/common/WindowParams.h"
#include "items/cones_cylinders/RoundMembers.h"

namespace tessaro {

// The dimension members the cylinder windows hand to their item: the shared ones and
// their own.
struct CylinderMembers : RoundMembers {
    double Rotation = 0;
    std::int16_t TemplateType = 0;   // right cylinder only
    double Thickness = 0;            // right cylinder only
    double OvalCenterDistance = 0;   // oval only
};

struct CylinderReading {
    DescriptionLines lines;  // after the two comment lines
    CylinderMembers members;
};

// The right cylinder's reading; nothing when a check failed (it has shown its message
// and put the focus into its box). Types 4 and 6 set the pattern settings' join angle to
// 0 on the way. Arithmetic failures raise TessaroError.
std::optional<CylinderReading> ReadRightCylinderParameters(const ParameterInput& in);
// Dtype, BaseRad, CPHeight1, CPHeight2, CPAngle1, CPAngle2, CPAngle3, Offset, Rotation,
// TemplateType, Thickness.
void ApplyRightCylinder(const CylinderMembers& m, CRightCylinder& item);
// After a type step: the ridge types (4 and 6) fix the join angle at 0 and lock it; the
// others offer it again.
void RightCylinderTypeChanged(CPatternSettings& settings, std::int16_t dtype);

// The oval right cylinder's reading. A failing check of a box on the other page than
// the one shown brings that page into view (in.front / in.plan). Type 4 sets the join
// angle to 0 on the way.
std::optional<CylinderReading> ReadOvalCylinderParameters(const ParameterInput& in);
// Dtype, BaseRad, CPHeight1, CPHeight2, CPAngle1, CPAngle2, CPAngle3, Offset, Rotation,
// OvalCenterDistance.
void ApplyOvalCylinder(const CylinderMembers& m, CRightCylinderOval& item);

} // namespace tessaro
