#pragma once
// The item windows of the "Breech" (frmBreech) and the "Reducing Breech"
// (frmBreechReducing): the item-window template with the three diagrams of each window,
// their dimension boxes and the option buttons that choose the layout of the pieces
// ("Arrange Horizontally", "Arrange Vertically") or the piece to develop ("Trunk",
// "Left Branch", "Right Branch"). Choosing a button does not redraw. The readings live in
// items/breeches/BreechParams.h.

#include <memory>

#include "shell/ui/frmItem.h"

class QGroupBox;

namespace tessaro {

class frmBreech : public frmItem {
    Q_OBJECT
public:
    frmBreech();
    static ItemWindowSpec Spec();

protected:
    // The layout options under the pattern button when they do not fit beside it.
    void PlaceLayoutOptions();
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmBreechReducing : public frmItem {
    Q_OBJECT
public:
    frmBreechReducing();
    static ItemWindowSpec Spec();

    // Holds the three option buttons under the control column.
    QGroupBox* fraPatternSelect = nullptr;

protected:
    // The piece options in one row, or in two where one row is too narrow for them.
    void PlacePieceOptions();
    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers both windows with the item-window catalogue.
void RegisterBreechWindows();

} // namespace tessaro
