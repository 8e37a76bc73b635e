#pragma once
// Drawings made from fuzz bytes for the transfer-file target and its seeds: surfaces of a
// few points (on circles, so that arcs are fitted, or anywhere), fold flags, laps, labels,
// user dimensions and the layer names the options allow (any bytes but a line end, no
// blanks at either end, never empty).

#include <cstddef>
#include <cstdint>
#include <string>

#include "io/DXF.h"

namespace tessaro::fuzz {

class ByteSource;

// Fills the writer from the bytes: options, layers, surfaces and annotations. FileName
// is left to the caller.
void FillDrawing(CDXF& writer, ByteSource& bytes);

} // namespace tessaro::fuzz
