#pragma once
// The number of fold lines (segs) the round items divide their circles into.

#include <cstdint>

namespace tessaro {

// Raises TessaroError (InvalidArgument) with the pattern settings' text for their range ("The
// number of fold lines must be between 1 and 16380") when segs is below the least they
// accept. Called where a model or a development that reads segs starts, before any room is
// made for its points or any point is indexed. The most an item builds is set by its 16-bit
// point counters, which raise Overflow past it before room is made.
void CheckFoldLines(std::int32_t segs);

} // namespace tessaro
