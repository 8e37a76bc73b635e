#pragma once
// The label dialog ("Label"): the user's two comment lines, whether the label block is
// drawn, and the description lines of the drawing for reference. The caller fills it
// with ShowLabelDialog and, after the modal show, reads lblStatus ("OK" or "Cancel"),
// the two comment boxes and chkDisplayLabel. "OK" refuses a comment holding a character
// the parameter file cannot store, naming it; the dialog then stays open.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class frmLabelDialog : public QDialog {
public:
    explicit frmLabelDialog(QWidget* parent = nullptr);

    // Description rows of the "Details" frame, 300 twips apart from the top 360.
    static constexpr int kLabelRows = 15;
    static constexpr int kRowTop = 360;
    static constexpr int kRowPitch = 300;
    // Top of the "Details" frame; the dialog ends 500 twips below the frame.
    static constexpr int kFrame3Top = 2460;

    QGroupBox* Frame1;                         // "User comments"
    std::array<QLineEdit*, 2> txtLabelItem;
    QGroupBox* Frame2;
    QCheckBox* chkDisplayLabel;
    QLabel* lblInstruction;
    QGroupBox* Frame3;                         // "Details"
    std::array<QLabel*, kLabelRows> lblLabelItem;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QString lblStatus = "Status";  // hidden: the result

    void DisplayLabelClicked();
    void OKClicked();
    void CancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Fills the dialog and shows it modally: "Display Label" is ticked (with the
// instruction shown) when a label position is set or the label was never confirmed,
// else cleared; lines 1 and 2 of the labels go into the comment boxes and the
// following ones into the description rows (at most fifteen); the rows left over are
// hidden and the "Details" frame and the dialog are fitted to the rows used.
void ShowLabelDialog(frmLabelDialog& dialog, const CLabels* labels, const PointPtr& labelPoint, bool labelConfirmed);

// Fills the dialog as ShowLabelDialog does, without showing it.
void FillLabelDialog(frmLabelDialog& dialog, const CLabels* labels, const PointPtr& labelPoint, bool labelConfirmed);

} // namespace tessaro
