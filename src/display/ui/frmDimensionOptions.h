#pragma once
// The annotation-options dialog ("Dimension Options"): true lengths, diagonal distances,
// coordinate grid or coordinate table, frame and area. ShowDimensionOptions fills it
// from the display's requests, shows it modally and, on "OK", sets the requests from the
// boxes. Grid and table are never both ticked.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

namespace tessaro {

class CObjectDisplay;

class frmDimensionOptions : public QDialog {
public:
    explicit frmDimensionOptions(QWidget* parent = nullptr);

    // The boxes: 0 true lengths, 1 diagonals, 2 coordinate grid, 3 coordinate table,
    // 4 frame and area.
    QGroupBox* Frame1;
    std::array<QCheckBox*, 5> chkDimensions;
    QLabel* lblOr;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QPushButton* btnOptions;
    QString lblstatus = "lblstatus";  // hidden: the result

    // A box's value changed (by the user or by code).
    void DimensionsClicked(int index);
    void OKClicked();
    void CancelClicked();
    void HelpClicked();
    // The global options on their "DXF" page, over this dialog.
    void OptionsClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Ticks the boxes from the display's requests (in box order), enables "Diagonal
// distances" only when diagonals are available, shows the dialog modally and, when it
// returns "OK", sets the five requests from the boxes.
void ShowDimensionOptions(CObjectDisplay& display, bool diagonalsAvailable, QWidget* parent = nullptr);

} // namespace tessaro
