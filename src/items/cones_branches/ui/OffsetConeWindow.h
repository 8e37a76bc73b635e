#pragma once
// The item window of the "Offset Cone" (frmOffsetCone): the item-window template with the
// two diagrams of its types and their dimension boxes, the label "90" at the right angle of
// the second diagram, and its hooks; the reading itself lives in
// items/cones_branches/OffsetConeParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmOffsetCone : public frmItem {
    Q_OBJECT
public:
    frmOffsetCone();
    static ItemWindowSpec Spec();

    // "90" at the foot of the vertical side of Type 2's diagram.
    QLabel* Label1 = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterOffsetConeWindow();

} // namespace tessaro
