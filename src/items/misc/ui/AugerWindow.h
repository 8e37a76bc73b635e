#pragma once
// The Auger window (frmAuger): four types on the item-window template, no option
// buttons, no second pages; the reading lives in items/misc/AugerParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmAuger : public frmItem {
    Q_OBJECT
public:
    frmAuger();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterAugerWindow();

} // namespace tessaro
