#pragma once
// The Elliptical Hole window (frmEllipticalHole): one type with six boxes on the
// item-window template; the reading lives in items/misc/EllipticalHoleParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmEllipticalHole : public frmItem {
    Q_OBJECT
public:
    frmEllipticalHole();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterEllipticalHoleWindow();

} // namespace tessaro
