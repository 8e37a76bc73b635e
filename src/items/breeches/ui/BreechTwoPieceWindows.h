#pragma once
// The item windows of the two-piece reducing breeches, "Reducing Breech - Two Piece - Angle
// Top" (frmBreechTwoPieceAngleTop) and "Reducing Breech - Two Piece - Parallel Top"
// (frmBreechTwoPieceParallelTop): one layout on the item-window template, four dimension
// boxes on the diagram, the "More" page with the option array optFlushSide ("Center line",
// chosen at start, or " Flush side"; saved in the parameter file's flush-side section),
// and a fixed note beside the pattern button. The two windows differ only in what boxes 2
// and 3 give (cone length and included angle, or cone height and centre distance), in
// their diagrams and in their help numbers. The reading lives in
// items/breeches/BreechTwoPieceParams.h.

#include <memory>

#include "items/breeches/BreechTwoPieceParams.h"
#include "shell/ui/frmItem.h"

class QLabel;

namespace tessaro {

class frmBreechTwoPiece : public frmItem {
    Q_OBJECT
public:
    // The window's layout for the one or the other top.
    static ItemWindowSpec Spec(BreechTwoPieceTop top);

    // The note in the pattern frame: one branch only is developed.
    QLabel* lblNote = nullptr;

protected:
    frmBreechTwoPiece(BreechTwoPieceTop top, int helpContext);

    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;

private:
    BreechTwoPieceTop top_;
    int helpContext_;
};

class frmBreechTwoPieceAngleTop : public frmBreechTwoPiece {
    Q_OBJECT
public:
    frmBreechTwoPieceAngleTop();
};

class frmBreechTwoPieceParallelTop : public frmBreechTwoPiece {
    Q_OBJECT
public:
    frmBreechTwoPieceParallelTop();
};

// Registers both windows with the item-window catalogue.
void RegisterBreechTwoPieceWindows();

} // namespace tessaro
