#pragma once
// The item windows of the pyramid ("Pyramid", frmPyramid) and the prism ("Prism",
// frmPrism). Each is the item-window template with its four diagrams, its dimension
// boxes and its two hooks; the readings live in items/rect_round/PyramidParams.h and
// PrismParams.h. Both hold the side count last read in the template's NoOfSides, which
// the pattern-settings dialog offers its seam positions by.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmPyramid : public frmItem {
    Q_OBJECT
public:
    frmPyramid();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmPrism : public frmItem {
    Q_OBJECT
public:
    frmPrism();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the two windows with the item-window catalogue.
void RegisterPyramidPrismWindows();

} // namespace tessaro
