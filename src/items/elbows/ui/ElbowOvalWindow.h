#pragma once
// The item window of the two-piece oval elbow ("Oval Elbow", frmElbowOval): the
// item-window template with three types, each with a main page (the elbow, its legs and
// angle) and a second page (the section: base diameter and base length), and its hooks;
// the reading itself lives in items/elbows/ElbowOvalParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmElbowOval : public frmItem {
    Q_OBJECT
public:
    frmElbowOval();
    static ItemWindowSpec Spec();

    // The note in the pattern frame: both pieces come from one flattened cylinder.
    QLabel* Text1 = nullptr;
    // "90" where Type 2's diagram marks the fixed angle between the legs.
    QLabel* Label1 = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterElbowOvalWindow();

} // namespace tessaro
