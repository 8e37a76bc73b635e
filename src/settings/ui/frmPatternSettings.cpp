/*
 * Builds the pattern settings dialog with fixed positions in twips and keeps one shared instance
 * that every show reuses. ShowPatternSettingsDialog creates it on first use under the main window,
 * fills it from a CPatternSettings through FillPatternSettingsDialog, runs it modally, and copies
 * the entries back with ReadPatternSettingsDialog only when OKClicked has set lblstatus to "OK".
 * UnloadPatternSettingsDialog deletes the shared instance, or, while it is still on screen, marks
 * the unload pending so that the show finishes it after the modal loop.
 * InstallPatternSettingsDialog hands both functions to CPatternSettings as its dialog hooks.
 */
#include "settings/ui/frmPatternSettings.h"

#include "platform/ui/ContextHelp.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "kernel/Checked.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"

namespace tessaro {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The same fold line counts as the options dialog offers; the box here is editable, so other
// counts can be typed.
const char* const kSegs[] = {"12", "24", "36", "48", "72", "96", "144"};

// Where the three laps of a pattern go: 0 along the first edge, 1 along the seam,
// 2 along the second edge.
class LapPositionPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The larger right inset of 26 leaves room for lap 1's 8-pixel strip and the 14-pixel
        // label beside it.
        const QRectF r = QRectF(rect()).adjusted(18, 18, -26, -18);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(r);
        const double t = 8;
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        p.drawRect(QRectF(r.left(), r.bottom(), r.width(), t));   // lap 0
        p.drawRect(QRectF(r.right(), r.top(), t, r.height()));    // lap 1
        p.drawRect(QRectF(r.left(), r.top() - t, r.width(), t));  // lap 2
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(r.left(), r.bottom() + t, r.width(), 12), Qt::AlignCenter, "0");
        p.drawText(QRectF(r.right() + t, r.top(), 14, r.height()), Qt::AlignCenter, "1");
        p.drawText(QRectF(r.left(), r.top() - t - 12, r.width(), 12), Qt::AlignCenter, "2");
    }
};

// A flat pattern with its fold lines.
class FoldLinesPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRectF r = QRectF(rect()).adjusted(4, 8, -4, -8);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(r);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        for (int i = 1; i < 6; ++i) {
            // Five dashed lines split the pattern into six equal strips; e.g. an inner width of 60
            // puts them at 10, 20, 30, 40 and 50 from the left.
            const double x = r.left() + r.width() * i / 6;
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
    }
};

QRadioButton* Option(QWidget* frame, const char* caption, double left, double top, double width = 1500) {
    auto* o = new QRadioButton(caption, frame);
    // Every option button is 300 twips (20 pixels) high; only its left, top and width vary.
    PlaceInTwips(*o, left, top, width, 300);
    return o;
}

QLineEdit* Box(QWidget* frame, const char* name, double left, double top, double width = 1200) {
    auto* b = new QLineEdit(frame);
    b->setObjectName(name);
    // Number boxes are 330 twips high and 1200 wide unless given another width.
    PlaceInTwips(*b, left, top, width, 330);
    return b;
}

// Checks the option of an array by its index; with an index outside the array none
// stays checked.
template <size_t N>
void SelectOption(const std::array<QRadioButton*, N>& options, int index) {
    if (index >= 0 && index < static_cast<int>(N)) {
        options[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    for (QRadioButton* o : options) {
        // In Qt an auto-exclusive radio button cannot be unchecked on its own, so exclusivity is
        // switched off around each uncheck and back on after.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

template <size_t N>
int SelectedOption(const std::array<QRadioButton*, N>& options) {
    // The first checked option wins; -1 means none, which ReadPatternSettingsDialog takes as
    // keeping the stored position.
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

// Text that does not parse reads as 0.
double NumberOf(const QString& text) { return ParseUserNumber(text.toStdString()).value_or(0); }

QWidget* MainWindow() {
    // The first top-level QMainWindow; nullptr when there is none, which leaves the shared dialog
    // without a parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

QPointer<frmPatternSettings>& SharedDialog() {
    // The QPointer turns null by itself when the dialog is deleted, so the next show builds a new
    // one.
    static QPointer<frmPatternSettings> dialog;
    return dialog;
}

bool& UnloadPending() {
    // Set by UnloadPatternSettingsDialog while the dialog is on screen; ShowPatternSettingsDialog
    // finishes the unload after the modal loop, which clears it.
    static bool pending = false;
    return pending;
}

} // namespace

frmPatternSettings::frmPatternSettings(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPatternSettings");

    fraJoinType = new QGroupBox("Join", this);
    PlaceInTwips(*fraJoinType, 60, 60, 3795, 3000);
    optJoinType[0] = Option(fraJoinType, "Butt", 150, 300, 1200);
    optJoinType[1] = Option(fraJoinType, "Lap", 150, 600, 1200);
    lblLapSize = new QLabel("Lap Size", fraJoinType);
    PlaceInTwips(*lblLapSize, 150, 1000, 1200, 255);
    const char* const lapNames[] = {"txtLapSize0", "txtLapSize1", "txtLapSize2"};
    // The lap boxes stack at tops 1320, 1740 and 2160 twips below the "Lap Size" label.
    for (int i = 0; i < 3; ++i) txtLapSize[i] = Box(fraJoinType, lapNames[i], 150, 1320 + 420 * i, 1100);
    pboxLapPosition = new LapPositionPicture(fraJoinType);
    PlaceInTwips(*pboxLapPosition, 1500, 300, 2150, 2550);

    fraMaterial = new QGroupBox("Material", this);
    PlaceInTwips(*fraMaterial, 60, 3120, 3795, 2955);
    txtThickness = Box(fraMaterial, "txtThickness", 150, 400);
    txtThickness->setToolTip("Thickness");
    optInOutMean[0] = Option(fraMaterial, "Mean", 150, 900);
    optInOutMean[1] = Option(fraMaterial, "Inside", 150, 1250);
    optInOutMean[2] = Option(fraMaterial, "Outside", 150, 1600);

    fraBranchMaterial = new QGroupBox("Material", this);
    // The branch material frame shares the material frame's rectangle; it starts hidden, and
    // FillPatternSettingsDialog shows one of the two for each item.
    PlaceInTwips(*fraBranchMaterial, 60, 3120, 3795, 2955);
    txtThicknessA = Box(fraBranchMaterial, "txtThicknessA", 150, 400);
    txtThicknessA->setToolTip("Thickness");
    txtThicknessB = Box(fraBranchMaterial, "txtThicknessB", 150, 800);
    txtThicknessB->setToolTip("Thickness");
    optInOutMeanBranch[0] = Option(fraBranchMaterial, "Mean", 150, 1300);
    optInOutMeanBranch[1] = Option(fraBranchMaterial, "Inside", 150, 1650);
    optInOutMeanBranch[2] = Option(fraBranchMaterial, "Outside", 150, 2000);
    fraBranchMaterial->hide();

    Frame2 = new QGroupBox("Bend lines", this);
    PlaceInTwips(*Frame2, 3975, 60, 3030, 1800);
    optFullHalf[0] = Option(Frame2, "Full Pattern", 150, 300);
    optFullHalf[1] = Option(Frame2, "Half Pattern", 150, 600);
    pboxSegs = new FoldLinesPicture(Frame2);
    PlaceInTwips(*pboxSegs, 1800, 300, 1100, 1000);
    cboSegs = new QComboBox(Frame2);
    cboSegs->setEditable(true);
    // NoInsert keeps typed counts out of the list, so it stays the seven offered counts.
    cboSegs->setInsertPolicy(QComboBox::NoInsert);
    cboSegs->setToolTip("Number of fold lines");
    PlaceInTwips(*cboSegs, 150, 1050, 1400, 345);

    fraJoinAngle = new QGroupBox("Join angle", this);
    PlaceInTwips(*fraJoinAngle, 3975, 1920, 3030, 1100);
    cboJoinAngle = new QComboBox(fraJoinAngle);
    cboJoinAngle->setEditable(true);
    cboJoinAngle->setInsertPolicy(QComboBox::NoInsert);
    cboJoinAngle->setToolTip("Angle of join");
    PlaceInTwips(*cboJoinAngle, 150, 400, 2000, 345);

    fraKerfSpacing = new QGroupBox("Kerf spacing", this);
    PlaceInTwips(*fraKerfSpacing, 3975, 3080, 3030, 1000);
    txtKerfSpacing = Box(fraKerfSpacing, "txtKerfSpacing", 150, 400);

    fraTemplateType = new QGroupBox("Template Type", this);
    PlaceInTwips(*fraTemplateType, 3975, 4140, 3030, 1000);
    optTemplateType[0] = Option(fraTemplateType, "Mean thickness", 150, 300, 2700);
    optTemplateType[1] = Option(fraTemplateType, "Wraps around OD", 150, 600, 2700);

    btnOK = new QPushButton("OK", this);
    PlaceInTwips(*btnOK, 3975, 5250, 1455, 375);
    btnOK->setDefault(true);
    CancelButton = new QPushButton("Cancel", this);
    PlaceInTwips(*CancelButton, 5550, 5250, 1455, 375);
    btnOptions = new QPushButton("Options", this);
    PlaceInTwips(*btnOptions, 3975, 5700, 1455, 375);
    btnHelp = new QPushButton("Help", this);
    PlaceInTwips(*btnHelp, 5550, 5700, 1455, 375);

    for (int i = 0; i < 2; ++i)
        connect(optJoinType[i], &QRadioButton::clicked, this, [this, i] { JoinTypeClicked(i); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { OptionsClicked(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { HelpClicked(); });
    // Only the thickness and lap boxes get the change check and select their text on focus; the
    // kerf box and the two combo boxes are checked only by OKClicked.
    for (QLineEdit* box : {txtThickness, txtThicknessA, txtThicknessB, txtLapSize[0], txtLapSize[1], txtLapSize[2]}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { NumberBoxChanged(*box); });
        SelectAllOnFocus(*box);
    }

    // The load.
    setProperty("HelpContextID", kHelpContext);
    setFixedSize(TwipsToPixels(7125), TwipsToPixels(6600));
    setWindowTitle(Q(MessageText(103)));
    setWindowIcon(MainWindowIcon());
    // Centred after the fixed size is set, since CentreDialog works from the dialog's extents.
    CentreDialog(*this);
    // The fold line list is filled once here; the shared dialog keeps it across shows.
    cboSegs->clear();
    for (const char* t : kSegs) cboSegs->addItem(t);
}

void frmPatternSettings::SetJoinAngleList() {
    cboJoinAngle->clear();
    bool ok = false;
    // lblNoOfSides is written by FillPatternSettingsDialog; text that is no number, or a magnitude
    // above 32767, gives 0 sides, while e.g. "6" gives 6, with a fraction rounded to the nearest
    // whole number (halves to even in the default rounding mode).
    const double n = lblNoOfSides.trimmed().toDouble(&ok);
    const int sides = ok && std::fabs(n) <= 32767 ? static_cast<int>(std::nearbyint(n)) : 0;
    for (const std::string& angle : JoinAngleList(sides)) cboJoinAngle->addItem(Q(angle));
}

void frmPatternSettings::JoinTypeClicked(int index) {
    if (index == 0) {
        lblLapSize->setEnabled(false);
        for (QLineEdit* box : txtLapSize) box->setEnabled(false);
        return;
    }
    // The options are set here too, so a direct call, not only a click, leaves "Lap" checked.
    optJoinType[0]->setChecked(false);
    optJoinType[1]->setChecked(true);
    lblLapSize->setEnabled(true);
    for (QLineEdit* box : txtLapSize) box->setEnabled(true);
    bool ok = false;
    // lblLapEnableValue holds the item's lap mask as text; each box is enabled only when
    // LapBoxEnabled accepts the mask for its index, and when the text is no integer all three stay
    // disabled while the label is enabled.
    const int mask = lblLapEnableValue.trimmed().toInt(&ok);
    for (int i = 0; i < 3; ++i) txtLapSize[i]->setEnabled(ok && LapBoxEnabled(mask, i));
}

void frmPatternSettings::NumberBoxChanged(QLineEdit& box) {
    CheckNumericText(box);
    QPalette pal = box.palette();
    // Any change, including the texts FillPatternSettingsDialog writes, leaves the box's text
    // drawn in red after the check.
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    box.setPalette(pal);
}

bool frmPatternSettings::FoldLinesAccepted() {
    // A fractional count is taken as the nearest whole number; a count below the least
    // or beyond what the items can build is refused with the range.
    WidgetEntryBox box(*cboSegs);
    // A non-empty refusal becomes a failed check with a message; ApplyCheckResult gets the combo
    // box as the entry and no pictures, and its result is inverted so that true means accepted.
    // Text that does not parse is judged as 0.
    CheckResult check;
    check.message = FoldLinesRefusal(ParseUserNumber(box.Text()).value_or(0));
    check.failed = check.showsMessage = !check.message.empty();
    return !ApplyCheckResult(check, box, nullptr, nullptr);
}

void frmPatternSettings::OKClicked() {
    // Every entry is tested before anything is marked, so a refusal leaves the dialog open with
    // lblstatus unchanged.
    for (QLineEdit* box : {txtThickness, txtThicknessA, txtThicknessB, txtLapSize[0], txtLapSize[1], txtLapSize[2]})
        if (!ValidateNumericEntry(*box)) return;
    // Every other entry that is read back is tested too, so that nothing is applied
    // unless all of it can be.
    if (!ValidateNumericEntry(*txtKerfSpacing) || !ValidateNumericEntry(*cboJoinAngle) ||
        !ValidateNumericEntry(*cboSegs) || !FoldLinesAccepted())
        return;
    // The lap sizes are judged only after every number passed, and only whether "Lap" is checked
    // is passed as the join type; the refusal is shown in a plain message box without moving the
    // focus.
    const std::string refusal = LapJoinRefusal(optJoinType[1]->isChecked(), NumberOf(txtLapSize[0]->text()),
                                               NumberOf(txtLapSize[1]->text()), NumberOf(txtLapSize[2]->text()));
    if (!refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    // This marker, not the dialog's result code, is what ShowPatternSettingsDialog reads to decide
    // whether to copy the entries back.
    lblstatus = "OK";
    accept();
}

void frmPatternSettings::CancelClicked() { reject(); }

// The options dialog's result is ignored; a colour chosen in it has already been written to
// gOptions.
void frmPatternSettings::OptionsClicked() { ShowOptionsDialog(this); }

void frmPatternSettings::HelpClicked() { ShowWidgetHelp(*this); }

void FillPatternSettingsDialog(frmPatternSettings& d, const CPatternSettings& s) {
    // setEditText shows the count even when it is not one of the offered entries.
    d.cboSegs->setEditText(QString::number(s.segs));
    d.lblNoOfSides = QString::number(s.NoOfSides);
    // Cleared on every fill, since the shared dialog would otherwise keep "OK" from an earlier
    // show.
    d.lblstatus = "  ";

    // Kerf spacing.
    d.txtKerfSpacing->setText(Q(UserNumberText(s.KerfSpacing)));
    d.fraKerfSpacing->setEnabled(s.KerfEnabled);
    d.txtKerfSpacing->setEnabled(s.KerfEnabled);

    // Template type.
    d.fraTemplateType->setEnabled(s.TemplateTypeEnabled);
    for (QRadioButton* o : d.optTemplateType) o->setEnabled(s.TemplateTypeEnabled);
    d.optTemplateType[s.TemplateType == 1 ? 1 : 0]->setChecked(true);

    // Material.
    d.txtThickness->setText(Q(UserNumberText(s.Thickness)));
    d.txtThicknessA->setText(Q(UserNumberText(s.ThicknessA)));
    d.txtThicknessB->setText(Q(UserNumberText(s.ThicknessB)));
    // Both option sets get the same position so that whichever material frame is shown matches it;
    // a position outside 0 to 2 leaves none checked.
    SelectOption(d.optInOutMean, s.InOutMean);
    SelectOption(d.optInOutMeanBranch, s.InOutMean);
    if (!s.MaterialDisable) {
        PlaceInTwips(*d.fraMaterial, 60, 3120, 3795, 2955);
        d.fraMaterial->show();
        d.fraMaterial->setEnabled(true);
        d.txtThickness->setEnabled(true);
        for (QRadioButton* o : d.optInOutMean) o->setEnabled(true);
    } else {
        d.fraMaterial->setEnabled(false);
        d.txtThickness->setEnabled(false);
        for (QRadioButton* o : d.optInOutMean) o->setEnabled(false);
        d.fraBranchMaterial->hide();
    }
    // Runs after the material block, so a branch item always ends with the plain material frame
    // hidden and the branch frame shown.
    if (s.BranchMaterialEnable) {
        d.fraMaterial->hide();
        PlaceInTwips(*d.fraBranchMaterial, 60, 3120, 3795, 2955);
        d.fraBranchMaterial->show();
    } else {
        d.fraBranchMaterial->hide();
    }

    // Join angle.
    d.SetJoinAngleList();
    d.cboJoinAngle->setEditText(Q(UserNumberText(s.JoinAngle)));
    d.fraJoinAngle->setEnabled(!s.JoinAngleDisable);
    d.cboJoinAngle->setEnabled(!s.JoinAngleDisable);

    // Join controls.
    d.lblLapEnableValue = QString::number(s.LapEnable);
    if (s.HalfPatternDisable) d.optFullHalf[0]->setChecked(true);
    for (QRadioButton* o : d.optFullHalf) o->setEnabled(!s.HalfPatternDisable);
    if (s.LapEnable == 0) {
        // An item without lap joins: "Butt", whatever an earlier use left chosen,
        // so that "OK" is never refused for a lap the user cannot size.
        d.optJoinType[0]->setChecked(true);
        for (QRadioButton* o : d.optJoinType) o->setEnabled(false);
        for (QLineEdit* box : d.txtLapSize) {
            box->setEnabled(false);
            box->setText("0");
        }
    } else {
        for (QRadioButton* o : d.optJoinType) o->setEnabled(true);
        if (s.JoinType == 0) {
            d.optJoinType[0]->setChecked(true);
            // JoinTypeClicked(0) disables the label and boxes; a butt join also leaves all three
            // sizes at "0", which ReadPatternSettingsDialog then stores as 0.
            d.JoinTypeClicked(0);
            for (QLineEdit* box : d.txtLapSize) {
                box->setText("0");
                box->setEnabled(false);
            }
            d.lblLapSize->setEnabled(false);
        } else {
            d.optJoinType[1]->setChecked(true);
            d.JoinTypeClicked(1);
            // This enables all three boxes again after JoinTypeClicked(1) enabled them by the
            // mask, so every size box of a lap item ends editable.
            for (QLineEdit* box : d.txtLapSize) box->setEnabled(true);
            d.lblLapSize->setEnabled(true);
            d.txtLapSize[0]->setText(Q(UserNumberText(s.LapSize0)));
            d.txtLapSize[1]->setText(Q(UserNumberText(s.LapSize1)));
            d.txtLapSize[2]->setText(Q(UserNumberText(s.LapSize2)));
        }
    }

    // Half pattern.
    d.optFullHalf[s.HalfPattern ? 1 : 0]->setChecked(true);
}

void ReadPatternSettingsDialog(const frmPatternSettings& d, CPatternSettings& s) {
    // Every entry is read whether or not it was enabled; text that does not parse stores 0.
    s.JoinAngle = NumberOf(d.cboJoinAngle->currentText());
    s.Thickness = NumberOf(d.txtThickness->text());
    s.ThicknessA = NumberOf(d.txtThicknessA->text());
    s.ThicknessB = NumberOf(d.txtThicknessB->text());
    // The typed count goes through ToInt32 after FoldLinesAccepted has already checked it in
    // OKClicked.
    s.segs = ToInt32(NumberOf(d.cboSegs->currentText()));
    s.KerfSpacing = NumberOf(d.txtKerfSpacing->text());
    s.HalfPattern = d.optFullHalf[1]->isChecked();
    s.TemplateType = d.optTemplateType[1]->isChecked() ? 1 : 0;
    // The position comes from whichever frame the item shows; with no option checked, InOutMean
    // keeps its value.
    const int position = s.BranchMaterialEnable ? SelectedOption(d.optInOutMeanBranch) : SelectedOption(d.optInOutMean);
    if (position >= 0) s.InOutMean = static_cast<std::int16_t>(position);
    // PositionString follows the final InOutMean and stays as it was when PositionStringFor gives
    // null.
    if (const char* text = PositionStringFor(s.InOutMean)) s.PositionString = text;
    s.LapSize0 = NumberOf(d.txtLapSize[0]->text());
    s.LapSize1 = NumberOf(d.txtLapSize[1]->text());
    s.LapSize2 = NumberOf(d.txtLapSize[2]->text());
    s.JoinType = d.optJoinType[1]->isChecked() ? 1 : 0;
}

frmPatternSettings* LoadedPatternSettingsDialog() { return SharedDialog().data(); }

void ShowPatternSettingsDialog(CPatternSettings& settings) {
    QPointer<frmPatternSettings>& shared = SharedDialog();
    // Created on first show; later shows reuse the same instance and whatever state it kept.
    if (!shared) shared = new frmPatternSettings(MainWindow());
    // A local guard: if the dialog is deleted while its modal loop runs, it turns null and the
    // function returns before touching it.
    QPointer<frmPatternSettings> dialog = shared;
    FillPatternSettingsDialog(*dialog, settings);
    ExecModal(*dialog);
    if (!dialog) return;
    // Hidden so that a pending unload, tested below, finds it off screen and deletes it instead of
    // deferring again.
    if (dialog->isVisible()) dialog->hide();
    if (dialog->lblstatus == "OK") ReadPatternSettingsDialog(*dialog, settings);
    if (UnloadPending()) UnloadPatternSettingsDialog();
}

void UnloadPatternSettingsDialog() {
    QPointer<frmPatternSettings>& shared = SharedDialog();
    // Cleared first, so a call while nothing is loaded also drops an earlier pending unload.
    UnloadPending() = false;
    if (!shared) return;
    if (shared->isVisible()) {
        // Still on the screen in its modal loop: unload once it has closed.
        UnloadPending() = true;
        return;
    }
    // Deleting through the pointer and nulling it leaves SharedDialog empty, so the next show
    // builds a fresh dialog.
    delete shared.data();
    shared = nullptr;
}

void InstallPatternSettingsDialog() {
    PatternSettingsDialogHooks hooks;
    // The hooks capture nothing, so they stay usable for as long as CPatternSettings keeps them.
    hooks.loadDialog = [](CPatternSettings& settings) { ShowPatternSettingsDialog(settings); };
    hooks.unloadDialog = [] { UnloadPatternSettingsDialog(); };
    CPatternSettings::SetDialogHooks(std::move(hooks));
}

} // namespace tessaro
