#pragma once
// What the Auger and Elliptical Hole windows share: their boxes' size, their diagrams'
// resource paths and the display's start without a rotation or move of the pattern.

#include <cstdint>
#include <memory>
#include <string>

#include "display/ObjectDisplay.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

// A dimension box of the given type at (left, top) twips on its diagram, 500 twips wide.
inline ItemBoxSpec MiscBox(std::int16_t type, double left, double top) { return ItemBoxSpec{type, left, top, 500, false}; }

// The resource path of a diagram of resources/diagrams.
inline std::string MiscDiagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

// No rotation, the rotation point and both move points at the origin.
inline void ResetPatternMove(CObjectDisplay& display) {
    display.RotationAngle = 0;
    display.RotationPoint = std::make_shared<C3DPoint>();
    display.MovePoint1 = std::make_shared<C3DPoint>();
    display.MovePoint2 = std::make_shared<C3DPoint>();
}

} // namespace tessaro
