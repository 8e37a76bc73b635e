#pragma once
// The About window, the Disclaimer window, the system information dialog and the
// Global Options command's dialog.

#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QPushButton;
class QTextEdit;
class QFrame;

namespace tessaro {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Region button i: hides every contact panel, then shows the one of that region.
    void ShowRegion(int index);
    // "&System Info...": the system facts in a small dialog, or the message that there are none.
    void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAcadVersion = nullptr;
    std::array<QPushButton*, 5> btnReseller{};
    QFrame* Panel1 = nullptr;  // resellers
    QFrame* Panel2 = nullptr;  // the maker
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;
};

// The system facts the toolkit knows; empty when it knows none.
std::string SystemInformationText();

class frmSysInfo : public QDialog {
    Q_OBJECT
public:
    frmSysInfo(const std::string& text, QWidget* parent = nullptr);
    QLabel* lblInfo = nullptr;
};

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);
    std::array<QTextEdit*, 3> txtLicense{};
    QPushButton* btnNotAgree = nullptr;
};

} // namespace tessaro
