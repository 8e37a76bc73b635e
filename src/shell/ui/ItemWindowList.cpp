#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

// One line per item window, e.g.
//   RegisterItemWindow("frmRightCone1", [] { return new frmRightCone1(); });
void RegisterItemWindows() {}

} // namespace tessaro
