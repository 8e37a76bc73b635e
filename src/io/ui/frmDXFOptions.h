#pragma once
// The DXF options dialog: for one export, which parts of the drawing go into the DXF or
// transfer file, whether pattern outlines are written as arcs or polylines, and whether
// each surface is also written as a polygon mesh. The export flow prepares a
// DxfOptionsState (io/Export.h); ShowDxfOptionsDialog sets the controls from it, shows the
// dialog modally through the dialog seam and reads the controls and the answer back.
//
// The answer is the hidden lblstatus: "OK" from "OK", "Cancel" from "Cancel" or Esc; closed
// any other way it keeps its design text "lblstatus", which the flow takes as a cancel.

#include <QDialog>
#include <array>
#include <string>

#include "io/Export.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaro {

class frmDXFOptions : public QDialog {
public:
    // Builds and loads the dialog: "Outline" and "Bend lines" ticked and available, the
    // other three boxes unticked and unavailable, no profile button selected.
    explicit frmDXFOptions(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 2070;

    QGroupBox* Frame1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblExportType = nullptr;
    QGroupBox* Frame2 = nullptr;  // "Items to export"
    std::array<QCheckBox*, 5> chkDXFOutput{};  // "Outline", "Bend lines", "Diagonals", "Dimensions", "Label"
    QGroupBox* Frame3 = nullptr;  // "Export profiles"
    std::array<QRadioButton*, 2> optPolyMode{};  // "As arcs", "As polylines"
    QCheckBox* chkSurfaceMesh = nullptr;
    QPushButton* btnOptions = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lblstatus = nullptr;  // hidden: the answer

    // The handlers, as the buttons run them.
    void OKClicked();
    void CancelClicked();
    void HelpClicked();
    void OptionsClicked();

    // The controls from a state, and a state from the controls.
    void SetState(const DxfOptionsState& state);
    DxfOptionsState State() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void LayOut();
};

// Shows the dialog prepared from state modally (through ExecModal) and writes the controls
// and the answer back into state.
void ShowDxfOptionsDialog(DxfOptionsState& state, QWidget* parent = nullptr);

} // namespace tessaro
