/*
 * Builds the options dialog in four tabs, fills it from gOptions and writes the entries back to
 * gOptions when "OK" or "Save" is pressed. The constructor lays out the widgets, connects the
 * buttons, option buttons and number boxes to their handlers, then calls Load. ApplyEntries is the
 * single path back, run by OKClicked and SaveClicked once LanguageAccepted has passed. Colour
 * boxes bypass that path: ColourBoxClicked writes the chosen colour into gOptions through
 * ColourOption at once. ScaleClicked and OrientationClicked keep the user scale box and the
 * orientation picture in step with their option buttons, and Load runs each once for the stored
 * values.
 */
#include "settings/ui/frmOptions.h"

#include "platform/ui/ContextHelp.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {

// Both conversions go through UTF-8, so std::string text here is taken as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The list offers four languages, but LanguageAccepted lets only "English" through.
const char* const kLanguages[] = {"English", "French", "Italian", "German"};
// Entry i of this list stands for i decimal places, which is why Load can select the stored count
// directly as the index.
const char* const kDecimals[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000"};
const char* const kSegs[] = {"12", "24", "36", "48", "72", "96", "144"};

// The decimal places an entry of the decimals list stands for: the digits after the
// user's decimal separator (the list shows "0.00" as the user writes it).
int PlacesOf(const QString& entry) {
    // For "0.00" with "." as the separator, at is 1 and the size 4, so 4 - 1 - 1 = 2 places; for
    // "0" no separator is found and the result is 0. A separator of several characters is
    // subtracted whole.
    const QString separator = QString::fromStdString(DecimalSeparator());
    const int at = static_cast<int>(entry.indexOf(separator));
    return at < 0 ? 0 : static_cast<int>(entry.size() - at - separator.size());
}

// Selects the entry with this text, adding it to the list when it is not one.
void SelectOrAdd(QComboBox& box, const QString& text) {
    // Only an exact match counts, so "48" and "48.0" are different entries; e.g. a stored fold
    // line count of 60 adds a "60" entry after "144" and selects it.
    int i = box.findText(text, Qt::MatchExactly);
    if (i < 0) {
        box.addItem(text);
        i = box.count() - 1;
    }
    box.setCurrentIndex(i);
}

QLineEdit* LineBox(QWidget* parent, const char* name) {
    // The box is parented to its frame, so Qt deletes it with the frame.
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// 600 by 300 twips is 40 by 20 pixels at 15 twips a pixel; auto fill is what makes the Window
// colour set by SetColour paint the whole box.
ColourBox::ColourBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setFixedSize(TwipsToPixels(600), TwipsToPixels(300));
    setCursor(Qt::PointingHandCursor);
}

void ColourBox::SetColour(std::int32_t value) {
    // colour_ keeps the stored value that Colour() returns, and the palette change repaints the
    // background in it.
    colour_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColourFromValue(value));
    setPalette(pal);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first; with no onClick set a click does nothing more, and every colour
    // box built by the dialog has it set to ColourBoxClicked on itself.
    QFrame::mousePressEvent(event);
    if (onClick) onClick();
}

frmOptions::frmOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOptions");
    setProperty("HelpContextID", kHelpContext);
    auto* main = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    main->addWidget(tabs);

    // "Display"
    auto* display = new QWidget;
    auto* displayLayout = new QVBoxLayout(display);
    Frame1 = new QGroupBox("Display colours", display);
    auto* colours = new QGridLayout(Frame1);
    // The lambda captures the locals colours and Frame1 by reference, so it is only used inside
    // the constructor; each box sits in grid column col*2 with its caption to its right, so col 0
    // fills columns 0 and 1 and col 1 columns 2 and 3.
    auto addColour = [&](ColourBox*& box, const char* name, const char* caption, int row, int col) {
        box = new ColourBox(Frame1);
        box->setObjectName(name);
        // The box pointer is copied into the handler, so each box reports itself to
        // ColourBoxClicked.
        box->onClick = [this, b = box] { ColourBoxClicked(*b); };
        colours->addWidget(box, row, col * 2);
        colours->addWidget(new QLabel(caption, Frame1), row, col * 2 + 1);
    };
    addColour(pboxDisplayDimensionColor, "pboxDisplayDimensionColor", "Dimensions", 0, 0);
    addColour(pboxDisplayCutColor, "pboxDisplayCutColor", "Cut lines", 1, 0);
    addColour(pboxDisplayFoldColor, "pboxDisplayFoldColor", "Fold lines", 2, 0);
    addColour(pboxDisplayBackColor, "pboxDisplayBackColor", "Graphics Background", 0, 1);
    addColour(pboxDisplayTextColor, "pboxDisplayTextColor", "Text", 1, 1);
    displayLayout->addWidget(Frame1);
    Frame3 = new QGroupBox("Display text format", display);
    auto* textFormat = new QFormLayout(Frame3);
    txtDisplayTextSize = LineBox(Frame3, "txtDisplayTextSize");
    textFormat->addRow("Text height:", txtDisplayTextSize);
    displayLayout->addWidget(Frame3);
    displayLayout->addStretch();
    tabs->addTab(display, "Display");

    // "General"
    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    frameFoldLines = new QGroupBox(general);
    auto* lists = new QFormLayout(frameFoldLines);
    cmbLanguage = new QComboBox(frameFoldLines);
    cmbLanguage->setObjectName("cmbLanguage");
    cmbDecimals = new QComboBox(frameFoldLines);
    cmbDecimals->setObjectName("cmbDecimals");
    CmbDefaultSegs = new QComboBox(frameFoldLines);
    CmbDefaultSegs->setObjectName("CmbDefaultSegs");
    lists->addRow("Language", cmbLanguage);
    lists->addRow("Decimals", cmbDecimals);
    lists->addRow("Number of fold lines", CmbDefaultSegs);
    generalLayout->addWidget(frameFoldLines);
    generalLayout->addStretch();
    tabs->addTab(general, "General");

    // "DXF"
    auto* dxf = new QWidget;
    auto* dxfLayout = new QGridLayout(dxf);
    Frame5 = new QGroupBox("Export profiles", dxf);
    auto* profiles = new QVBoxLayout(Frame5);
    optPolyMode[0] = new QRadioButton("As arcs", Frame5);
    optPolyMode[1] = new QRadioButton("As polylines", Frame5);
    for (auto* o : optPolyMode) profiles->addWidget(o);
    frameDXFOptions1 = new QGroupBox("Layer names in DXF file", dxf);
    auto* layers = new QFormLayout(frameDXFOptions1);
    txtDXFBorderLayer = LineBox(frameDXFOptions1, "txtDXFBorderLayer");
    txtDXFDimensionLayer = LineBox(frameDXFOptions1, "txtDXFDimensionLayer");
    txtDXFCutLayer = LineBox(frameDXFOptions1, "txtDXFCutLayer");
    txtDXFFoldLayer = LineBox(frameDXFOptions1, "txtDXFFoldLayer");
    txtDXFTextLayer = LineBox(frameDXFOptions1, "txtDXFTextLayer");
    layers->addRow("Border:", txtDXFBorderLayer);
    layers->addRow("Dimensions:", txtDXFDimensionLayer);
    layers->addRow("Cut lines:", txtDXFCutLayer);
    layers->addRow("Fold lines:", txtDXFFoldLayer);
    layers->addRow("Text:", txtDXFTextLayer);
    Frame2 = new QGroupBox("Text format in DXF file", dxf);
    auto* dxfText = new QFormLayout(Frame2);
    txtDXFTextSize = LineBox(Frame2, "txtDXFTextSize");
    dxfText->addRow("Text height:", txtDXFTextSize);
    dxfLayout->addWidget(Frame5, 0, 0);
    dxfLayout->addWidget(Frame2, 1, 0);
    // The layer names group spans both rows of column 1, beside the profiles and text format
    // groups.
    dxfLayout->addWidget(frameDXFOptions1, 0, 1, 2, 1);
    tabs->addTab(dxf, "DXF");

    // "Printing"
    auto* printing = new QWidget;
    auto* printLayout = new QGridLayout(printing);
    fraUnits = new QGroupBox("Units", printing);
    auto* units = new QVBoxLayout(fraUnits);
    optUnits[0] = new QRadioButton("Millimeters", fraUnits);
    optUnits[1] = new QRadioButton("Inches", fraUnits);
    for (auto* o : optUnits) units->addWidget(o);
    fraScale = new QGroupBox("Scale", printing);
    auto* scale = new QVBoxLayout(fraScale);
    optScale[0] = new QRadioButton("Scale to fit page", fraScale);
    optScale[1] = new QRadioButton("Full size", fraScale);
    optScale[2] = new QRadioButton("User scale", fraScale);
    txtUserScale = LineBox(fraScale, "txtUserScale");
    // Disabled until "User scale" is chosen; Load's call to ScaleClicked sets the state that is
    // actually shown.
    txtUserScale->setEnabled(false);
    for (auto* o : optScale) scale->addWidget(o);
    scale->addWidget(txtUserScale);
    fraOrientation = new QGroupBox("Orientation", printing);
    // The fixed size matters: OrientationClicked positions the orientation picture from this
    // frame's height, which is 1800 twips.
    fraOrientation->setFixedSize(TwipsToPixels(3300), TwipsToPixels(1800));
    optOrientation[0] = new QRadioButton("Portrait", fraOrientation);
    optOrientation[1] = new QRadioButton("Landscape", fraOrientation);
    // The two buttons are placed by hand from 1800 twips across, leaving the left part of the
    // frame to the picture that OrientationClicked centres on 850 twips.
    PlaceInTwips(*optOrientation[0], 1800, 450, 1400, 300);
    PlaceInTwips(*optOrientation[1], 1800, 900, 1400, 300);
    pboxOrient = new QFrame(fraOrientation);
    pboxOrient->setFrameStyle(QFrame::Box | QFrame::Plain);
    pboxOrient->setObjectName("pboxOrient");
    pboxOrientInner = new QFrame(pboxOrient);
    pboxOrientInner->setFrameStyle(QFrame::Box | QFrame::Plain);
    pboxOrientInner->setObjectName("pboxOrientInner");
    fraCalibration = new QGroupBox("Printer calibration", printing);
    auto* calibration = new QFormLayout(fraCalibration);
    txtCalibrate[0] = LineBox(fraCalibration, "txtCalibrate0");
    txtCalibrate[1] = LineBox(fraCalibration, "txtCalibrate1");
    btnCalibAssist = new QPushButton("Assist", fraCalibration);
    calibration->addRow("X:", txtCalibrate[0]);
    calibration->addRow("Y:", txtCalibrate[1]);
    calibration->addRow(btnCalibAssist);
    printLayout->addWidget(fraUnits, 0, 0);
    printLayout->addWidget(fraScale, 1, 0);
    printLayout->addWidget(fraOrientation, 0, 1);
    printLayout->addWidget(fraCalibration, 1, 1);
    tabs->addTab(printing, "Printing");

    // Buttons
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnSave = new QPushButton("Save", this);
    btnHelp = new QPushButton("Help", this);
    btnOK->setDefault(true);
    buttons->addStretch();
    for (auto* b : {btnOK, btnCancel, btnSave, btnHelp}) buttons->addWidget(b);
    main->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });
    connect(btnCalibAssist, &QPushButton::clicked, this, [this] { AssistClicked(); });
    for (int i = 0; i < 3; ++i)
        connect(optScale[i], &QRadioButton::clicked, this, [this, i] { ScaleClicked(i); });
    for (int i = 0; i < 2; ++i)
        connect(optOrientation[i], &QRadioButton::clicked, this, [this, i] { OrientationClicked(i); });
    // Load runs after these connections, so the texts it writes also go through CheckNumericText.
    for (QLineEdit* box : {txtDisplayTextSize, txtDXFTextSize, txtUserScale, txtCalibrate[0], txtCalibrate[1]})
        connect(box, &QLineEdit::textChanged, this, [box] { CheckNumericText(*box); });

    // Runs last, once every widget exists and is connected, since it sets their texts and calls
    // ScaleClicked and OrientationClicked on them.
    Load();
}

void frmOptions::Load() {
    const COptions& o = gOptions;
    // The size is set before centring because the move below uses width() and height().
    resize(TwipsToPixels(7400), TwipsToPixels(4800));
    setWindowTitle(Q(MessageText(104)));
    setWindowIcon(MainWindowIcon());
    {
        // Centre on the screen, top first.
        QScreen* s = screen();
        // Without a screen the dialog keeps its position.
        if (s) {
            const QRect area = s->geometry();
            // Integer halves: on a 1920 by 1080 screen at the origin, the 493 by 320 pixel dialog
            // (7400 by 4800 twips) moves to 713, 380.
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }

    // Each list is cleared first so that filling it again does not repeat entries.
    CmbDefaultSegs->clear();
    for (const char* t : kSegs) CmbDefaultSegs->addItem(t);
    cmbDecimals->clear();
    // Each entry is shown in the user's number format, which PlacesOf reads back with the user's
    // separator.
    for (const char* t : kDecimals) cmbDecimals->addItem(Q(FileToUserNumberText(t)));
    cmbLanguage->clear();
    for (const char* t : kLanguages) cmbLanguage->addItem(t);

    // The settings file and this dialog keep the places within the list's 0 to 5.
    cmbDecimals->setCurrentIndex(std::clamp<int>(o.Decimals, 0, kMostDecimals));
    SelectOrAdd(*CmbDefaultSegs, QString::number(o.DefaultSegs));
    SelectOrAdd(*cmbLanguage, Q(o.Language));

    txtDisplayTextSize->setText(Q(UserNumberText(o.DisplayTextSize)));

    pboxDisplayCutColor->SetColour(o.DisplayCutColor);
    pboxDisplayFoldColor->SetColour(o.DisplayFoldColor);
    pboxDisplayBackColor->SetColour(o.DisplayBackColor);
    pboxDisplayTextColor->SetColour(o.DisplayTextColor);
    pboxDisplayDimensionColor->SetColour(o.DisplayDimensionColor);

    txtDXFDimensionLayer->setText(Q(o.DXFDimensionLayer));
    txtDXFBorderLayer->setText(Q(o.DXFBorderLayer));
    txtDXFCutLayer->setText(Q(o.DXFCutLayer));
    txtDXFFoldLayer->setText(Q(o.DXFFoldLayer));
    txtDXFTextLayer->setText(Q(o.DXFTextLayer));
    txtDXFTextSize->setText(Q(UserNumberText(o.DXFTextSize)));

    // Any PolyMode other than 1 shows "As arcs".
    optPolyMode[o.PolyMode == 1 ? 1 : 0]->setChecked(true);

    txtUserScale->setText(Q(UserNumberText(o.PrintScale)));
    // PrintScale 0 checks "Scale to fit page", 1 "Full size", and any other value "User scale"
    // with that value left in the box; ScaleClicked then rewrites the box for the first two and
    // enables it only for the third.
    const int scaleIndex = o.PrintScale == 0 ? 0 : (o.PrintScale == 1 ? 1 : 2);
    optScale[scaleIndex]->setChecked(true);
    ScaleClicked(scaleIndex);

    // Only the stored value 6 shows "Millimeters", every other value "Inches"; likewise only
    // PrintOrientation 1 shows "Portrait".
    optUnits[o.PrintUnits == 6 ? 0 : 1]->setChecked(true);
    const int orientationIndex = o.PrintOrientation == 1 ? 0 : 1;
    optOrientation[orientationIndex]->setChecked(true);
    OrientationClicked(orientationIndex);

    txtCalibrate[0]->setText(Q(UserNumberText(o.PrintXCalibration)));
    txtCalibrate[1]->setText(Q(UserNumberText(o.PrintYCalibration)));
}

bool frmOptions::ApplyEntries() {
    COptions& o = gOptions;
    // Every number box is checked before anything is stored, so a text that is no number stops the
    // apply with gOptions untouched.
    for (QLineEdit* box : {txtUserScale, txtDisplayTextSize, txtDXFTextSize, txtCalibrate[0], txtCalibrate[1]})
        if (!ValidateNumericEntry(*box)) return false;
    // CheckPositive shows its own message and returns true on failure, so a calibration of zero or
    // below also stops here, still before any store.
    if (CheckPositive(*txtCalibrate[0]) || CheckPositive(*txtCalibrate[1])) return false;

    // The count is read from the shown text, not the index, so PlacesOf decides the places from
    // what the entry says.
    o.Decimals = static_cast<std::int16_t>(PlacesOf(cmbDecimals->currentText()));
    // A count that does not parse, or whose magnitude is beyond the int32 range, leaves
    // DefaultSegs as it was without a message; e.g. "48" stores 48.
    if (auto segs = ParseUserNumber(S(CmbDefaultSegs->currentText())); segs && std::fabs(*segs) <= 2147483647.0)
        o.DefaultSegs = ToInt32(*segs);
    o.Language = S(cmbLanguage->currentText());

    struct Layer {
        QLineEdit* box;
        std::string* member;
        const char* refusal;
    };
    // Checked and stored in this order; an empty or unstorable name stops the loop after the names
    // before it were already written to gOptions.
    const Layer layers[] = {
        {txtDXFCutLayer, &o.DXFCutLayer, "No layer name for Cut Lines"},
        {txtDXFFoldLayer, &o.DXFFoldLayer, "No layer name for Fold Lines"},
        {txtDXFTextLayer, &o.DXFTextLayer, "No layer name for Text"},
        {txtDXFBorderLayer, &o.DXFBorderLayer, "No layer name for Border"},
        {txtDXFDimensionLayer, &o.DXFDimensionLayer, "No layer name for Dimensions"},
    };
    for (const Layer& layer : layers) {
        // Surrounding spaces are dropped before both the empty test and the store, so a name of
        // only spaces counts as empty.
        const std::string name = Trim(S(layer.box->text()));
        if (name.empty()) {
            ShowUserError(layer.refusal);
            FocusBox(*layer.box);
            return false;
        }
        // "settings.ini" holds its text in the Windows-1252 code page.
        if (const auto c = FirstCharOutsideCp1252(name)) {
            ShowUserError(UnstorableCharacterMessage(*c));
            FocusBox(*layer.box);
            return false;
        }
        *layer.member = name;
    }

    // Text that does not parse becomes 0 and is refused like any size of 0 or below.
    const double dxfTextSize = ParseUserNumber(S(txtDXFTextSize->text())).value_or(0);
    if (dxfTextSize <= 0) {
        ShowUserError("DXF Text size not valid");
        FocusBox(*txtDXFTextSize);
        return false;
    }
    o.DXFTextSize = dxfTextSize;

    const double displayTextSize = ParseUserNumber(S(txtDisplayTextSize->text())).value_or(0);
    if (displayTextSize <= 0) {
        ShowUserError("Display Text size not valid");
        FocusBox(*txtDisplayTextSize);
        return false;
    }
    o.DisplayTextSize = displayTextSize;

    o.PolyMode = optPolyMode[1]->isChecked() ? 1 : 0;
    // Text that does not parse leaves each value as it was. With "Scale to fit page" or "Full
    // size" chosen the box holds "0" or "1" from ScaleClicked, so PrintScale becomes 0 or 1, the
    // values Load maps back to those options.
    o.PrintScale = ParseUserNumber(S(txtUserScale->text())).value_or(o.PrintScale);
    o.PrintXCalibration = ParseUserNumber(S(txtCalibrate[0]->text())).value_or(o.PrintXCalibration);
    o.PrintYCalibration = ParseUserNumber(S(txtCalibrate[1]->text())).value_or(o.PrintYCalibration);
    // The stored codes mirror Load: Portrait 1, Landscape 2, Millimeters 6, Inches 5.
    o.PrintOrientation = optOrientation[0]->isChecked() ? 1 : 2;
    o.PrintUnits = optUnits[0]->isChecked() ? 6 : 5;
    return true;
}

bool frmOptions::LanguageAccepted() {
    const QString language = cmbLanguage->currentText();
    if (language == "English") return true;
    MsgBox(S(language) + " is not yet available");
    // The list is set back to "English", so a second press of "OK" or "Save" passes this test.
    SelectOrAdd(*cmbLanguage, "English");
    return false;
}

void frmOptions::OKClicked() {
    // The language is tested first, so an unavailable language stores nothing at all.
    if (!LanguageAccepted()) return;
    // accept closes the dialog only when every entry was applied; otherwise it stays open with the
    // focus on the refused box.
    if (ApplyEntries()) accept();
}

void frmOptions::SaveClicked() {
    // The same language test as "OK": a language without texts must never reach the
    // settings file, or every message would be blank from the next start on.
    if (!LanguageAccepted()) return;
    if (!ApplyEntries()) return;
    // The dialog stays open after saving; a write that returns false shows nothing here.
    if (gOptions.WriteIniFile()) MsgBox("Current settings saved", MsgButtons::OK, MsgIcon::Exclamation, gAppTitle);
}

void frmOptions::CancelClicked() { reject(); }

void frmOptions::HelpClicked() { ShowWidgetHelp(*this); }

void frmOptions::AssistClicked() {
    MsgBox("The  idea is to launch another dialog off this button. \r\n"
           "It will allow the user to enter the programmed dimension \r\n"
           "and the measured dimension for each axis and then calculate\r\n"
           "the calibration factors and enter them into each text box\r\n"
           "on the previous dialog. ");
}

// Maps a box to the gOptions member it edits by comparing pointers; any box other than the first
// four falls to the dimension colour.
std::int32_t& frmOptions::ColourOption(ColourBox& box) {
    COptions& o = gOptions;
    if (&box == pboxDisplayCutColor) return o.DisplayCutColor;
    if (&box == pboxDisplayFoldColor) return o.DisplayFoldColor;
    if (&box == pboxDisplayBackColor) return o.DisplayBackColor;
    if (&box == pboxDisplayTextColor) return o.DisplayTextColor;
    return o.DisplayDimensionColor;
}

void frmOptions::ColourBoxClicked(ColourBox& box) {
    std::int32_t& option = ColourOption(box);
    // The chooser opens on the stored colour.
    QColorDialog chooser(ColourFromValue(option), this);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (ExecModal(chooser) != QDialog::Accepted) return;  // the colour stays as it was
    // When the chooser reports no valid selected colour, the colour it showed last is taken
    // instead.
    const QColor chosen = chooser.selectedColor().isValid() ? chooser.selectedColor() : chooser.currentColor();
    // Takes effect at once; "Cancel" does not undo it.
    option = ValueFromColour(chosen);
    box.SetColour(option);
}

void frmOptions::ScaleClicked(int index) {
    // Writing "0" or "1" here is how "Scale to fit page" and "Full size" reach PrintScale, since
    // ApplyEntries reads the scale only from this box.
    if (index == 0) txtUserScale->setText("0");
    if (index == 1) txtUserScale->setText("1");
    txtUserScale->setEnabled(index == 2);
}

void frmOptions::OrientationClicked(int index) {
    // Portrait is 1000 wide by 1300 high and landscape the reverse, both centred on 850 twips
    // across. With the frame's 1800-twip height, portrait gets left 350 and top 1800 / 2 + 50 -
    // 650 = 300; landscape gets left 200 and top 450.
    const double width = index == 0 ? 1000 : 1300;
    const double height = index == 0 ? 1300 : 1000;
    const double left = 850 - width / 2;
    const double top = PixelsToTwips(fraOrientation->height()) / 2 + 50 - height / 2;
    PlaceInTwips(*pboxOrient, left, top, width, height);
    // The 1000-twip inner square is centred in the outer frame: at 0, 150 for portrait and 150, 0
    // for landscape.
    PlaceInTwips(*pboxOrientInner, (width - 1000) / 2, (height - 1000) / 2, 1000, 1000);
}

int ShowOptionsDialog(QWidget* parent) {
    // The dialog lives on the stack, so it is destroyed when this returns and each call builds a
    // fresh one loaded from gOptions.
    frmOptions dialog(parent);
    return ExecModal(dialog);
}

} // namespace tessaro
