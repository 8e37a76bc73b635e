/*
 * Builds the "Label" dialog in twips: two comment boxes, a "Display Label" box with an instruction
 * shown only while it is ticked, and fifteen description rows in a "Details" frame.
 * FillLabelDialog sets the tick and the texts from a label list (items 1 and 2 are the comments,
 * from 3 on the rows) and shrinks the frame and dialog to the rows used. OKClicked accepts only
 * comments that Windows-1252 can hold. ShowLabelDialog fills and then runs the dialog modally; the
 * caller reads lblStatus and the widgets.
 */
#include "display/ui/frmLabelDialog.h"

#include <QKeyEvent>
#include <algorithm>

#include "kernel/CodePage.h"
#include "platform/ui/DialogSeam.h"
#include "settings/ErrorModule.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {

constexpr int kDialogWidth = 4800;
constexpr int kFrame3Top = frmLabelDialog::kFrame3Top;

} // namespace

frmLabelDialog::frmLabelDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Label");

    Frame1 = new QGroupBox("User comments", this);
    PlaceInTwips(*Frame1, 120, 60, 3060, 1200);
    for (int i = 0; i < 2; ++i) {
        txtLabelItem[i] = new QLineEdit(Frame1);
        PlaceInTwips(*txtLabelItem[i], 120, 300 + 420 * i, 2820, 315);
    }

    Frame2 = new QGroupBox(this);
    PlaceInTwips(*Frame2, 120, 1320, 4440, 1080);
    chkDisplayLabel = new QCheckBox("Display Label", Frame2);
    PlaceInTwips(*chkDisplayLabel, 120, 180, 2400, 285);
    // Ticked before the toggled connection, so DisplayLabelClicked does not run here; the
    // instruction is hidden at the end of the constructor.
    chkDisplayLabel->setChecked(true);
    lblInstruction = new QLabel("Pick a point on the screen for the label position after clicking the OK button", Frame2);
    lblInstruction->setWordWrap(true);
    PlaceInTwips(*lblInstruction, 120, 480, 4200, 540);

    Frame3 = new QGroupBox("Details", this);
    PlaceInTwips(*Frame3, 120, kFrame3Top, 4440, 4000);
    for (int i = 0; i < kLabelRows; ++i) {
        lblLabelItem[i] = new QLabel("Label0", Frame3);
        // Row i sits at 360 + 300·i, so the fifteenth is at 4560.
        PlaceInTwips(*lblLabelItem[i], 120, kRowTop + kRowPitch * i, 4200, 255);
    }

    btnOK = new QPushButton("OK", this);
    PlaceInTwips(*btnOK, 3360, 180, 1215, 375);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    PlaceInTwips(*btnCancel, 3360, 660, 1215, 375);

    connect(chkDisplayLabel, &QCheckBox::toggled, this, [this] { DisplayLabelClicked(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });

    // A provisional height: FillLabelDialog refits the frame and the dialog to the rows it shows.
    setFixedSize(TwipsToPixels(kDialogWidth), TwipsToPixels(7000));
    CentreDialog(*this);
    lblInstruction->hide();
}

void frmLabelDialog::DisplayLabelClicked() { lblInstruction->setVisible(chkDisplayLabel->isChecked()); }

void frmLabelDialog::OKClicked() {
    // The comments are saved in the parameter file, whose code page (Windows-1252) may
    // lack a character typed or pasted here: such a comment is refused, naming it.
    for (QLineEdit* box : txtLabelItem) {
        // The first box holding such a character gets the message, the focus and a selection. The
        // dialog stays open and lblStatus is unchanged.
        if (const auto c = FirstCharOutsideCp1252(box->text().toStdString())) {
            ShowUserError(UnstorableCharacterMessage(*c));
            box->setFocus();
            box->selectAll();
            return;
        }
    }
    lblStatus = "OK";
    accept();
}

void frmLabelDialog::CancelClicked() {
    lblStatus = "Cancel";
    reject();
}

void frmLabelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FillLabelDialog(frmLabelDialog& d, const CLabels* labels, const PointPtr& labelPoint, bool labelConfirmed) {
    // When the box is already ticked, setChecked(true) emits nothing, so the instruction is shown
    // explicitly. Going from ticked to unticked emits toggled, which hides it.
    if (labelPoint || !labelConfirmed) {
        d.chkDisplayLabel->setChecked(true);
        d.lblInstruction->show();
    } else {
        d.chkDisplayLabel->setChecked(false);
    }

    // A null label list counts as empty. Items are numbered from 1.
    const std::int32_t count = labels ? labels->Count() : 0;
    for (int i = 0; i < 2; ++i)
        d.txtLabelItem[i]->setText(i < count ? QString::fromStdString(labels->Item(i + 1).LabelString) : QString());

    // Lines beyond the fifteenth description row are not shown.
    const int rows = static_cast<int>(std::clamp<std::int32_t>(count - 2, 0, frmLabelDialog::kLabelRows));
    for (int j = 0; j < rows; ++j) {
        d.lblLabelItem[j]->setText(QString::fromStdString(labels->Item(j + 3).LabelString));
        d.lblLabelItem[j]->show();
    }
    for (int j = rows; j < frmLabelDialog::kLabelRows; ++j) d.lblLabelItem[j]->hide();

    // E.g. 3 rows: the frame is 300·3 + 500 = 1400 high and the dialog 2460 + 1400 + 500 = 4360;
    // with no rows it is 500 and 3460.
    const int frameHeight = frmLabelDialog::kRowPitch * rows + 500;
    PlaceInTwips(*d.Frame3, 120, kFrame3Top, 4440, frameHeight);
    d.setFixedSize(TwipsToPixels(kDialogWidth), TwipsToPixels(kFrame3Top + frameHeight + 500));
}

void ShowLabelDialog(frmLabelDialog& dialog, const CLabels* labels, const PointPtr& labelPoint, bool labelConfirmed) {
    FillLabelDialog(dialog, labels, labelPoint, labelConfirmed);
    ExecModal(dialog);
}

} // namespace tessaro
