#pragma once
// The item window "Oval Segmented Bend" (frmSegBendOval): a lobster-back bend of an oval
// duct through 90 degrees (Type 1) or any angle (Type 2), the section's overall length on
// each type's "More" page, and the "Select Pattern" choice of every piece or of the end
// pieces and one intermediate. The reading lives in items/bends/SegBendOvalParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmSegBendOval : public frmItem {
    Q_OBJECT
public:
    frmSegBendOval();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterSegBendOvalWindow();

} // namespace tessaro
