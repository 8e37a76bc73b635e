/*
 * Builds the "Additional Options" dialog for the branch join type: three exclusive type buttons, a
 * heel-compensation check box and three description frames. optInOrOn_Click shows the description
 * frame of the chosen button. ShowBranchOptions() prepares a dialog, runs it modally and copies
 * the choices back only when lblStatus reads "OK". OK and Cancel write that status before closing,
 * so the outcome is read from the label and not from the dialog's result code.
 */
#include "items/cones_branches/ui/frmBranchAdditional.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/DialogSeam.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {

// Where a frame's caption ends (pixels from the frame's top).
int CaptionBottom(const QGroupBox& frame) {
    // The style's rectangle for the group-box label gives the caption's lower edge, so the text
    // can start below it whatever font or style is in use.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    return caption.y() + caption.height();
}

// The lines as written, each on a line of its own and all of them in sight: a smaller
// type (down to 6 points) where the box is too narrow or too low for them in its own.
void FitLines(QPlainTextEdit& box, const QStringList& lines) {
    // The document margin and the frame are counted on both sides.
    const int margins = 2 * static_cast<int>(std::ceil(box.document()->documentMargin())) + 2 * box.frameWidth();
    QFont font = box.font();
    auto fits = [&](const QFont& f) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        const int high = static_cast<int>(lines.size()) * fm.lineSpacing();
        // the widest line and the cursor, a pixel wide, after it
        return widest + 1 + margins <= box.width() && high + margins <= box.height();
    };
    while (!fits(font) && font.pointSizeF() > 6) font.setPointSizeF(font.pointSizeF() - 0.5);
    box.setFont(font);
}

const char* const kCrLf = "\r\n";

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last included, ends in CR LF; the constructor converts these and drops the
    // final break.
    for (const std::string& l : lines) text += l + kCrLf;
    return text;
}

// The heel note shared by the Set-In and Mean-to-Mean descriptions.
const char* const kHeelOnlySetOn1 = "The \"Apply Heel Compensation\" option is ";
const char* const kHeelOnlySetOn2 = "available only when \"Set-On\" type joins are selected.";

}  // namespace

// Index 0 is Set-In, 1 Set-On and 2 Mean-to-Mean; any other index gives an empty text. The " " and
// "" entries become blank lines.
std::string frmBranchAdditional::DescriptionText(int index) {
    switch (index) {
        case 0:
            return JoinLines({"The branch pipe is shaped to match the MEAN", "surface of the trunk pipe.", " ",
                              "The hole in the trunk pipe is set to the OUTSIDE ", "diameter of the branch pipe.", "",
                              kHeelOnlySetOn1, kHeelOnlySetOn2});
        case 1:
            return JoinLines({"The branch pipe is shaped to match the OUTSIDE ", "surface (OD) of the trunk pipe.", " ",
                              "The hole in the trunk pipe is set to the INSIDE ", "diameter (ID) of the branch pipe. ",
                              "", "If the \"Apply Heel Compensation\" option is checked ",
                              "the angle of the pipe is adjusted to allow for the ",
                              "contact of the outside diameter at the heel of the ", "branch."});
        case 2:
            return JoinLines({"The branch pipe is shaped to match the MEAN", "surface of the trunk pipe.", " ",
                              "The hole in the trunk pipe is set to the MEAN", "diameter of the branch pipe.", "",
                              kHeelOnlySetOn1, kHeelOnlySetOn2});
        default:
            return "";
    }
}

frmBranchAdditional::frmBranchAdditional(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Additional Options");

    fraBranchTypes = new QGroupBox("Branch Types", this);
    PlaceInTwips(*fraBranchTypes, 0, 0, 3975, 1995);
    // Stays hidden until ShowBranchOptions() places and shows it.
    fraBranchTypes->hide();
    static const char* const kTypes[3] = {"SET-IN type join", "SET-ON type join", "MEAN  to MEAN  type join"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optInOrOn[static_cast<size_t>(i)] = new QRadioButton(kTypes[i], fraBranchTypes);
        PlaceInTwips(*optInOrOn[static_cast<size_t>(i)], 360, 360 + 360 * i, 2500, 255);
        FitWidthToCaption(*optInOrOn[static_cast<size_t>(i)]);  // wider where the caption needs it
        group->addButton(optInOrOn[static_cast<size_t>(i)], i);
        // toggled fires for the button turned off as well, so only the newly checked button runs
        // optInOrOn_Click.
        connect(optInOrOn[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optInOrOn_Click(i);
        });
    }
    chkHeelCompensation = new QCheckBox("Apply Heel Compensation", fraBranchTypes);
    PlaceInTwips(*chkHeelCompensation, 360, 1560, 3375, 375);
    // Only optInOrOn_Click shows it.
    chkHeelCompensation->hide();

    static const char* const kFrames[3] = {"Set In Branch", "Set On Branch", "Mean to Mean Branch"};
    for (size_t i = 0; i < 3; ++i) {
        fraDescription[i] = new QGroupBox(kFrames[i], this);
        Text1[i] = new QPlainTextEdit(fraDescription[i]);
        Text1[i]->setReadOnly(true);
        Text1[i]->setFrameShape(QFrame::NoFrame);
        Text1[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        Text1[i]->viewport()->setAutoFillBackground(false);
        // shown as lines; the CR LF pairs become line breaks
        QString text = QString::fromStdString(DescriptionText(static_cast<int>(i)));
        text.replace("\r\n", "\n");
        if (text.endsWith('\n')) text.chop(1);
        Text1[i]->setPlainText(text);
        PlaceInTwips(*fraDescription[i], 60, 2160, 3975, 2700);
        // under the frame's caption (240 twips down, or lower where the caption needs it)
        PlaceInTwips(*Text1[i], 120, std::max(240.0, PixelsToTwips(CaptionBottom(*fraDescription[i]))), 3735, 2340);
        FitLines(*Text1[i], text.split('\n'));
    }

    btnOK = new QPushButton("OK", this);
    PlaceInTwips(*btnOK, 4200, 120, 1215, 375);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    PlaceInTwips(*btnCancel, 4200, 600, 1215, 375);
    lblStatus = new QLabel("Status", this);
    PlaceInTwips(*lblStatus, 4200, 1260, 1215, 255);
    lblStatus->hide();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    setFixedSize(TwipsToPixels(5600), TwipsToPixels(5300));
    CentreDialog(*this);
}

void frmBranchAdditional::optInOrOn_Click(int index) {
    // The check box appears only for Set-On, and only when the caller offered heel compensation.
    chkHeelCompensation->setVisible(index == 1 && HeelCompensationOffered);
    for (QGroupBox* frame : fraDescription) {
        frame->hide();
        // All three frames share one place, so only the one shown below is visible.
        PlaceInTwips(*frame, 60, 2160, 3975, 2700);
    }
    if (index >= 0 && index < 3) fraDescription[static_cast<size_t>(index)]->show();
}

void frmBranchAdditional::btnOK_Click() {
    // ShowBranchOptions() reads this text, so it must be set before the dialog closes.
    lblStatus->setText("OK");
    hide();
    accept();
}

void frmBranchAdditional::btnCancel_Click() {
    lblStatus->setText("Cancel");
    hide();
    reject();
}

void frmBranchAdditional::keyPressEvent(QKeyEvent* event) {
    // Esc is the cancel button; the close box leaves the status as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// HeelCompensationOffered is set before a button is checked, because checking it runs
// optInOrOn_Click, which reads that flag to decide on the check box.
bool ShowBranchOptions(BranchOptions& options, bool heelOffered, QWidget* parent) {
    frmBranchAdditional dialog(parent ? parent : QApplication::activeWindow());
    dialog.HeelCompensationOffered = heelOffered;
    PlaceInTwips(*dialog.fraBranchTypes, 50, 50, 3975, 1995);
    dialog.fraBranchTypes->show();
    for (QGroupBox* frame : dialog.fraDescription) frame->hide();
    // An out-of-range type, such as -1 or 5, opens with Mean-to-Mean (2) chosen.
    const int chosen = options.InOrOnType >= 0 && options.InOrOnType < 3 ? options.InOrOnType : 2;
    dialog.optInOrOn[static_cast<size_t>(chosen)]->setChecked(true);
    // When heel compensation is not offered, the box is neither set nor read back, and
    // options.HeelCompensation keeps its value.
    if (heelOffered) dialog.chkHeelCompensation->setChecked(options.HeelCompensation == 1);
    ExecModal(dialog);
    // On any status but "OK" the options are left unchanged and false is returned.
    if (dialog.lblStatus->text() != "OK") return false;
    for (int i = 0; i < 3; ++i)
        if (dialog.optInOrOn[static_cast<size_t>(i)]->isChecked()) options.InOrOnType = static_cast<std::int16_t>(i);
    if (heelOffered) options.HeelCompensation = dialog.chkHeelCompensation->isChecked() ? 1 : 0;
    return true;
}

} // namespace tessaro
