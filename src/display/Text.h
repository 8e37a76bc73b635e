#pragma once
// One text on a drawing device at a world point: horizontal, vertical (read from bottom
// to top) or along a segment, its box placed on the point by a position code, drawn in
// an "Arial" font turned to the text's direction.
//
// Position codes (which point of the text's box lies on the anchor, in the text's own
// direction): 0 top-left, 1 top-right, 2 top-centre, 3 middle-left, 4 middle-right,
// 5 centre, 6 bottom-left, 7 bottom-right, 8 bottom-centre.

#include <array>
#include <cstdint>
#include <string>

#include "display/DrawingDevice.h"
#include "display/Polyline.h"
#include "kernel/Points.h"

namespace tessaro {

// The font asked for by a text: what a logical-font record carries. Everything else of
// the font is the default (normal weight, upright, no underline, ANSI character set).
struct TextFont {
    // Negative: the character height without internal leading (the em size), in device
    // pixels; positive: the cell height; 0: the default size.
    std::int32_t Height = 0;
    // Direction of the text's base line, tenths of a degree counter-clockwise.
    std::int32_t Escapement = 0;
    // Face name, ended by a zero byte.
    std::array<char, 32> FaceName{};
    std::string Face() const { return std::string(FaceName.data()); }
};

// The pixel-level text operation of a device that really draws.
class PixelTextOutput {
public:
    virtual ~PixelTextOutput() = default;
    // Writes text with its box's top-left corner (in the text's own direction) at pixel
    // (x, y), in the font and the device's current ForeColor.
    virtual void PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) = 0;
};

class CText {
public:
    float TextSize = 0;       // points
    std::string TextString;
    bool Printing = false;    // black text
    std::int16_t Decimals = 0;  // places of the length AlignedText writes

    // The device to write on and its pixel output (usually the same object).
    void setDevice(DrawingDevice& device, PixelTextOutput& output);
    DrawingDevice* Device() const { return device_; }

    // TextString at angle 0, placed on the anchor by the position code.
    void HorizontalText(const C3DPoint& anchor, std::int16_t code);
    // TextString turned 90 degrees counter-clockwise.
    void VerticalText(const C3DPoint& anchor, std::int16_t code);
    // Writes the length of p1-p2 (rounded to Decimals) at the segment's middle, along
    // its direction from p1 to p2 (a segment running leftwards gives upside-down text).
    void AlignedText(const C3DPoint& p1, const C3DPoint& p2, std::int16_t code);
    // TextString at any angle (radians, counter-clockwise).
    void DrawTextAt(const C3DPoint& anchor, double angle, std::int16_t code);

    // Where the text output starts for the anchor, angle and code: the top-left corner of
    // the text's box in its own direction, in world units. Needs the device's font set.
    C3DPoint TextBoxOffset(const C3DPoint& anchor, double angle, std::int16_t code) const;

private:
    DrawingDevice* device_ = nullptr;
    PixelTextOutput* output_ = nullptr;
};

// The unrotated placement factors of a position code: the start lies kx of the text's
// width left of the anchor and ky of its height above it. False for codes outside 0..8.
bool PositionFactors(std::int16_t code, double& kx, double& ky);

} // namespace tessaro
