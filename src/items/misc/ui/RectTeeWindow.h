#pragma once
// The item window of the "Rectangular Tee" (frmRectTee), opened from parameter files only:
// two types on plans of the tee, the square tee (seven boxes, "Depth" beside the depth box
// as lblDepth) and the angled tee (seven boxes, "Depth" as Label1). No checks, no
// description lines; the tee has no pattern. The reading lives in
// items/misc/RectTeeParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmRectTee : public frmItem {
    Q_OBJECT
public:
    frmRectTee();
    static ItemWindowSpec Spec();

    // "Depth", beside the depth box of Type 1 and of Type 2.
    QLabel* lblDepth = nullptr;
    QLabel* Label1 = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterRectTeeWindow();

} // namespace tessaro
