#pragma once
// The item windows of the segmented bends: "Segmented Bend" (frmSegBendParallel), a
// lobster-back bend of 90 degrees (Type 1) or of any angle (Type 2) with its "Select
// Pattern" choice, and "Pipe to Bend" (frmPipeToBend). Each is the item-window template
// with its diagrams, boxes and labels, and its hooks; the readings themselves live in
// items/bends/BendParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmSegBendParallel : public frmItem {
    Q_OBJECT
public:
    frmSegBendParallel();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmPipeToBend : public frmItem {
    Q_OBJECT
public:
    frmPipeToBend();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the two windows with the item-window catalogue.
void RegisterBendWindows();

} // namespace tessaro
