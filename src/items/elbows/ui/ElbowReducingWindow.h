#pragma once
// The item window of the two-piece reducing elbow ("Reducing Elbow", frmElbowReducing): a
// right-angle elbow (Type 1) or one of an entered angle (Type 2), both pieces cut from one
// cone, which the note in the pattern frame tells the user. The item-window template with
// its diagrams and boxes, and its hooks; the reading itself lives in
// items/elbows/ElbowReducingParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmElbowReducing : public frmItem {
    Q_OBJECT
public:
    frmElbowReducing();
    static ItemWindowSpec Spec();

    // The note beside the pattern button: both pieces come from one cone.
    QLabel* lblNote = nullptr;
    // "90" where Type 1's diagram marks the fixed angle between the legs.
    QLabel* lblAngle = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterElbowReducingWindow();

} // namespace tessaro
