/*
 * Builds the "Dimension Options" dialog in twips: five check boxes in a "Display" group, with the
 * buttons in a column at the right. Every toggle of a box goes to DimensionsClicked, which keeps
 * the coordinate grid (box 2) and coordinate table (box 3) from both being ticked.
 * ShowDimensionOptions points at the display's five request flags in box order, ticks the boxes
 * from them, runs the dialog modally and writes the flags back only when lblstatus is "OK".
 */
#include "display/ui/frmDimensionOptions.h"

#include "platform/ui/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>

#include "display/ObjectDisplay.h"
#include "platform/ui/DialogSeam.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"

namespace tessaro {

namespace {

// The dialog's size in twips, turned into pixels only at the end of the constructor; the button
// column is measured from the right edge, so buttonLeft is 4600 - 200 - 1210 = 3190.
constexpr int kWidth = 4600;
constexpr int kHeight = 3000;
constexpr const char* kCaptions[5] = {"True lengths ", "Diagonal distances", "Coordinate grid", "Coordinate table",
                                      "Frame and area"};
// Box tops inside the group; the wide gap between 960 and 1560 holds the "OR" label at 1320, set
// between the grid and table boxes.
constexpr int kBoxTops[5] = {240, 600, 960, 1560, 1920};

} // namespace

frmDimensionOptions::frmDimensionOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Dimension Options");

    // The buttons in a column at the right, Options at the foot.
    const int buttonLeft = kWidth - 200 - 1210;
    // Buttons are 375 high with 100 between them, so their tops are 200, 675 and 1150; Options
    // sits at 3000 - 500 - 375 = 2125.
    btnOK = new QPushButton("OK", this);
    PlaceInTwips(*btnOK, buttonLeft, 200, 1210, 375);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    PlaceInTwips(*btnCancel, buttonLeft, 200 + 375 + 100, 1210, 375);
    btnHelp = new QPushButton("Help", this);
    PlaceInTwips(*btnHelp, buttonLeft, 200 + 2 * (375 + 100), 1210, 375);
    btnOptions = new QPushButton("Options", this);
    PlaceInTwips(*btnOptions, buttonLeft, kHeight - 500 - 375, 1210, 375);

    Frame1 = new QGroupBox("Display", this);
    // The group runs from 100 to 250 short of the buttons: 3190 - 350 = 2840 wide, and each box
    // inside is 3190 - 650 = 2540 wide.
    PlaceInTwips(*Frame1, 100, 125, buttonLeft - 250 - 100, 2400);
    for (int i = 0; i < 5; ++i) {
        chkDimensions[i] = new QCheckBox(Frame1);
        PlaceInTwips(*chkDimensions[i], 200, kBoxTops[i], buttonLeft - 250 - 400, 285);
    }
    lblOr = new QLabel("OR", Frame1);
    PlaceInTwips(*lblOr, 600, 1320, 600, 240);

    for (int i = 0; i < 5; ++i) {
        chkDimensions[i]->setChecked(false);
        chkDimensions[i]->setText(kCaptions[i]);
        // Connected after the boxes are set up, so every later setChecked, including those in
        // ShowDimensionOptions, runs DimensionsClicked.
        connect(chkDimensions[i], &QCheckBox::toggled, this, [this, i] { DimensionsClicked(i); });
    }
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { OptionsClicked(); });

    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
    CentreDialog(*this);
}

void frmDimensionOptions::DimensionsClicked(int index) {
    // Only ticking grid or table clears the other. Clearing emits toggled for the other box, but
    // as it is then unticked nothing more happens. When both are requested, ShowDimensionOptions
    // ticks box 2 and then box 3, so the table wins.
    if (index == 2 && chkDimensions[2]->isChecked()) chkDimensions[3]->setChecked(false);
    if (index == 3 && chkDimensions[3]->isChecked()) chkDimensions[2]->setChecked(false);
}

void frmDimensionOptions::OKClicked() {
    // ShowDimensionOptions reads lblstatus; a close by the title bar leaves its first value, and
    // the flags are kept.
    lblstatus = "OK";
    accept();
}

void frmDimensionOptions::CancelClicked() {
    lblstatus = "Cancel";
    reject();
}

void frmDimensionOptions::HelpClicked() { ShowWidgetHelp(*this); }

void frmDimensionOptions::OptionsClicked() {
    frmOptions options(this);
    // Opens the global options on their third tab, modal over this dialog; nothing is read back
    // here.
    options.tabs->setCurrentIndex(2);
    ExecModal(options);
}

void frmDimensionOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc with no modifier goes through the Cancel button, so lblstatus becomes "Cancel";
        // other keys go to QDialog.
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowDimensionOptions(CObjectDisplay& display, bool diagonalsAvailable, QWidget* parent) {
    frmDimensionOptions dialog(parent ? parent : QApplication::activeWindow());
    bool* requests[5] = {&display.TrueLengthsRequested, &display.DiagonalsRequested, &display.CoordGridRequested,
                         &display.CoordTableRequested, &display.FrameRequested};
    for (int i = 0; i < 5; ++i)
        if (*requests[i]) dialog.chkDimensions[i]->setChecked(true);
    // A disabled diagonals box keeps the tick it got from the request and is written back
    // unchanged.
    dialog.chkDimensions[1]->setEnabled(diagonalsAvailable);
    ExecModal(dialog);
    if (dialog.lblstatus != "OK") return;
    for (int i = 0; i < 5; ++i) *requests[i] = dialog.chkDimensions[i]->isChecked();
}

} // namespace tessaro
