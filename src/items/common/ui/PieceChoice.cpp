/*
 * Turns an item window's pattern frame into a piece selector, and draws SVG diagrams onto page
 * labels. PlacePieceChoice gives fraControls2 a fixed height, reparents the optPatternSelect radio
 * buttons and stacks them, puts btnView[9] at the frame's right, and sets the text-size row below
 * the buttons. It then moves the type label and point buttons down by the frame's growth over the
 * template's height. ShowPageDiagram paints a resource onto a white page-sized pixmap and records
 * its name on the label.
 */
#include "items/common/ui/PieceChoice.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>

#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {

// The frame "Select Pattern" (twips): its height, the option rows and the text-size row.
constexpr double kFrameHeight = 1335;
constexpr double kOptionLeft = 120;
constexpr double kOptionTop = 300;
// Button k, counted from 0, gets its top at 300 + 300k twips.
constexpr double kOptionStep = 300;
constexpr double kRowHeight = 285;
constexpr double kTextSizeTop = 960;
// The template's frame is 1000 high: what lies below it moves down by the difference.
constexpr double kTemplateFrameHeight = 1000;

void MoveDown(QWidget* w, double twips) {
    // A window that lacks one of these widgets skips it.
    if (!w) return;
    w->move(w->x(), w->y() + TwipsToPixels(twips));
}

}  // namespace

void PlacePieceChoice(frmItem& window, double optionWidth) {
    QGroupBox* frame = window.fraControls2;
    frame->setTitle("Select Pattern");
    // r keeps the geometry from before the resize; the width does not change, and btnView[9] is
    // placed from it.
    const QRect r = frame->geometry();
    frame->resize(r.width(), TwipsToPixels(kFrameHeight));

    const auto it = window.Options.find(OptionArray::optPatternSelect);
    // With no optPatternSelect buttons, the frame is still captioned, resized and laid out.
    if (it != window.Options.end()) {
        double top = kOptionTop;
        for (QRadioButton* b : it->second) {
            b->setParent(frame);
            PlaceInTwips(*b, kOptionLeft, top, optionWidth, kRowHeight);
            b->show();
            top += kOptionStep;
        }
    }
    // A 550-twip square whose right edge stands 100 twips inside the frame's right edge.
    PlaceInTwips(*window.btnView[9], PixelsToTwips(r.width()) - 650, kOptionTop, 550, 550);
    window.PlaceTextSizeRow(kTextSizeTop);

    // 1335 - 1000 = 335 twips: the frame's growth over the template's.
    const double down = kFrameHeight - kTemplateFrameHeight;
    MoveDown(window.lblDtype, down);
    MoveDown(window.btnPoint[0], down);
    MoveDown(window.btnPoint[1], down);
}

void ShowPageDiagram(QLabel& page, const std::string& resource) {
    // Every diagram page is 2750 twips square.
    QPixmap pixmap(TwipsRect(0, 0, 2750, 2750).size());
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(QString::fromStdString(resource));
    // An unreadable resource still leaves a white page, and the property still names it.
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    page.setPixmap(pixmap);
    page.setProperty("diagram", QString::fromStdString(resource));
}

} // namespace tessaro
