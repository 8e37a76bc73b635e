#pragma once
// The item windows of the right cones and cylinders: "Right Cone" (frmRightCone1),
// "Truncated Right Cone" (frmRightCone2), "Right Cylinder" (frmRightCylinder) and
// "Oval Right Cylinder" (frmOvalRightCylinder). Each is the item-window template with
// its diagrams and dimension boxes, and its three hooks; the readings themselves live in
// items/cones_cylinders/RightConeParams.h and RightCylinderParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

namespace tessaro {

class frmRightCone1 : public frmItem {
    Q_OBJECT
public:
    frmRightCone1();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmRightCone2 : public frmItem {
    Q_OBJECT
public:
    frmRightCone2();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
    // Types 4 and 5 (the ridges) fix the seam at angle 0.
    void TypeChanged() override;
};

class frmRightCylinder : public frmItem {
    Q_OBJECT
public:
    frmRightCylinder();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
    // Types 4 and 6 (the ridges) fix the seam at angle 0.
    void TypeChanged() override;
};

class frmOvalRightCylinder : public frmItem {
    Q_OBJECT
public:
    frmOvalRightCylinder();
    static ItemWindowSpec Spec();

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the four windows with the item-window catalogue.
void RegisterRoundItemWindows();

} // namespace tessaro
