#pragma once
// A display object over a recording device with one current view, ready to scale.

#include <memory>

#include "display/ObjectDisplay.h"
#include "display/RecordingDevice.h"

namespace tessaro::testing {

struct DisplayOnDevice {
    std::shared_ptr<RecordingDevice> device;
    CObjectDisplay display;

    // A device of w by h pixels (also its outer size) and one view with the given zoom
    // and pan; WorldExtents 200.
    DisplayOnDevice(double w = 800, double h = 400, double zoom = 1, double panX = 0, double panY = 0)
        : device(std::make_shared<RecordingDevice>(w, h)) {
        display.DisplayDevice = device;
        display.Device = device;
        display.ViewList = NewViewList();
        CViewPoint v;
        v.ZoomFactor = zoom;
        v.PanX = panX;
        v.PanY = panY;
        display.ViewList->Add(v);
        UseCurrentView();
        display.InitWorldWindow(200, 150);
    }

    // Makes the last view of the history the view of the pass.
    void UseCurrentView() { display.ViewPoint = display.ViewList->ItemPtr(display.ViewList->Count()); }

    // The world window's centre and extent after the display scale is set.
    double CentreX() const { return device->ScaleLeft() + device->ScaleWidth() / 2; }
    double CentreY() const { return device->ScaleTop() + device->ScaleHeight() / 2; }
};

inline PointsPtr MakeList(std::initializer_list<C3DPoint> points) {
    auto list = NewPoints();
    for (const C3DPoint& p : points) list->Add(p);
    return list;
}

} // namespace tessaro::testing
