#pragma once
// Small records the item windows, the display and the parameter file share: views and
// the view history, the result of picking a drawn point, user dimensions and the lines
// of the label block. They hold values only; the display gives them their effect.

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/Points.h"

namespace tessaro {

// A 1-based list that owns its elements: Add stores a new element holding copies of the
// given element's fields and returns the stored one; the given element is not kept.
template <typename T>
class CCopyList : public CRefList<T> {
public:
    T& Add(const T& element) { return this->append(std::make_shared<T>(element)); }
    // Raises AbsentObject for an absent element.
    T& Add(const std::shared_ptr<T>& element) {
        if (!element) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
        return Add(*element);
    }
};

// One view of an item window. A new view is all zero with Patternview false.
class CViewPoint {
public:
    double AroundZ = 0;     // azimuth of the model view (radians)
    double FromXY = 0;      // elevation of the model view (radians)
    double PanX = 0;
    double PanY = 0;
    double ZoomFactor = 0;
    bool Patternview = false;  // true: the pattern view; false: a model view
};

// The view history of one item window; the current view is the last entry, Item(Count()).
class CViewList : public CCopyList<CViewPoint> {};

// Codes of the list a picked point or a dimension end refers to.
namespace ListCode {
inline constexpr std::int16_t RefPoint = 0;      // the surface's RefPoint (point number 0)
inline constexpr std::int16_t List1 = 1;
inline constexpr std::int16_t List2 = 2;
inline constexpr std::int16_t List3 = 3;
inline constexpr std::int16_t DisplayList = 4;   // a list of the display object itself
inline constexpr std::int16_t ExtentsCorners = 5; // corners of the extents frame
} // namespace ListCode

// The drawn point nearest to the mouse. Both points are kept as the references given.
class CNearestPoint {
public:
    PointPtr TruePoint;    // the point of the model or pattern itself
    PointPtr ScreenPoint;  // the point as drawn
    std::int16_t surfaceNo = 0;  // 1-based among the surfaces drawn
    std::int16_t PointNo = 0;    // 1-based in the list, 0 for the reference point
    std::int16_t ListNo = 0;     // a ListCode
};

// A user dimension between two drawn points, kept as indices so that it follows the
// points when the pattern is redrawn, moved or rotated.
class CDimension {
public:
    std::int16_t PointNo1 = 0;
    std::int16_t PointNo2 = 0;
    std::int16_t ListNo1 = 0;
    std::int16_t ListNo2 = 0;
    std::int16_t SurfaceNo1 = 0;
    std::int16_t SurfaceNo2 = 0;
};

class CDimensions : public CCopyList<CDimension> {};

// One text line of the label block.
class CLabel {
public:
    std::string LabelString;
};

class CLabels : public CCopyList<CLabel> {};

using ViewPointPtr = std::shared_ptr<CViewPoint>;
using ViewListPtr = std::shared_ptr<CViewList>;
using NearestPointPtr = std::shared_ptr<CNearestPoint>;
using DimensionPtr = std::shared_ptr<CDimension>;
using DimensionsPtr = std::shared_ptr<CDimensions>;
using LabelPtr = std::shared_ptr<CLabel>;
using LabelsPtr = std::shared_ptr<CLabels>;

inline ViewListPtr NewViewList() { return std::make_shared<CViewList>(); }
inline DimensionsPtr NewDimensions() { return std::make_shared<CDimensions>(); }
inline LabelsPtr NewLabels() { return std::make_shared<CLabels>(); }

// Appends a new line holding a copy of text to labels (an empty text adds an empty line).
void AddLabelText(const std::string& text, CLabels& labels);
// As above; raises AbsentObject when labels is absent.
void AddLabelText(const std::string& text, const LabelsPtr& labels);

} // namespace tessaro
