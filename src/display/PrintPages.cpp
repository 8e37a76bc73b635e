/*
 * Builds a print frame's closed rectangular outline from its origin and sizes, and stores copies
 * of frames in the frame list, each with its own origin point.
 */
#include "display/PrintPages.h"

namespace tessaro {

void CPrintPage::ListBoundaryPoints() {
    if (!OriginPoint) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const C3DPoint& O = *OriginPoint;
    auto list = NewPoints();
    list->Add(O.x, O.y, O.z);
    // With origin (10, 20), PageLength 100 and PageWidth 50, the outline runs (10,20), (110,20),
    // (110,70), (10,70) and then back to (10,20).
    list->Add(O.x + PageLength, O.y, O.z);
    list->Add(O.x + PageLength, O.y + PageWidth, O.z);
    list->Add(O.x, O.y + PageWidth, O.z);
    list->Add(O.x, O.y, O.z);
    BoundaryList = list;
}

CPrintPage& CPrintPages::Add(const CPrintPage& page) {
    if (!page.OriginPoint) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto stored = std::make_shared<CPrintPage>();
    stored->PageLength = page.PageLength;
    stored->PageWidth = page.PageWidth;
    stored->BoundaryList = page.BoundaryList;
    stored->OriginPoint = std::make_shared<C3DPoint>(page.OriginPoint->x, page.OriginPoint->y, page.OriginPoint->z);
    stored->PrintMe = page.PrintMe;
    return append(stored);
}

} // namespace tessaro
