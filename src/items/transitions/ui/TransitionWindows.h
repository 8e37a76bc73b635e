#pragma once
// The item windows of the transitions on CTransition: "Rectangle to Round"
// (frmRectRound1), "Rectangle (Radius) to Round" (frmRectRound2) and "Rectangle to
// Ellipse" (frmRectEllipse), each with the two axis groups (optTopAngle, optBaseAngle) of
// its Type 2 More page, and "Rectangle to Rectangle (folded)" (frmRectToRectRad) and "Oval
// to Oval" (frmOvalToOval), which have none. Each is the item-window template with its
// diagrams and dimension boxes; the readings themselves live in
// items/transitions/TransitionParams.h.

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
    // The start-up settings every transition window shares: Type 1, the seam fixed on the
    // +X side, the lap sizes offered (LapEnable's bit mask), one surface, the help number
    // and whether diagonals are offered.
    void InitSections(int helpContext, bool diagonals, std::int16_t lapEnable);
    // The windows with axis groups: the above with only the seam lap, and both axis groups
    // on "Angle about Y-axis".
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

// Two rectangles with rounded corners, one radius per section.
class frmRectToRectRad : public frmTransitionItem {
    Q_OBJECT
public:
    frmRectToRectRad();
    static ItemWindowSpec Spec();

protected:
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Two ovals, the straight sides along X.
class frmOvalToOval : public frmTransitionItem {
    Q_OBJECT
public:
    frmOvalToOval();
    static ItemWindowSpec Spec();

protected:
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the five windows with the item-window catalogue.
void RegisterTransitionWindows();

} // namespace tessaro
