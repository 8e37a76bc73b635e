/*
 * Gathers the registration of every item window into one call, RegisterItemWindows, which runs
 * each window group's own register function in turn, from the round items and transitions to the
 * segmented oval bend. Each header included here declares one of those functions. A new group of
 * windows therefore takes its header here and one more call in the list below.
 */
#include "shell/ui/ItemWindowRegistry.h"

#include "items/cones_cylinders/ui/RoundItemWindows.h"
#include "items/transitions/ui/TransitionWindows.h"
#include "items/rect_round/ui/RectToRectWindow.h"
#include "items/rect_round/ui/PyramidPrismWindows.h"
#include "items/rect_round/ui/RoundToRoundWindows.h"
#include "items/cones_branches/ui/OffsetConeWindow.h"
#include "items/cones_branches/ui/BranchWindows.h"
#include "items/cones_branches/ui/PipeToConeWindows.h"
#include "items/bends/ui/BendWindows.h"
#include "items/elbows/ui/ElbowWindows.h"
#include "items/misc/ui/AugerWindow.h"
#include "items/misc/ui/EllipticalHoleWindow.h"
#include "items/breeches/ui/BreechWindows.h"
#include "items/misc/ui/ImportMeshWindow.h"
#include "items/bends/ui/BendsWindow.h"
#include "items/elbows/ui/MitreElbowWindow.h"
#include "items/misc/ui/RectTeeWindow.h"
#include "items/elbows/ui/ElbowOvalWindow.h"
#include "items/elbows/ui/ElbowPipeConeWindows.h"
#include "items/bends/ui/TaperedBendWindow.h"
#include "items/elbows/ui/ElbowReducingWindow.h"
#include "items/breeches/ui/BreechTwoPieceWindows.h"
#include "items/bends/ui/SegBendOvalWindow.h"

namespace tessaro {

// One line per item window (or group of item windows), e.g.
//   RegisterItemWindow("frmRightCone1", [] { return new frmRightCone1(); });
void RegisterItemWindows() {
    // Twenty-three groups are registered, one call each. Nothing here guards against a group being
    // called twice, so a repeated call reaches its registrations twice.
    RegisterRoundItemWindows();
    RegisterTransitionWindows();
    RegisterRectToRectWindow();
    RegisterPyramidPrismWindows();
    RegisterRoundToRoundWindows();
    RegisterOffsetConeWindow();
    RegisterBranchWindows();
    RegisterPipeToConeWindows();
    RegisterBendWindows();
    RegisterElbowWindows();
    RegisterAugerWindow();
    RegisterEllipticalHoleWindow();
    RegisterBreechWindows();
    RegisterImportMeshWindow();
    RegisterBendsWindow();
    RegisterMitreElbowWindow();
    RegisterRectTeeWindow();
    RegisterElbowOvalWindow();
    RegisterElbowPipeConeWindows();
    RegisterTaperedBendWindow();
    RegisterElbowReducingWindow();
    RegisterBreechTwoPieceWindows();
    RegisterSegBendOvalWindow();
}

} // namespace tessaro
