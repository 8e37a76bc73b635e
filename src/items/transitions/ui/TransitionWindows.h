#pragma once
// The item windows of the transitions on CTransition: "Rectangle to Round"
// (frmRectRound1), "Rectangle (Radius) to Round" (frmRectRound2) and "Rectangle to
// Ellipse" (frmRectEllipse). Each is the item-window template with its diagrams, dimension
// boxes and the two axis groups (optTopAngle, optBaseAngle) of its Type 2 More page; the
// readings themselves live in items/transitions/TransitionParams.h.

#include <memory>

#include "items/transitions/TransitionParams.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

// What the transition windows share: their item class and the axis groups.
class frmTransitionItem : public frmItem {
    Q_OBJECT
protected:
    using frmItem::frmItem;
    std::shared_ptr<CItem> NewItem() override;
    // The buttons chosen in optTopAngle and optBaseAngle.
    TiltAxes ChosenAxes() const;
    // The common start-up settings: Type 1, both axis groups on "Angle about Y-axis",
    // the seam fixed on the +X side, only the seam lap, one surface, the help number and
    // whether diagonals are offered.
    void InitTransition(int helpContext, bool diagonals);
    // Adds the reading's description lines and hands its members to the item; false when
    // there is no reading (a check failed).
    bool TakeReading(const std::optional<TransitionReading>& reading);

    // The two axis groups of a Type 2 More page (type 1 counted from 0).
    static void AddAxisGroups(ItemWindowSpec& spec);
};

class frmRectRound1 : public frmTransitionItem {
    Q_OBJECT
public:
    frmRectRound1();
    static ItemWindowSpec Spec();

protected:
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmRectRound2 : public frmTransitionItem {
    Q_OBJECT
public:
    frmRectRound2();
    static ItemWindowSpec Spec();

protected:
    // With a corner radius of 0 (after compensation) diagonals are no longer offered and
    // any request for them is dropped.
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmRectEllipse : public frmTransitionItem {
    Q_OBJECT
public:
    frmRectEllipse();
    static ItemWindowSpec Spec();

protected:
    // As frmRectRound2: diagonals follow the corner radius.
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the three windows with the item-window catalogue.
void RegisterTransitionWindows();

} // namespace tessaro
