/*
 * Treats the view list as a history whose last item is the current view. Each command either
 * appends a changed copy of the current view or removes the last entry. An empty history falls
 * back to DefaultView. The limit and no-previous-view messages go through MsgBox, and the list is
 * left unchanged whenever a message shows.
 */
#include "display/ViewCommands.h"

#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

void ShowZoomLimitMessage() { MsgBox(MessageText(81), MsgButtons::OK, MsgIcon::None, ""); }

} // namespace

bool CheckZoomLimit(const CViewList& views) {
    if (views.Count() == 0) return true;
    // Item is 1-based, so Count() indexes the current view.
    double z = views.Item(views.Count()).ZoomFactor;
    // This compares as double, while ZoomBy compares the value rounded to float.
    if (z > static_cast<double>(kZoomMaximum) || z < static_cast<double>(kZoomMinimum)) {
        ShowZoomLimitMessage();
        return false;
    }
    return true;
}

void PreviousView(CViewList& views) {
    if (views.Count() <= 1) {
        MsgBox("No Previous View", MsgButtons::OK, MsgIcon::None, "");
        return;
    }
    views.Remove(views.Count());
}

void ZoomBy(double factor, CViewList& views) {
    if (views.Count() == 0) return;
    // The limit is tested before multiplying, so a zoom of 8000 times 2 appends 16000; only the
    // next ZoomBy refuses.
    float z = static_cast<float>(views.Item(views.Count()).ZoomFactor);
    if (z > kZoomMaximum || z < kZoomMinimum) {
        ShowZoomLimitMessage();
        return;
    }
    CViewPoint v = CopyCurrentView(views);
    v.ZoomFactor = v.ZoomFactor * factor;
    views.Add(v);
}

CViewPoint DefaultView() {
    CViewPoint v;
    v.AroundZ = HALF_PI;
    v.FromXY = HALF_PI;
    v.PanX = 0;
    v.PanY = 0;
    v.ZoomFactor = 1;
    v.Patternview = false;
    return v;
}

void SetPresetView(std::int16_t index, CViewList& views) {
    CViewPoint v = views.Count() == 0 ? DefaultView() : CopyCurrentView(views);
    switch (index) {
    case 0: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(135); break;
    case 1: v.FromXY = DegToRad(0); v.AroundZ = HALF_PI; break;
    case 2: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(45); break;
    case 3: v.FromXY = DegToRad(0); v.AroundZ = PI; break;
    case 4: v.FromXY = HALF_PI; v.AroundZ = DegToRad(0); break;
    case 5: v.FromXY = DegToRad(0); v.AroundZ = DegToRad(0); break;
    case 6: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(225); break;
    case 7: v.FromXY = DegToRad(0); v.AroundZ = DegToRad(270); break;
    case 8: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(315); break;
    case 9: v.FromXY = HALF_PI; v.AroundZ = HALF_PI; break;
    // Any other index keeps the copied angles but still appends the view and clears Patternview.
    default: break;
    }
    v.Patternview = (index == 9);
    views.Add(v);
}

CViewPoint CopyCurrentView(const CViewList& views) {
    if (views.Count() == 0) return DefaultView();
    return views.Item(views.Count());  // a copy of the current view
}

} // namespace tessaro
