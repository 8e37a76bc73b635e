#pragma once
// The pattern settings dialog: one shared window in which the user edits the pattern
// settings of an item window. CPatternSettings::LoadDialog fills it, shows it and
// reads it back; the dialog checks the entries on "OK", keeps the join controls
// consistent, offers the fold-line and join-angle lists, and hands its result back in
// lblstatus ("OK" when the entries are to be read back).

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>

namespace tessaro {

class CPatternSettings;

class frmPatternSettings : public QDialog {
public:
    // Builds and loads the window (size, caption, icon, centred, fold-line list).
    explicit frmPatternSettings(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 2020;

    QGroupBox* fraMaterial;
    QLineEdit* txtThickness;
    std::array<QRadioButton*, 3> optInOutMean;
    QGroupBox* fraBranchMaterial;
    QLineEdit* txtThicknessA;
    QLineEdit* txtThicknessB;
    std::array<QRadioButton*, 3> optInOutMeanBranch;
    QGroupBox* fraTemplateType;
    std::array<QRadioButton*, 2> optTemplateType;
    QGroupBox* fraKerfSpacing;
    QLineEdit* txtKerfSpacing;
    QGroupBox* fraJoinType;
    std::array<QRadioButton*, 2> optJoinType;
    QLabel* lblLapSize;
    std::array<QLineEdit*, 3> txtLapSize;
    QWidget* pboxLapPosition;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> optFullHalf;
    QWidget* pboxSegs;
    QComboBox* cboSegs;
    QGroupBox* fraJoinAngle;
    QComboBox* cboJoinAngle;
    QPushButton* btnOK;
    QPushButton* CancelButton;
    QPushButton* btnOptions;
    QPushButton* btnHelp;

    // The hidden labels: the result ("OK" or not), the lap mask and the number of
    // sides, as texts.
    QString lblstatus;
    QString lblLapEnableValue;
    QString lblNoOfSides;

    // Fills the join-angle list from lblNoOfSides.
    void SetJoinAngleList();

    // The handlers, as the buttons and options run them.
    void JoinTypeClicked(int index);
    void OKClicked();
    void CancelClicked();
    void OptionsClicked();
    void HelpClicked();

private:
    void NumberBoxChanged(QLineEdit& box);
    // The fold-line count must be a whole number from 1 up.
    bool FoldLinesAccepted();
};

// Fills the dialog from the settings (fold lines, hidden labels, kerf, template type,
// material, join angle, join controls, half pattern) and sets lblstatus to "  ".
void FillPatternSettingsDialog(frmPatternSettings& dialog, const CPatternSettings& settings);
// Reads the dialog's entries into the settings. The entries must have passed the
// dialog's "OK" checks.
void ReadPatternSettingsDialog(const frmPatternSettings& dialog, CPatternSettings& settings);

// The shared window: loaded by the first use, kept (hidden) between uses.
frmPatternSettings* LoadedPatternSettingsDialog();
// Fills the shared window, shows it modally and reads it back after "OK".
void ShowPatternSettingsDialog(CPatternSettings& settings);
// Unloads the shared window (when it is being shown, as soon as it closes).
void UnloadPatternSettingsDialog();

// Installs the dialog behind CPatternSettings::LoadDialog and its unloading on
// destruction. Called once at start-up.
void InstallPatternSettingsDialog();

} // namespace tessaro
