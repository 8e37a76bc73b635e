#include "shell/ui/frmSplash.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QPainter>

#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/Comments.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ShellDialogs.h"

namespace tessaro {

namespace {
// Paints the bundled SVG logo over a white pixmap of the requested size. The render call is given
// no bounds, so it scales the picture to fill the whole pixmap.
QPixmap Logo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(QString(":/splash/logo.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
} // namespace

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSplash");
    setWindowTitle(QString::fromStdString(gAppTitle));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(9240), TwipsToPixels(5640) - 28);  // outer height less a title bar

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipsRect(120, 180, 7560, 4740));
    Image1->setFrameStyle(QFrame::Box);
    // The logo takes the label's size, so the label's geometry must be set first. Set in the other
    // order, the pixmap would be built at the label's default size.
    Image1->setPixmap(Logo(Image1->size()));

    btnContinue = new QPushButton("Continue", this);
    btnContinue->setObjectName("btnContinue");
    btnContinue->setGeometry(TwipsRect(7800, 180, 1260, 375));
    // As the default button, Continue is what Enter presses, so Enter accepts the dialog.
    btnContinue->setDefault(true);
    btnAbout = new QPushButton("About", this);
    btnAbout->setObjectName("btnAbout");
    btnAbout->setGeometry(TwipsRect(7800, 660, 1260, 375));

    lblVersion = new QLabel("Version " + QString::fromStdString(VersionNumber()), this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(TwipsRect(7800, 3600, 1400, 300));
    lblCopyright = new QLabel(QString::fromUtf8("Copyright \u00A9 Velmarch"), this);
    lblCopyright->setObjectName("lblCopyright");
    lblCopyright->setWordWrap(true);
    lblCopyright->setGeometry(TwipsRect(7800, 3950, 1400, 600));
    lblCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCompany = new QLabel("Velmarch, Australia", this);
    lblCompany->setObjectName("lblCompany");
    lblCompany->setWordWrap(true);
    lblCompany->setGeometry(TwipsRect(7800, 4600, 1400, 600));
    lblCompany->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(btnContinue, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbout, &QPushButton::clicked, this, [this] {
        // The about window lives on the stack only for this modal run.
        frmAbout about(this);
        ExecModal(about);
    });
}

} // namespace tessaro
