#include "display/Text.h"

#include <algorithm>
#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "settings/AppContext.h"

namespace tessaro {

namespace {

constexpr float kLargestFontPoints = 10000;

void RequireDevice(const DrawingDevice* device) {
    if (!device) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
}

} // namespace

bool PositionFactors(std::int16_t code, double& kx, double& ky) {
    if (code < 0 || code > 8) return false;
    static constexpr double kX[3] = {0, 1, 0.5};  // left, right, centre
    kx = kX[code % 3];
    ky = 0.5 * (code / 3);                          // top, middle, bottom
    return true;
}

void CText::setDevice(DrawingDevice& device, PixelTextOutput& output) {
    device_ = &device;
    output_ = &output;
}

void CText::HorizontalText(const C3DPoint& anchor, std::int16_t code) { DrawTextAt(anchor, 0.0, code); }

void CText::VerticalText(const C3DPoint& anchor, std::int16_t code) { DrawTextAt(anchor, HALF_PI, code); }

void CText::AlignedText(const C3DPoint& p1, const C3DPoint& p2, std::int16_t code) {
    const double d = Distance3D(p1, p2);
    TextString = UserRoundedText(d, Decimals);
    const double a = PlanAngle(p1, p2);
    DrawTextAt(PolarPoint(p1, a, d / 2), a, code);
}

C3DPoint CText::TextBoxOffset(const C3DPoint& anchor, double angle, std::int16_t code) const {
    RequireDevice(device_);
    // A failing step leaves its value as it was and the next step runs.
    double w = 0, h = 0;
    try { w = device_->TextWidth(TextString); } catch (const TessaroError&) {}
    try { h = device_->TextHeight(TextString); } catch (const TessaroError&) {}
    C3DPoint q(0, 0, 0);
    double kx = 0, ky = 0;
    if (PositionFactors(code, kx, ky)) {
        q.x = anchor.x - kx * w;
        q.y = anchor.y - ky * h;
    }
    try {
        const double b = PlanAngle(anchor, q) + angle;
        const double r = Distance3D(anchor, q);
        return PolarPoint(anchor, b, r);
    } catch (const TessaroError&) {
        return anchor;
    }
}

void CText::DrawTextAt(const C3DPoint& anchor, double angle, std::int16_t code) {
    RequireDevice(device_);
    DrawingDevice& d = *device_;
    if (std::fabs(TextSize) < 1) TextSize = 1;

    // Keep the device's colour and scale; they are put back whatever happens.
    const std::int32_t foreColor = d.ForeColor;
    const double left = d.ScaleLeft(), top = d.ScaleTop(), width = d.ScaleWidth(), height = d.ScaleHeight();
    struct Restore {
        DrawingDevice& d;
        std::int32_t colour;
        double left, top, width, height;
        ~Restore() {
            d.setScaleTop(top);
            d.setScaleLeft(left);
            d.setScaleWidth(width);
            d.setScaleHeight(height);
            d.ForeColor = colour;
        }
    } restore{d, foreColor, left, top, width, height};

    d.ForeColor = Printing ? 0 : gOptions.DisplayTextColor;
    const PixelMapping mapping = PixelMapping::Of(d, CornerPrecision::Double);

    // The device's font becomes "Arial" of the text's size; its reported face name goes
    // into the font record.
    d.SetFont("Arial", std::min(std::fabs(TextSize), kLargestFontPoints), false);
    TextFont font;
    const std::string face = d.FontName();
    if (face.size() + 1 > font.FaceName.size())
        throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
    std::copy(face.begin(), face.end(), font.FaceName.begin());

    const C3DPoint s = TextBoxOffset(anchor, angle, code);

    // Height in pixels for the device's vertical resolution (negative: the em size),
    // truncated toward zero; the escapement in tenths of a degree.
    font.Height = ToInt32(-static_cast<double>(TextSize) * d.DotsPerInchY()) / 72;
    font.Escapement = ToInt32(RadToDeg(angle) * 10);

    const std::int32_t px = mapping.ToPixelX(s.x);
    const std::int32_t py = mapping.ToPixelY(s.y);
    if (output_) output_->PixelText(px, py, TextString, font);
}

} // namespace tessaro
