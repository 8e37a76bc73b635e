#pragma once
// The item window of the "Mitre Elbow" (frmMitreElbow), opened from parameter files only:
// one type on a plan of the duct, five boxes (plan width, the two leg lengths, the angle
// between the centre lines and the depth, with the label "Depth" beside it). No checks, no
// description lines; the reading lives in items/elbows/MitreElbowParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmMitreElbow : public frmItem {
    Q_OBJECT
public:
    frmMitreElbow();
    static ItemWindowSpec Spec();

    // "Depth", beside the depth box.
    QLabel* lblDepth = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterMitreElbowWindow();

} // namespace tessaro
