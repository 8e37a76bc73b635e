#pragma once
// Reading the dimension boxes of the two windows on CBranch: "Branch" (frmBranch) and
// "Cyclone (Cylinder)" (frmCyclone1). The checks of the current type in their window's
// order, the allowance for the two wall thicknesses, the branch type's choice of the four
// radii, the heel compensation, the description lines and the values handed to the item.
// Box numbers are the windows' txtParameter indexes.
//
// Branch, two types (the offset on each type's second page):
//   Type 1 (0): 0 branch D, 1 main D, 2 branch length, 3 distance to intersection,
//               4 main length, 11 offset
//   Type 2 (1): 5 branch D, 6 main D, 7 branch length, 8 distance to intersection,
//               9 main length, 10 branch angle, 12 offset
// Cyclone (Cylinder), two types, no second page:
//   Type 1 (0): 0 inlet D, 1 body D, 2 inlet length, 3 distance to intersection,
//               4 body length
//   Type 2 (1): 5 inlet D, 6 body D, 7 inlet length, 8 distance to intersection,
//               9 body length, 10 inlet angle

#include <cstdint>
#include <optional>

#include "items/cones_branches/Branch.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// The branch type of the joint (the index of the chosen "Additional Options" button).
enum BranchType : std::int16_t { kSetIn = 0, kSetOn = 1, kMeanToMean = 2 };

// What the windows hand to CBranch beyond the common members.
struct BranchMembers {
    std::int16_t Dtype = 0;
    double AxialAngle = 0;
    double Offset = 0;
    double LengthPipeA = 0;
    double LengthPipeB = 0;
    double LengthToIP = 0;
    std::int16_t TemplateType = 0;
    double TrunkThickness = 0;
    double BranchThickness = 0;
    double BranchRadiusPipeA = 0;
    double BranchRadiusPipeB = 0;
    double TrunkRadiusPipeA = 0;
    double TrunkRadiusPipeB = 0;
};

// The window state a reading depends on besides its boxes.
struct BranchChoices {
    std::int16_t InOrOnType = kMeanToMean;
    std::int16_t HeelCompensation = 0;  // 1: apply it (acts with Set-On only)
    std::int16_t PatternSelect = 1;     // 1 the trunk, 2 the branch, 0 none
    bool PatternView = false;           // the current view is the pattern view
};

struct BranchReading {
    DescriptionLines lines;  // after the two comment lines
    BranchMembers members;
};

// The heel-compensation angle (radians) for the compensated branch radius a, the axial
// angle alpha (radians) and the branch wall thickness t: the angle opposite t in the
// triangle with the sides b = (2a - t) / sin(alpha) and t enclosing pi/2 - alpha. Any
// arithmetic failure (b = 0, for one) gives 0.
double BranchAngComp(double a, double alpha, double t);

// The radii with which the branch pipe is shaped: BranchRadiusPipeA = r and
// BranchRadiusPipeB by the branch type. False after message 29 when |offset| + r passes
// BranchRadiusPipeB (equality passes).
bool SetBranchRadii(BranchMembers& m, double r, double R, double tA, double tB, std::int16_t inOrOnType,
                    double offset);
// The radii with which the hole is cut: TrunkRadiusPipeB = R and TrunkRadiusPipeA by the
// branch type. False after message 29 when |offset| + TrunkRadiusPipeA passes R.
bool SetTrunkRadii(BranchMembers& m, double r, double R, double tA, double tB, std::int16_t inOrOnType,
                   double offset);

// The Branch window's reading; nothing when a check failed (it has shown its message,
// brought its page forward and put the focus into its box). A half pattern asked for
// with an offset is dropped from the pattern settings after message 19. Arithmetic
// failures raise TessaroError.
std::optional<BranchReading> ReadBranchParameters(const ParameterInput& in, const BranchChoices& choices);

// The cyclone's radius check: the two walls must leave a bore (message 17), then one
// comparison chosen by the piece and the branch type; a failed comparison puts the focus
// into the inlet box and shows message 29. True when the radii fit.
bool CheckRadii(const ParameterInput& in, double r, double R, double tA, double tB, int inletBox, int bodyBox,
                const BranchChoices& choices);
// The cyclone's four radii by the branch type, and the offset that makes the closer pair
// touch: the smaller of the two pairs' radius differences.
void SetCycloneRadii(BranchMembers& m, double r, double R, double tA, double tB, std::int16_t inOrOnType);

// The Cyclone (Cylinder) window's reading, as ReadBranchParameters. An inlet whose pairs
// leave no offset at which both touch or cut the body (a negative offset) is refused with
// message 29 on the inlet box.
std::optional<BranchReading> ReadCycloneParameters(const ParameterInput& in, const BranchChoices& choices);

// Sets the members on the item: the radii in the order BranchRadiusPipeA,
// BranchRadiusPipeB, TrunkRadiusPipeA, TrunkRadiusPipeB, then Dtype, AxialAngle, Offset,
// LengthPipeA, LengthPipeB, LengthToIP, JoinAngle 0, TemplateType, TrunkThickness,
// BranchThickness.
void ApplyBranch(const BranchMembers& m, CBranch& item);

} // namespace tessaro
