#pragma once
// One polyline on a drawing device: the world points are turned into device pixels as
// they are added (with the device's scale as it was when the device was given), and the
// whole line goes out in one pixel-level call with the pen of its line type.
//
// Pens by line type (colour on screen / style / width when printing):
//   1 cut colour, solid, 3      2 fold colour, solid, 1      3 dimension colour, solid, 1
//   4 and 5 dimension colour, dotted, 1                        6 magenta, solid, 5
//   7 yellow, solid, 1           8 green, solid, 8
// Printing makes every pen black; on screen every pen is one pixel wide. Any other line
// type keeps the device's pen, but for those two rules.

#include <cstdint>
#include <vector>

#include "display/DrawingDevice.h"

namespace tessaro {

// A point in device pixels.
struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The pixel-level polyline operation of a device that really draws.
class PixelPolylineOutput {
public:
    virtual ~PixelPolylineOutput() = default;
    // One open polyline through the pixel points in order, drawn with the device's
    // current ForeColor, DrawStyle and DrawWidth (in device pixels).
    virtual void PixelPolyline(const std::vector<PixelPoint>& points) = 0;
};

// How the corners of the device's scale are kept while the pixel factors are worked out:
// the pens keep them in single precision, the texts in double precision. (A scale whose
// width is lost in single precision, far from the origin, divides by zero for a pen
// but still places a text.)
enum class CornerPrecision { Single, Double };

// Device pixels per world unit of a device's current scale, found the way a picture box
// gives them: the scale mode is switched to pixels to read the pixel size, then put
// back. The device's scale is exactly the same afterwards. The edges and factors are
// kept in single precision.
struct PixelMapping {
    double left = 0;     // world x of the device's left edge
    double top = 0;      // world y of the device's top edge
    double factorX = 0;  // pixels per unit along x
    double factorY = 0;  // pixels per unit along y (negative when y points up)
    // Raises on a device of zero width or height in its own scale.
    static PixelMapping Of(DrawingDevice& device, CornerPrecision corners = CornerPrecision::Single);
    // World to pixels, rounded halves to even; raises Overflow beyond 32 bits.
    std::int32_t ToPixelX(double x) const;
    std::int32_t ToPixelY(double y) const;
};

// Sets the device's ForeColor, DrawStyle and DrawWidth for a line type.
void SetPen(DrawingDevice& device, std::int16_t lineType, bool printing);

class CPolyline {
public:
    std::int16_t LineType = 0;
    bool PrintRequested = false;

    // The device to draw on and its pixel output (usually the same object). Reads the
    // device's scale: set it again when that scale changes.
    void setDevice(DrawingDevice& device, PixelPolylineOutput& output);
    // Appends a world point, turned into pixels at once.
    void Point(float x, float y);
    // Sets the pen and draws the buffered points as one open polyline (a single point
    // or none draws nothing), then empties the buffer.
    void Draw();

    const std::vector<PixelPoint>& Points() const { return points_; }

private:
    DrawingDevice* device_ = nullptr;
    PixelPolylineOutput* output_ = nullptr;
    PixelMapping mapping_;
    std::vector<PixelPoint> points_;
};

} // namespace tessaro
