#pragma once
// "Additional Options": the branch type of a branch joint (Set-In, Set-On or
// Mean-to-Mean) with a description of each, and the heel compensation, which acts with
// Set-On only. The branch windows drive it through its controls: they choose the
// optInOrOn button of their branch type (and tick the heel box), show it modally and read
// lblStatus ("OK" or "Cancel") and the controls afterwards. ShowBranchOptions does that.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tessaro {

class frmBranchAdditional : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchAdditional(QWidget* parent = nullptr);

    QGroupBox* fraBranchTypes = nullptr;
    std::array<QRadioButton*, 3> optInOrOn{};   // "SET-IN ...", "SET-ON ...", "MEAN  to MEAN ..."
    QCheckBox* chkHeelCompensation = nullptr;     // shown while Set-On is chosen
    std::array<QGroupBox*, 3> fraDescription{};   // one per branch type, the chosen one shown
    std::array<QPlainTextEdit*, 3> Text1{};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblStatus = nullptr;                  // hidden: the result

    // False keeps the heel box hidden whatever is chosen (a window without heel
    // compensation).
    bool HeelCompensationOffered = true;

    // The description of branch type 0, 1 or 2: lines joined by CR LF, each ending with one.
    static std::string DescriptionText(int index);

    void optInOrOn_Click(int index);
    void btnOK_Click();
    void btnCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The branch type and heel setting of a window, as the dialog hands them back.
struct BranchOptions {
    std::int16_t InOrOnType = 2;
    std::int16_t HeelCompensation = 0;
};

// Opens "Additional Options" for a window with its current options: the branch types'
// frame placed at (50, 50), the window's branch type chosen and, when offered, the heel
// box set from the window. After "OK" the options become the chosen branch type and the
// heel box's tick (0 or 1, whatever type was chosen); after "Cancel" they stay.
// True after "OK".
bool ShowBranchOptions(BranchOptions& options, bool heelOffered, QWidget* parent = nullptr);

} // namespace tessaro
