// The item window's view, dimension, label and mouse commands and the graphics box's
// mouse and key handlers.
//
// Most mouse commands only arm a mode of the window's MouseModeState with a prompt in
// the graphics box's tool tip; the press, move and release in the graphics box then do
// the work through the display's mouse procedures (display/MouseModes.h), which draw
// their rubber bands on the band device. An armed mode repeats at every drag or click
// until the next command or a key release cancels it; only a dimension removal ends at
// the next release.

#include <QCursor>
#include <QPoint>
#include <memory>

#include "display/MouseModes.h"
#include "display/ViewCommands.h"
#include "display/ui/GraphicsBox.h"
#include "display/ui/RubberBand.h"
#include "display/ui/frmDimensionOptions.h"
#include "display/ui/frmLabelDialog.h"
#include "platform/MessageSeam.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"

namespace tessaro {

namespace {

// Numbered texts of the commands.
constexpr int kMsgPatternViewOnly = 71;
constexpr int kMsgPositionLabel = 73;
constexpr int kMsgCannotDoNow = 76;
constexpr int kMsgSelectDimension = 84;
constexpr int kMsgPickTwoPoints = 86;
constexpr int kMsgPickRotationLine = 87;

} // namespace

// ---- the pattern-view guards -------------------------------------------------------------------

bool IsPatternView(const ViewListPtr& viewList) {
    return viewList && viewList->Count() > 0 && viewList->Item(viewList->Count()).Patternview;
}

bool RequirePatternView(const ViewListPtr& viewList) {
    if (IsPatternView(viewList)) return true;
    MsgBox(MessageText(kMsgPatternViewOnly), MsgButtons::OK, MsgIcon::None, "");
    return false;
}

std::int16_t RequirePatternViewValue(const ViewListPtr& viewList, std::int16_t value) {
    return RequirePatternView(viewList) ? value : 0;
}

// ---- view commands ---------------------------------------------------------------------------

void frmItem::ZoomPrevious() {
    PreviousView(*m_ViewList);
    RefreshDrawing();
}

void frmItem::ZoomX(double factor) {
    CancelMouseModes();
    if (!m_ModelValid) return;
    ZoomBy(factor, *m_ViewList);
    RefreshDrawing();
}

void frmItem::ZoomWindow() {
    CancelMouseModes();
    if (!m_ModelValid) return;
    m_Mouse.ZoomWindowMode = CheckZoomLimit(*m_ViewList);
}

void frmItem::PanView() {
    CancelMouseModes();
    m_Mouse.PanMode = true;
    SetGraphicPrompt(MessageText(kMsgPickTwoPoints));
}

// ---- measuring and user dimensions ------------------------------------------------------------

void frmItem::MeasureDistance() {
    CancelMouseModes();
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    m_Mouse.MeasureMode = true;
    SetGraphicPrompt(MessageText(kMsgPickTwoPoints));
}

void frmItem::AddDimension(std::int16_t kind) {
    CancelMouseModes();
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    m_Mouse.DimensionPick = RequirePatternViewValue(m_ViewList, kind);
    // A refused guard (or no kind at all) leaves no mode and no prompt.
    if (m_Mouse.DimensionPick > 0) SetGraphicPrompt(MessageText(kMsgPickTwoPoints));
}

void frmItem::RemoveDimension() {
    CancelMouseModes();
    SetGraphicPointer(MousePointers::Default);
    SetGraphicPrompt(MessageText(kMsgSelectDimension));
    m_Mouse.RemoveDimensionMode = true;
}

void frmItem::RemoveAllDimensions() {
    CancelMouseModes();
    m_DimensionList = NewDimensions();
    // The display draws the window's list from the next redraw on; hand it over now so
    // that nothing can reach the old list in between.
    m_Display->DimensionList = m_DimensionList;
    RefreshDrawing();
}

void frmItem::DimensionOptionsDialog() {
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    if (!RequirePatternView(m_ViewList)) return;
    ShowDimensionOptions(*m_Display, DiagonalsAvailable, this);
    RefreshDrawing();
}

// ---- turning the pattern and placing the label ------------------------------------------------

void frmItem::RotatePattern() {
    CancelMouseModes();
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    if (!IsPatternView(m_ViewList)) {
        ShowUserError(MessageText(kMsgPatternViewOnly));
        return;
    }
    m_Mouse.RotateMode = true;
    SetGraphicPrompt(MessageText(kMsgPickRotationLine));
}

void frmItem::PlaceLabel() {
    auto dialog = std::make_unique<frmLabelDialog>(this);
    CancelMouseModes();
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    m_Mouse.PlaceLabelMode = true;
    ShowLabelDialog(*dialog, m_LabelList.get(), m_Display->LabelPoint, m_LabelConfirmed);

    // Only "OK" confirms: a dialog closed from its title bar changes nothing either.
    if (dialog->lblStatus != "OK") {
        m_Mouse.PlaceLabelMode = false;
        return;
    }
    m_LabelConfirmed = true;
    m_Comment1 = dialog->txtLabelItem[0]->text().toStdString();
    m_Comment2 = dialog->txtLabelItem[1]->text().toStdString();
    if (m_LabelList) {
        // The label list begins with the two comment lines.
        while (m_LabelList->Count() < 2) AddLabelText("", *m_LabelList);
        m_LabelList->Item(1).LabelString = m_Comment1;
        m_LabelList->Item(2).LabelString = m_Comment2;
    }

    if (!dialog->chkDisplayLabel->isChecked()) {
        m_Display->LabelPoint = nullptr;
        m_Mouse.PlaceLabelMode = false;
        RefreshDrawing();
        return;
    }
    // The next release in the graphics box places the block.
    SetGraphicPrompt(MessageText(kMsgPositionLabel));
}

// ---- the graphics box's handlers ---------------------------------------------------------------

void frmItem::pboxGraphicWindow_MouseDown(int button, int, double x, double y) {
    const PressOutcome outcome =
        GraphicsBoxMouseDown(m_Mouse, BandDevice(), *m_Display, m_ViewList.get(), static_cast<std::int16_t>(button),
                             static_cast<float>(x), static_cast<float>(y));
    if (outcome != PressOutcome::PopUpViewMenu || !gMainForm) return;
    // The menu opens where the button went down.
    const DrawingDevice& device = *pboxGraphicWindow->Device();
    QPoint at = QCursor::pos();
    try {
        at = pboxGraphicWindow->mapToGlobal(QPointF(device.ToPixelX(x), device.ToPixelY(y))).toPoint();
    } catch (const std::exception&) {
        // a scale without extent: the cursor's position serves
    }
    gMainForm->PopupViewMenu(at);
}

void frmItem::pboxGraphicWindow_MouseMove(int button, int, double x, double y) {
    GraphicsBoxMouseMove(m_Mouse, BandDevice(), static_cast<std::int16_t>(button), static_cast<float>(x),
                         static_cast<float>(y));
}

void frmItem::pboxGraphicWindow_MouseUp(int button, int, double x, double y) {
    const bool changed = GraphicsBoxMouseUp(m_Mouse, BandDevice(), *m_Display, m_ViewList.get(), m_DimensionList,
                                            static_cast<std::int16_t>(button), static_cast<float>(x),
                                            static_cast<float>(y));
    // A removal puts the cross-hair back and empties the prompt on the band device; the
    // frame outlines were drawn on the box's own device.
    SyncFromBandDevice();
    pboxGraphicWindow->Device()->Flush();
    pboxGraphicWindow->update();
    if (changed) RefreshDrawing();
}

void frmItem::pboxGraphicWindow_KeyUp(int, int) {
    CancelMouseModes();
    BandDevice().DrawMode = m_Mouse.SavedDrawMode;
    BandDevice().DrawStyle = m_Mouse.SavedDrawStyle;
    pboxGraphicWindow->Device()->DrawMode = m_Mouse.SavedDrawMode;
    pboxGraphicWindow->Device()->DrawStyle = m_Mouse.SavedDrawStyle;
    RefreshDrawing();
}

} // namespace tessaro
