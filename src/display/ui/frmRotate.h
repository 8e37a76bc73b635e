#pragma once
// The rotate dialog ("Rotate Pattern"): after the user has picked a line on the pattern
// it takes the angle to turn by, or the angle the picked line is to end at. The caller
// writes the measured angle into the hidden txtAngle[0], shows the dialog modally and
// reads lblStatus ("OK" or "Cancel"), optMove[0] ("Rotate to this angle") and the
// number in txtAngle[1]. "OK" refuses an angle that is not a number and stays open.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <string>

#include "display/MouseModes.h"

namespace tessaro {

class frmRotate : public QDialog {
public:
    explicit frmRotate(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 2936;

    QGroupBox* Frame1;
    std::array<QLineEdit*, 2> txtAngle;    // [1] the entered angle, [0] hidden: the measured one
    std::array<QRadioButton*, 2> optMove;  // [1] "Rotate by this amount", [0] "Rotate to this angle"
    QLabel* lblMeasuredAngle;              // hidden
    QPushButton* btnOK;
    QPushButton* CancelButton;
    QPushButton* btnHelp;
    QString lblStatus = "lblStatus";  // hidden: the result

    void OKClicked();
    void CancelClicked();
    void HelpClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows a new rotate dialog with the measured angle (degrees, as text) and returns the
// user's choice.
RotateDialogResult ShowRotateDialog(const std::string& measuredAngleText, QWidget* parent = nullptr);

// Installs ShowRotateDialog behind the rotate-by-pick command. Called once at start-up.
void InstallRotateDialog();

} // namespace tessaro
