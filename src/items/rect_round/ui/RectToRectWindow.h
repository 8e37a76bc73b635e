#pragma once
// The item window "Rectangle to Rectangle" (frmRectToRect): the item-window template with
// four types, each a plan on its first page and a side view on its second, 33 dimension
// boxes, and its two hooks; the reading itself lives in items/rect_round/RectToRectParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmRectToRect : public frmItem {
    Q_OBJECT
public:
    frmRectToRect();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    // Type 1 first; no laps, no half pattern, no join angle, no material: the thickness
    // takes no part in this item.
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterRectToRectWindow();

} // namespace tessaro
