/*
 * Builds the "Rotate Pattern" dialog in twips. txtAngle[1] is the visible angle entry; txtAngle[0]
 * and lblMeasuredAngle are hidden and only carry the measured angle. OKClicked lets the dialog
 * close only on a numeric entry. ShowRotateDialog fills the measured angle, runs the dialog
 * modally and returns the status, the "Rotate to this angle" choice and the entered text.
 * InstallRotateDialog puts ShowRotateDialog behind a hook.
 */
#include "display/ui/frmRotate.h"

#include "platform/ui/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/DialogSeam.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

frmRotate::frmRotate(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Rotate Pattern");

    Frame1 = new QGroupBox(this);
    PlaceInTwips(*Frame1, 120, 60, 3720, 1380);

    txtAngle[1] = new QLineEdit("0", Frame1);
    PlaceInTwips(*txtAngle[1], 180, 240, 1455, 315);
    txtAngle[1]->setToolTip("Angle in degrees");
    SelectAllOnFocus(*txtAngle[1]);

    // Neither option is ticked here, so RotateToAngle comes back false unless the user picks
    // "Rotate to this angle".
    optMove[1] = new QRadioButton("Rotate by this amount", Frame1);
    PlaceInTwips(*optMove[1], 180, 660, 3300, 285);
    optMove[0] = new QRadioButton("Rotate to this angle", Frame1);
    PlaceInTwips(*optMove[0], 180, 990, 3300, 285);

    // Made after the options, so the tab order is set explicitly below.
    txtAngle[0] = new QLineEdit("0", Frame1);
    PlaceInTwips(*txtAngle[0], 1800, 240, 1455, 315);
    txtAngle[0]->hide();
    lblMeasuredAngle = new QLabel("Current Angle:", Frame1);
    PlaceInTwips(*lblMeasuredAngle, 1800, 0, 1455, 240);
    lblMeasuredAngle->hide();

    btnOK = new QPushButton("OK", this);
    PlaceInTwips(*btnOK, 4020, 180, 1215, 375);
    btnOK->setDefault(true);
    CancelButton = new QPushButton("Cancel", this);
    PlaceInTwips(*CancelButton, 4020, 660, 1215, 375);
    btnHelp = new QPushButton("Help", this);
    PlaceInTwips(*btnHelp, 4020, 1140, 1215, 375);

    // "Rotate by this amount" comes first, then the other option and the angle
    setTabOrder(optMove[1], optMove[0]);
    setTabOrder(optMove[0], txtAngle[1]);
    setTabOrder(txtAngle[1], btnOK);
    setTabOrder(btnOK, CancelButton);
    setTabOrder(CancelButton, btnHelp);

    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });

    setProperty("HelpContextID", kHelpContext);
    setFixedSize(TwipsToPixels(5340), TwipsToPixels(1935));
    CentreDialog(*this);
}

void frmRotate::OKClicked() {
    // The angle is turned into radians by the caller: only a number may leave.
    if (!ValidateNumericEntry(*txtAngle[1])) return;
    lblStatus = "OK";
    accept();
}

void frmRotate::CancelClicked() {
    lblStatus = "Cancel";
    reject();
}

void frmRotate::HelpClicked() { ShowWidgetHelp(*this); }

void frmRotate::keyPressEvent(QKeyEvent* event) {
    // Esc is the cancel button; the close box leaves the status as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The result is filled whatever the outcome, so the caller must check Status; after a close-box
// exit Status is "lblStatus".
RotateDialogResult ShowRotateDialog(const std::string& measuredAngleText, QWidget* parent) {
    frmRotate dialog(parent ? parent : QApplication::activeWindow());
    dialog.txtAngle[0]->setText(QString::fromStdString(measuredAngleText));
    ExecModal(dialog);
    RotateDialogResult result;
    result.Status = dialog.lblStatus.toStdString();
    result.RotateToAngle = dialog.optMove[0]->isChecked();
    result.AngleText = dialog.txtAngle[1]->text().toStdString();
    return result;
}

void InstallRotateDialog() {
    // The hook passes only the measured angle, so the parent falls back to the active window.
    SetRotateDialogHook([](const std::string& measured) { return ShowRotateDialog(measured); });
}

} // namespace tessaro
