/*
 * Builds the picture menu of catalogue items. Each Thumbnail draws its item's SVG and emits
 * Clicked on a left release inside it; Choose turns that into the item name in lblCategory and
 * accepts the dialog. Arrange asks ArrangePictureMenu for the places, in twips, of the thumbnails
 * and the scroll bar at the present size and scroll value. A resize lays the menu out again from
 * the top, and the scroll bar lays it out from its own value. The outer size is set in the
 * constructor and again after the first show, when the frame is known.
 */
#include "shell/ui/frmCategoryMenu.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSvgRenderer>

#include "shell/PictureMenuLayout.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/WindowFrame.h"

namespace tessaro {

namespace {
// 8000 by 6000 twips outside.
QSize DesignedOuterSize() { return {TwipsToPixels(8000), TwipsToPixels(6000)}; }

// The picture is drawn on white, 3 pixels in from each edge; a missing or unreadable SVG leaves a
// plain white square.
QPixmap ThumbnailPicture(const char* picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(QString(":/thumbnails/%1.svg").arg(picture));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(3, 3, size - 6, size - 6));
    }
    return pixmap;
}
} // namespace

Thumbnail::Thumbnail(int index, QWidget* parent) : QLabel(parent), index_(index) {
    const CatalogueEntry& e = ItemCatalogue()[index];
    setObjectName(QString("Picture1_%1").arg(index));
    setToolTip(QString::fromUtf8(e.name));
    // With a pitch of P pixels the label is P-2 and its picture P-4, which leaves a gap between
    // neighbours and room for the pressed frame.
    const int size = TwipsToPixels(kThumbnailPitch) - 2;
    setFixedSize(size, size);
    setAlignment(Qt::AlignCenter);
    setPixmap(ThumbnailPicture(e.picture, size - 2));
    setFrameStyle(QFrame::NoFrame);
}

void Thumbnail::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setFrameStyle(QFrame::Box | QFrame::Plain);
}

void Thumbnail::mouseReleaseEvent(QMouseEvent* event) {
    setFrameStyle(QFrame::NoFrame);
    // Any release clears the pressed box, but a click counts only when the release is over the
    // thumbnail, so dragging off it cancels the choice.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked(index_);
}

frmCategoryMenu::frmCategoryMenu(QWidget* parent) : QDialog(parent) {
    setObjectName("frmCategoryMenu");
    setWindowTitle("Category");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setProperty("HelpContextID", kHelpContextId);  // F1 opens the page on choosing an item

    lblCategory = new QLabel("Label1", this);
    lblCategory->setObjectName("lblCategory");
    lblCategory->hide();

    for (int i = 0; i < kCatalogueSize; ++i) {
        auto* t = new Thumbnail(i, this);
        // An item whose window the program does not have yet cannot be chosen.
        t->setEnabled(HasItemWindow(ItemCatalogue()[i].window));
        connect(t, &Thumbnail::Clicked, this, &frmCategoryMenu::Choose);
        Picture1[i] = t;
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Arrange(v); });

    ResizeOuter(*this, DesignedOuterSize());
    CentreDialog(*this);
    Arrange(0);
}

std::string frmCategoryMenu::ItemName() const { return lblCategory->text().toStdString(); }

void frmCategoryMenu::Choose(int index) {
    // Out-of-range indices and disabled thumbnails (no item window, or a hidden item) are ignored,
    // and the dialog stays open.
    if (index < 0 || index >= kCatalogueSize || !Picture1[index]->isEnabled()) return;
    lblCategory->setText(Picture1[index]->toolTip());
    accept();
}

void frmCategoryMenu::Arrange(int scrollValue) {
    const PictureMenuArrangement a =
        ArrangePictureMenu(PixelsToTwips(width()), PixelsToTwips(height()), scrollValue);
    cols_ = a.cols;
    for (int i = 0; i < kCatalogueSize; ++i) {
        const ThumbnailPlace& p = a.places[i];
        Picture1[i]->move(TwipsToPixels(p.left), TwipsToPixels(p.top));
        Picture1[i]->setVisible(p.shown);
        // A hidden catalogue item stays disabled after every layout, whatever HasItemWindow gave
        // it in the constructor.
        if (ItemCatalogue()[i].hidden) Picture1[i]->setEnabled(false);
    }
    if (scrollValue != 0) return;  // a scroll keeps the bar as it is
    // A layout at a non-zero value comes from the bar itself; the blocker stops the setValue(0)
    // below from emitting valueChanged and so from calling Arrange again.
    const QSignalBlocker block(VScroll1);
    if (!a.scrollShown) {
        VScroll1->setValue(0);
        VScroll1->hide();
        return;
    }
    VScroll1->setGeometry(TwipsToPixels(a.scrollLeft), TwipsToPixels(a.scrollTop), TwipsToPixels(a.scrollWidth),
                          TwipsToPixels(a.scrollHeight));
    VScroll1->setRange(0, a.scrollMax);
    VScroll1->setValue(0);
    VScroll1->show();
    VScroll1->raise();
}

void frmCategoryMenu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame of a window on the screen may only now be known.
    if (!event->spontaneous()) KeepOuterSizeWhenShown(*this, DesignedOuterSize());
}

void frmCategoryMenu::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Arrange(0);
}

} // namespace tessaro
