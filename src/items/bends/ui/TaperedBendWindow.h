#pragma once
// The item window of the tapered bend ("Tapered Bend", FrmSegBendTapered): a bend through
// 90 degrees (Type 1) or through any angle (Type 2), every piece cut from one cone, which
// the note in the pattern frame tells the user. The item-window template with its
// diagrams, boxes and labels, and its hooks; the reading itself lives in
// items/bends/TaperedBendParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class FrmSegBendTapered : public frmItem {
    Q_OBJECT
public:
    FrmSegBendTapered();
    static ItemWindowSpec Spec();

    // The note beside the pattern button: all pieces come from one cone.
    QLabel* Text1 = nullptr;

protected:
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the window with the item-window catalogue.
void RegisterTaperedBendWindow();

} // namespace tessaro
