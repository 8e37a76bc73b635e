#pragma once
// The item windows of the two-piece elbow ("Elbow", frmElbow) and the Tavlin mitre
// ("Tavlin Mitre", frmTavlinMitre): the item-window template with their diagrams and
// dimension boxes, and their hooks; the readings themselves live in
// items/elbows/ElbowParams.h. The Tavlin mitre has no picture in the item menu: it opens
// from a parameter file.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmElbow : public frmItem {
    Q_OBJECT
public:
    frmElbow();
    static ItemWindowSpec Spec();

    // The note in the pattern frame: both pieces come from one cylinder.
    QLabel* lblNote = nullptr;
    // "90" where Type 2's diagram marks the fixed angle between the legs.
    QLabel* lblAngle = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmTavlinMitre : public frmItem {
    Q_OBJECT
public:
    frmTavlinMitre();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the two windows with the item-window catalogue.
void RegisterElbowWindows();

} // namespace tessaro
