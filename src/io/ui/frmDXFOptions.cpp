/*
 * Builds the DXF options dialog in code, placing every control in twips, and moves its state in
 * and out as a DxfOptionsState. The constructor creates the widgets, wires the buttons and runs
 * Load, which sizes, centres and lays out the dialog and sets the default ticks. SetState then
 * overrides all of that from the prepared state. The answer is carried as text in the hidden
 * lblstatus label, which OKClicked and CancelClicked write before closing and State reads back
 * with the controls.
 */
#include "io/ui/frmDXFOptions.h"

#include "platform/ui/ContextHelp.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/ui/DialogSeam.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"

namespace tessaro {

namespace {

// The small picture of the export line: a sheet with a cut outline and "DXF".
QPixmap ExportPicture() {
    QPixmap picture(32, 32);
    // Transparent fill, so only the drawn sheet shows on the dialog's background.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(3, 2, 24, 28);
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
    // 16x12 ellipse. Its ends sit at y = 5 + 12 / 2 = 11, on the line drawn next.
    p.drawArc(QRectF(7, 5, 16, 12), 0, 180 * 16);
    p.drawLine(QPointF(7, 11), QPointF(23, 11));
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(3, 17, 24, 12), Qt::AlignCenter, "DXF");
    return picture;
}

// Sets a radio button without letting it clear its sibling (both may be off).
void SetRadio(QRadioButton& button, bool on) {
    // With auto-exclusivity on, Qt will not uncheck a checked radio button, so a state with
    // neither profile selected could not be shown. Turning it off for the change lets any on/off
    // pair through.
    button.setAutoExclusive(false);
    button.setChecked(on);
    button.setAutoExclusive(true);
}

} // namespace

frmDXFOptions::frmDXFOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle("DXF Options");

    Frame1 = new QGroupBox(this);
    Picture1 = new QLabel(Frame1);
    Picture1->setPixmap(ExportPicture());
    Picture1->setAlignment(Qt::AlignCenter);
    // "Label1" is a placeholder until SetState writes the export type.
    lblExportType = new QLabel("Label1", Frame1);
    QFont bold = lblExportType->font();
    bold.setBold(true);
    lblExportType->setFont(bold);

    Frame2 = new QGroupBox("Items to export", this);
    const char* outputs[5] = {"Outline", "Bend lines", "Diagonals", "Dimensions", "Label"};
    for (int i = 0; i < 5; ++i) chkDXFOutput[i] = new QCheckBox(outputs[i], Frame2);

    Frame3 = new QGroupBox("Export profiles", this);
    optPolyMode[0] = new QRadioButton("As arcs", Frame3);
    optPolyMode[1] = new QRadioButton("As polylines", Frame3);
    chkSurfaceMesh = new QCheckBox("Surface mesh", Frame3);

    btnOK = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("Help", this);
    btnOptions = new QPushButton("Options", this);
    btnOK->setDefault(true);

    // Starts with the "unanswered" text, so a dialog closed without OK or Cancel reports that
    // text.
    lblstatus = new QLabel(kDxfOptionsUnanswered, this);
    lblstatus->setVisible(false);

    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { OptionsClicked(); });

    // Runs last because Load lays out and resets the widgets created above.
    Load();
}

void frmDXFOptions::Load() {
    setProperty("HelpContextID", kHelpContext);
    resize(TwipsToPixels(6000), TwipsToPixels(3735));
    // Centred after the resize, so the centring uses the final size.
    CentreDialog(*this);
    LayOut();
    // Every box is cleared and disabled first, then only "Outline" and "Bend lines" are ticked and
    // enabled.
    for (QCheckBox* box : chkDXFOutput) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (int i : {0, 1}) {
        chkDXFOutput[i]->setChecked(true);
        chkDXFOutput[i]->setEnabled(true);
    }
}

void frmDXFOptions::LayOut() {
    const double W = 6000, H = 3735;
    const double buttonWidth = 1215, buttonHeight = 375;
    // The buttons share a right-hand column: left = 6000 - 1215 - 200 = 4585 twips, with tops 200,
    // 675 and 1150.
    PlaceInTwips(*btnOK, W - buttonWidth - 200, 200, buttonWidth, buttonHeight);
    PlaceInTwips(*btnCancel, W - buttonWidth - 200, 200 + buttonHeight + 100, buttonWidth, buttonHeight);
    PlaceInTwips(*btnHelp, W - buttonWidth - 200, 200 + 2 * (buttonHeight + 100), buttonWidth, buttonHeight);
    // (6000 - 1215 - 200) - 400 = 4185. Frame1 then ends at 200 + 4185 = 4385, leaving 200 twips
    // before the button column.
    const double frame1Width = (W - buttonWidth - 200) - 400;
    PlaceInTwips(*Frame1, 200, 100, frame1Width, 1100);
    PlaceInTwips(*Frame2, 200, 100 + 1100 + 200, 2300, 1875);
    const double frame3Left = 200 + 2300 + 200;
    // Frame3 starts at 2700 and is 200 + 4185 - 2700 = 1685 wide, so its right edge lines up with
    // Frame1's at 4385.
    PlaceInTwips(*Frame3, frame3Left, 1400, 200 + frame1Width - frame3Left, 1875);
    // Top = 3735 - 375 - 500 = 2860, at the foot of the button column.
    PlaceInTwips(*btnOptions, W - buttonWidth - 200, H - buttonHeight - 500, buttonWidth, buttonHeight);

    // Positions from here on are relative to each control's frame.
    PlaceInTwips(*Picture1, 120, 300, 615, 555);
    PlaceInTwips(*lblExportType, 780, 480, 3300, 315);
    // Rows at 240, 540, ..., 1440 twips. The last one ends at 1815, inside Frame2's height of
    // 1875.
    for (int i = 0; i < 5; ++i) PlaceInTwips(*chkDXFOutput[i], 120, 240 + 300 * i, 2000, 375);
    PlaceInTwips(*optPolyMode[0], 120, 300, 1500, 315);
    PlaceInTwips(*optPolyMode[1], 120, 600, 1500, 315);
    PlaceInTwips(*chkSurfaceMesh, 120, 1380, 1545, 255);
}

void frmDXFOptions::OKClicked() {
    // The answer is written before accept() so that State, read after ExecModal returns, sees it.
    lblstatus->setText("OK");
    accept();
}

void frmDXFOptions::CancelClicked() {
    lblstatus->setText("Cancel");
    reject();
}

void frmDXFOptions::HelpClicked() { ShowWidgetHelp(*this); }

void frmDXFOptions::OptionsClicked() {
    // The global options open on their "DXF" page; what is changed there reaches the
    // export through the global options, not through this dialog's controls.
    frmOptions options(this);
    options.tabs->setCurrentIndex(2);
    ExecModal(options);
}

void frmDXFOptions::keyPressEvent(QKeyEvent* event) {
    // Esc presses "Cancel"; the close box only closes (the answer stays unset).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() runs CancelClicked, so Esc leaves "Cancel" as the answer rather than going
        // through QDialog's own reject.
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDXFOptions::SetState(const DxfOptionsState& state) {
    // Everything the dialog shows, including its caption and the answer text, comes from the
    // state, replacing what Load set.
    setWindowTitle(QString::fromStdString(state.Caption));
    lblExportType->setText(QString::fromStdString(state.ExportTypeText));
    for (int i = 0; i < 5; ++i) {
        chkDXFOutput[i]->setChecked(state.OutputTicked[i]);
        chkDXFOutput[i]->setEnabled(state.OutputAvailable[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // Uses SetRadio so that both buttons can be off, or both on, exactly as the state says.
        SetRadio(*optPolyMode[i], state.PolyModeSelected[i]);
        optPolyMode[i]->setEnabled(state.PolyModeAvailable[i]);
    }
    chkSurfaceMesh->setChecked(state.SurfaceMesh);
    chkSurfaceMesh->setEnabled(state.SurfaceMeshAvailable);
    lblstatus->setText(QString::fromStdString(state.Status));
}

// Reads the enabled flags as well as the ticks, so a round trip through SetState and State leaves
// the availability as it was.
DxfOptionsState frmDXFOptions::State() const {
    DxfOptionsState state;
    state.Caption = windowTitle().toStdString();
    state.ExportTypeText = lblExportType->text().toStdString();
    for (int i = 0; i < 5; ++i) {
        state.OutputTicked[i] = chkDXFOutput[i]->isChecked();
        state.OutputAvailable[i] = chkDXFOutput[i]->isEnabled();
    }
    for (int i = 0; i < 2; ++i) {
        state.PolyModeSelected[i] = optPolyMode[i]->isChecked();
        state.PolyModeAvailable[i] = optPolyMode[i]->isEnabled();
    }
    state.SurfaceMesh = chkSurfaceMesh->isChecked();
    state.SurfaceMeshAvailable = chkSurfaceMesh->isEnabled();
    state.Status = lblstatus->text().toStdString();
    return state;
}

void ShowDxfOptionsDialog(DxfOptionsState& state, QWidget* parent) {
    frmDXFOptions dialog(parent);
    dialog.SetState(state);
    // The dialog result is ignored. The answer reaches the caller only through state.Status.
    ExecModal(dialog);
    state = dialog.State();
}

} // namespace tessaro
