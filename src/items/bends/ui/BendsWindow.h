#pragma once
// The item window of "Bends" (frmBends): a plate strip bent along a path of six points,
// opened from parameter files only. One type, no diagram: a table of boxes, x, y and the
// inside radius for the start point, four bends and the end point, with the plate width
// above it. The start point's x and y stay at 0 (disabled); the radius boxes of the start
// and end points are not shown. The reading lives in items/bends/BendsParams.h.

#include <array>
#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmBends : public frmItem {
    Q_OBJECT
public:
    frmBends();
    static ItemWindowSpec Spec();

    // The captions of the table: 0 "X", 1 "Y", 2 "Radius", 3 "Start Point", 4 to 7
    // "Bend 1" to "Bend 4", 8 "End Point", 9 "Width".
    std::array<QLabel*, 10> Label1{};

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterBendsWindow();

} // namespace tessaro
