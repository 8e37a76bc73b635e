#pragma once
// The drawing device every drawing of the display goes through: the item window's
// graphics box, the printer, or a recording device in tests. A device keeps a user
// scale (world window) in the manner of a picture box: ScaleLeft and ScaleTop name the
// world coordinates of the drawable area's top-left corner, ScaleWidth and ScaleHeight
// its extent; a negative ScaleHeight makes y point up. Everything handed to a device is
// in world coordinates of its current scale.

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Points.h"

namespace tessaro {

// Scale modes of a device.
namespace ScaleModes {
inline constexpr std::int16_t User = 0;         // set by the four scale values
inline constexpr std::int16_t Pixels = 3;
inline constexpr std::int16_t Inches = 5;
inline constexpr std::int16_t Millimetres = 6;
} // namespace ScaleModes

// Drawing modes of the device's line operation.
namespace DrawModes {
inline constexpr std::int16_t Invert = 6;   // inverts the pixels a line crosses
inline constexpr std::int16_t CopyPen = 13; // the normal mode
} // namespace DrawModes

// Line styles of the device's line operation.
namespace DrawStyles {
inline constexpr std::int16_t Solid = 0;
inline constexpr std::int16_t Dotted = 2;
} // namespace DrawStyles

// One point of a polyline in world units (single precision, as the pens take them).
struct WorldPoint {
    float x = 0;
    float y = 0;
};

// An axis-parallel rectangle in world units.
struct WorldRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

class DrawingDevice {
public:
    virtual ~DrawingDevice() = default;

    // ---- size -------------------------------------------------------------------
    // The outer size of the device (the graphics box with its border, the printer's
    // page). Only their ratio is used, to shape the world window.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // The drawable area in device pixels and the device's resolution.
    virtual double PixelWidth() const = 0;
    virtual double PixelHeight() const = 0;
    virtual double DotsPerInchX() const = 0;
    virtual double DotsPerInchY() const = 0;

    // ---- user scale ---------------------------------------------------------------
    std::int16_t ScaleMode() const { return scaleMode_; }
    // Pixels, inches or millimetres: the scale becomes the drawable area in that unit,
    // origin at the top-left corner, y down. User (0) keeps the current values.
    void setScaleMode(std::int16_t mode);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }
    // Each setter makes the scale user-defined (mode 0) and keeps the other three values.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // The scale by its corners: (left, top) to (right, bottom).
    void SetScaleCorners(double left, double top, double right, double bottom);

    // Device pixels per world unit along x and y (negative along y when y points up).
    // Raises when the scale has a zero extent.
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    // World to device pixels, unrounded.
    double ToPixelX(double x) const { return (x - left_) * PixelsPerUnitX(); }
    double ToPixelY(double y) const { return (y - top_) * PixelsPerUnitY(); }

    // ---- drawing state (plain properties) ------------------------------------------
    std::int32_t ForeColor = 0;                     // RGB, red in the low byte
    std::int16_t DrawStyle = DrawStyles::Solid;
    std::int16_t DrawWidth = 1;
    std::int16_t DrawMode = DrawModes::CopyPen;
    std::string ToolTipText;                        // prompt of the pending mouse command
    std::int16_t MousePointer = 0;                  // 0 default arrow, 2 crosshair

    // ---- output ----------------------------------------------------------------------
    // Clears the whole drawable area to the background colour.
    virtual void Clear() = 0;
    // One open polyline through the points in order, with the pen of the line type
    // (1 to 8; 0 or any other value keeps the device's current pen). printing: the
    // pass goes to the printer (black pens of the printing widths).
    virtual void Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) = 0;
    // The device's own line operation, in a colour, with the current DrawMode,
    // DrawStyle and DrawWidth (the rubber bands and frame outlines use it).
    virtual void Line(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
    // One text turned by angle (radians, counter-clockwise) whose box is placed on the
    // anchor by the position code (0 to 8: left/right/centre by top/middle/bottom),
    // in an "Arial" font of sizePoints points. printing: black text.
    virtual void Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle,
                      std::int16_t code, bool printing) = 0;
    // A line of plain text at the device's current print position (the printer's
    // text output, which also starts a page).
    virtual void PrintLine(const std::string& text) = 0;
    // Printer document control; other devices ignore them.
    virtual void NewPage() {}
    virtual void EndDoc() {}

    // ---- font and text metrics ------------------------------------------------------
    virtual void SetFont(const std::string& name, double sizePoints, bool bold) = 0;
    virtual std::string FontName() const = 0;
    virtual double FontSize() const = 0;
    // Width and height of a text in the current font, in world units of the current
    // scale, signed as the axes are (a y-up scale gives a negative height).
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

protected:
    // Width and height of a text in the current font, in device pixels.
    virtual double TextWidthPixels(const std::string& text) const = 0;
    virtual double TextHeightPixels(const std::string& text) const = 0;

    // A new device starts in pixel scale over its drawable area; call from the
    // constructor of a derived device once its size is known.
    void ResetScaleToPixels();

private:
    std::int16_t scaleMode_ = ScaleModes::Pixels;
    double left_ = 0;
    double top_ = 0;
    double width_ = 1;
    double height_ = 1;
};

} // namespace tessaro
