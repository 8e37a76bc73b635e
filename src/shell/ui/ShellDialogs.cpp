/*
 * Builds the shell's fixed dialogs by hand at twip positions: the About box, the system
 * information box it opens, and the disclaimer. In the About box each region button shows one of
 * two hidden contact panels through ShowRegion. The System Info button gathers operating system
 * and toolkit details and shows them in a modal frmSysInfo, or shows a message when they are
 * unavailable. The disclaimer lays out three read-only paragraphs and one button that accepts it.
 */
#include "shell/ui/ShellDialogs.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtGlobal>

#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/Comments.h"
#include "io/AutoCAD.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {
void CentreOnScreen(QWidget* w) {
    // Uses the primary screen's available area; with no screen the widget stays where it is. With
    // an area 1920 pixels wide starting at x 0, a 500-pixel dialog gets its left edge at 710.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->availableGeometry();
    w->move(s.x() + (s.width() - w->width()) / 2, s.y() + (s.height() - w->height()) / 2);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    // Breaks the text at word boundaries within the label's given width.
    l->setWordWrap(true);
    return l;
}

QFrame* ContactPanel(QWidget* parent, const char* name, const QString& text) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    auto* label = new QLabel(text, panel);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    layout->addStretch();
    // Stays hidden until ShowRegion picks it.
    panel->hide();
    return panel;
}
} // namespace

// ---- About ----

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About " + QString::fromStdString(gAppTitle));
    // Title bar and close button only, at a size the user cannot change.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(6000), TwipsToPixels(5000) - 28);
    CentreDialog(*this);
    setWindowIcon(MainWindowIcon());

    lblTitle = AddLabel(this, "lblTitle", QString::fromStdString(gAppTitle), TwipsRect(200, 120, 4300, 360));
    lblTitle->setFont(QFont("Arial", 12, QFont::Bold));
    lblVersion = AddLabel(this, "lblVersion",
                          QString::fromStdString("Version " + VersionNumber() + " - " + "Compiled " + VersionDate()),
                          TwipsRect(200, 480, 4300, 300));
    // The label stays empty unless gAcadVersion is 15 when the dialog is built.
    lblAcadVersion = AddLabel(this, "lblAcadVersion",
                              gAcadVersion == 15 ? "(Compatible with AutoCAD 2000 and 2000i)" : "",
                              TwipsRect(200, 760, 4300, 300));
    AddLabel(this, "lblVisit", "For up to date information visit", TwipsRect(200, 1120, 2700, 300));
    auto* web = AddLabel(this, "lblWebAddress", "velmarch.example/tessaro", TwipsRect(2900, 1120, 2900, 300));
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AddLabel(this, "lblFurther", "Or for further information:", TwipsRect(200, 1700, 4000, 300));

    struct Region {
        int index;
        const char* caption;
        int top;
    };
    // Listed by position, not by index: indices 0, 2, 1, 3 and 4 sit at tops 2160 to 4080 in steps
    // of 480, and each button is stored in btnReseller at its own index.
    const Region regions[] = {
        {0, "Australia", 2160}, {2, "New Zealand", 2640}, {1, "UK and Europe", 3120}, {3, "USA", 3600},
        {4, "All others", 4080}};
    for (const auto& r : regions) {
        auto* b = new QPushButton(r.caption, this);
        b->setObjectName(QString("btnReseller_%1").arg(r.index));
        b->setGeometry(TwipsRect(200, r.top, 1467, 375));
        btnReseller[r.index] = b;
        // The index is copied into the lambda because the connection outlives the loop.
        const int index = r.index;
        connect(b, &QPushButton::clicked, this, [this, index] { ShowRegion(index); });
    }
    Panel2 = ContactPanel(this, "Panel2",
                          "Velmarch\nTessaro sales and support\n\nPostal address: see the web site\n"
                          "E-mail: support@velmarch.example\nTelephone and fax: see the web site");
    Panel1 = ContactPanel(this, "Panel1",
                          "Velmarch resellers\n\nYour nearest reseller is listed on the web site.\n"
                          "E-mail: sales@velmarch.example\nTelephone and fax: see the web site");

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(TwipsRect(4600, 120, 1250, 375));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setGeometry(TwipsRect(4600, 600, 1250, 375));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::ShowRegion(int index) {
    // Both panels are hidden first, so only the chosen one shows.
    Panel1->hide();
    Panel2->hide();
    // Indices 0 and 2 share Panel2; 1, 3 and 4 share Panel1.
    QFrame* panel = (index == 0 || index == 2) ? Panel2 : Panel1;
    // Either panel takes the same place, to the right of the region buttons.
    panel->setGeometry(TwipsRect(1800, 2075, 4000, 2385));
    panel->show();
}

std::string SystemInformationText() {
    const QString os = QSysInfo::prettyProductName();
    // An empty or "unknown" product name gives an empty text, which StartSysInfo turns into the
    // unavailable message.
    if (os.isEmpty() || os == "unknown") return {};
    QString text;
    text += "Operating system: " + os + "\n";
    text += "Kernel: " + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion() + "\n";
    text += "CPU architecture: " + QSysInfo::currentCpuArchitecture() + "\n";
    text += "Qt version: " + QString(qVersion());
    return text.toStdString();
}

void frmAbout::StartSysInfo() {
    const std::string text = SystemInformationText();
    if (text.empty()) {
        MsgBox("System Information Is Unavailable At This Time");
        return;
    }
    // Lives on the stack for the modal run and is gone once ExecModal returns.
    frmSysInfo info(text, this);
    ExecModal(info);
}

frmSysInfo::frmSysInfo(const std::string& text, QWidget* parent) : QDialog(parent) {
    setObjectName("frmSysInfo");
    setWindowTitle("System Information");
    auto* layout = new QVBoxLayout(this);
    lblInfo = new QLabel(QString::fromStdString(text), this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblInfo);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// ---- Disclaimer ----

frmDisclaimer::frmDisclaimer(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDisclaimer");
    setWindowTitle("Disclaimer");
    // Only a starting size. Unlike the About box this dialog can be resized, and its layout
    // spreads the paragraphs over the space.
    resize(TwipsToPixels(7500), TwipsToPixels(5500));
    CentreOnScreen(this);
    const char* paragraphs[3] = {
        "1. Velmarch warrants that this program carries out the functions described in the "
        "accompanying manual. Velmarch does not warrant that the program is free from any "
        "particular defect. A program found to be defective will be replaced by Velmarch.",
        "2. It is the user's responsibility to make sure that the patterns produced by this program "
        "are of the correct shape and size before any material is cut. If in doubt, support may be had "
        "from your dealer or from Velmarch (telephone and fax: see the web site).",
        "3. No warranty is made as to the consequences of using this program. Neither Velmarch nor "
        "its principals or employees shall be liable for any loss, damage or injury arising from "
        "the use of this program.",
    };
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        // Read-only, so the text can be scrolled and selected but not changed.
        txtLicense[i] = new QTextEdit(this);
        txtLicense[i]->setObjectName(QString("txtLicense_%1").arg(i));
        txtLicense[i]->setReadOnly(true);
        txtLicense[i]->setPlainText(paragraphs[i]);
        layout->addWidget(txtLicense[i]);
    }
    btnNotAgree = new QPushButton("Close", this);
    btnNotAgree->setObjectName("btnNotAgree");
    btnNotAgree->setDefault(true);
    layout->addWidget(btnNotAgree, 0, Qt::AlignRight);
    // The dialog's only button accepts it.
    connect(btnNotAgree, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tessaro
