#pragma once
// The splash window shown once when the program starts.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessaro {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnAbout = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;
};

} // namespace tessaro
