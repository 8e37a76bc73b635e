#pragma once
// What the windows of the miscellaneous items share: their boxes' size and their diagrams'
// resource paths.

#include <cstdint>
#include <string>

#include "shell/ui/frmItem.h"

namespace tessaro {

// A dimension box of the given type at (left, top) twips on its diagram, 500 twips wide.
inline ItemBoxSpec MiscBox(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, 500, false}; }

// The resource path of a diagram of resources/diagrams.
inline std::string MiscDiagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

} // namespace tessaro
