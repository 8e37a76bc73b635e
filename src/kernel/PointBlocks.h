#pragma once
// The point blocks a thread keeps for reuse once the lists that held them let them go
// (see Points.cpp).

namespace tessaro {

// Lets go of the point blocks this thread keeps for reuse (lists in use keep theirs).
void ReleaseKeptPointBlocks();

} // namespace tessaro
