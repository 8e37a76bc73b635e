/*
 * Maps each dimensioning type of the rectangle-to-rectangle window to its boxes and tells which
 * type and page a box belongs to. It reads and checks the boxes into RectToRectMembers and
 * description lines, which ApplyRectToRect copies onto a CRectToRect. All values are read before
 * the checks run. The four lengths must be positive and the height non-zero, and a failing check
 * brings forward the page that holds its box. The type also selects the diagonal pattern.
 */
#include "items/rect_round/RectToRectParams.h"

#include <utility>

#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// A -1 marks a dimension the type has no box for. Type 0 has no tilts or rotation, and only type 3
// has a rotation.
constexpr RectToRectBoxes kTypes[] = {
    // topX topY baseX baseY offX offY height topAngle baseAngle rotation
    {3, 0, 4, 1, 5, 2, 6, -1, -1, -1},
    {10, 7, 11, 8, 12, 9, 13, 15, 14, -1},
    {19, 16, 20, 17, 22, 18, 21, 24, 23, -1},
    {25, 26, 27, 28, 29, 30, 32, 24, 23, 31},
};

// The boxes of each type's second page.
bool OnSecondPage(int box) {
    return (box >= 3 && box <= 6) || (box >= 10 && box <= 15) || (box >= 19 && box <= 24) || box == 32;
}

} // namespace

const RectToRectBoxes& RectToRectBoxesOf(std::int16_t dtype) {
    // Type 0 and any Dtype outside 1 to 3 use the first row.
    return dtype >= 1 && dtype <= 3 ? kTypes[dtype] : kTypes[0];
}

std::int16_t RectToRectBoxType(int box) {
    // Goes by box number alone: 0 to 6 is type 0, 7 to 15 type 1, 16 to 24 type 2, and 25 and
    // above type 3. A negative box counts as type 0.
    if (box <= 6) return 0;
    if (box <= 15) return 1;
    if (box <= 24) return 2;
    return 3;
}

bool RectToRectBoxOnSecondPage(int box) { return OnSecondPage(box); }

std::optional<RectToRectReading> ReadRectToRectParameters(const ParameterInput& in) {
    const RectToRectBoxes& b = RectToRectBoxesOf(in.dtype);
    RectToRectReading out;
    RectToRectMembers& m = out.members;

    // A dimension the type has no box for is 0.
    auto value = [&](int box) { return box < 0 ? 0.0 : in.Value(box); };
    auto angle = [&](int box) { return box < 0 ? 0.0 : DegToRad(in.Value(box)); };
    m.Dtype = in.dtype;
    m.TopLengthX = value(b.topX);
    m.TopLengthY = value(b.topY);
    m.BaseLengthX = value(b.baseX);
    m.BaseLengthY = value(b.baseY);
    m.TopOffsetX = value(b.offsetX);
    m.TopOffsetY = value(b.offsetY);
    m.Height = value(b.height);
    m.TopTiltY = angle(b.topAngle);
    m.BaseTiltY = angle(b.baseAngle);
    m.TopRotation = angle(b.rotation);
    // The type doubles as the diagonal pattern: 0 gives none, and 1 to 3 give the patterns
    // CRectToRect describes.
    m.Diagonal = in.dtype;

    // A failing check brings forward the page that carries its box.
    auto pages = [&](int box) {
        // Returns (hide, show): a second-page box hides front and shows plan, and any other box
        // does the reverse.
        return OnSecondPage(box) ? std::pair{in.front, in.plan} : std::pair{in.plan, in.front};
    };
    for (int box : {b.topY, b.baseY, b.topX, b.baseX}) {
        const auto [hide, show] = pages(box);
        if (CheckGreaterThan(in.Box(box), 0, hide, show)) return std::nullopt;
    }
    {
        const auto [hide, show] = pages(b.height);
        // The height may be negative but not 0.
        if (CheckNotEqual(in.Box(b.height), 0, hide, show)) return std::nullopt;
    }

    // Each line quotes its box as typed.
    auto line = [&](const char* caption, int box) { out.lines.push_back(caption + in.Text(box)); };
    line("Top length X = ", b.topX);
    line("Top length Y = ", b.topY);
    line("Base length X = ", b.baseX);
    line("Base length Y = ", b.baseY);
    line("Offset X = ", b.offsetX);
    line("Offset Y = ", b.offsetY);
    line("Height = ", b.height);
    // Types 1 to 3 carry both tilts, and only type 3 carries a rotation.
    if (b.topAngle >= 0) {
        line("Top angle = ", b.topAngle);
        line("Base angle = ", b.baseAngle);
    }
    if (b.rotation >= 0) line("Top rotation = ", b.rotation);
    // Closes with the thickness line only; the dimensions reach the item as typed.
    out.lines.push_back(ThicknessLine(in.Settings().Thickness));
    return out;
}

void ApplyRectToRect(const RectToRectMembers& m, CRectToRect& item) {
    item.Dtype = m.Dtype;
    item.TopLengthX = m.TopLengthX;
    item.TopLengthY = m.TopLengthY;
    item.TopOffsetX = m.TopOffsetX;
    item.TopOffsetY = m.TopOffsetY;
    item.Height = m.Height;
    item.BaseLengthX = m.BaseLengthX;
    item.BaseLengthY = m.BaseLengthY;
    // No box supplies the X tilts, so they are reset to 0, as is JoinAngle; this item takes no
    // side count.
    item.BaseTiltX = 0;
    item.BaseTiltY = m.BaseTiltY;
    item.TopTiltX = 0;
    item.TopTiltY = m.TopTiltY;
    item.TopRotation = m.TopRotation;
    item.Diagonal = m.Diagonal;
    item.JoinAngle = 0;
}

} // namespace tessaro
