#pragma once
// The global options dialog: display colours and text height, language, decimals and
// default number of fold lines, DXF profile mode, layer names and text height, and
// the print units, scale, orientation and calibration. Showing it fills it from
// gOptions; "OK" applies the entries and closes, "Save" applies them, writes
// "settings.ini" and stays open, "Cancel" discards the entries (a colour chosen in
// the dialog has already taken effect and stays).

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <functional>

namespace tessaro {

// A picture box that shows a colour as its background and reports clicks.
class ColourBox : public QFrame {
public:
    explicit ColourBox(QWidget* parent = nullptr);
    void SetColour(std::int32_t value);
    std::int32_t Colour() const { return colour_; }
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::int32_t colour_ = 0;
};

class frmOptions : public QDialog {
public:
    // Builds the dialog and fills it from gOptions.
    explicit frmOptions(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 2010;

    QTabWidget* tabs;
    // "Display"
    QGroupBox* Frame1;
    ColourBox* pboxDisplayDimensionColor;
    ColourBox* pboxDisplayCutColor;
    ColourBox* pboxDisplayFoldColor;
    ColourBox* pboxDisplayBackColor;
    ColourBox* pboxDisplayTextColor;
    QGroupBox* Frame3;
    QLineEdit* txtDisplayTextSize;
    // "General"
    QGroupBox* frameFoldLines;
    QComboBox* cmbLanguage;
    QComboBox* cmbDecimals;
    QComboBox* CmbDefaultSegs;
    // "DXF"
    QGroupBox* Frame5;
    std::array<QRadioButton*, 2> optPolyMode;
    QGroupBox* frameDXFOptions1;
    QLineEdit* txtDXFBorderLayer;
    QLineEdit* txtDXFDimensionLayer;
    QLineEdit* txtDXFCutLayer;
    QLineEdit* txtDXFFoldLayer;
    QLineEdit* txtDXFTextLayer;
    QGroupBox* Frame2;
    QLineEdit* txtDXFTextSize;
    // "Printing"
    QGroupBox* fraUnits;
    std::array<QRadioButton*, 2> optUnits;
    QGroupBox* fraScale;
    std::array<QRadioButton*, 3> optScale;
    QLineEdit* txtUserScale;
    QGroupBox* fraOrientation;
    std::array<QRadioButton*, 2> optOrientation;
    QFrame* pboxOrient;
    QFrame* pboxOrientInner;
    QGroupBox* fraCalibration;
    std::array<QLineEdit*, 2> txtCalibrate;
    QPushButton* btnCalibAssist;
    // Buttons
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSave;
    QPushButton* btnHelp;

    // The handlers, as the buttons and boxes run them.
    void OKClicked();
    void SaveClicked();
    void CancelClicked();
    void HelpClicked();
    void AssistClicked();
    void ColourBoxClicked(ColourBox& box);
    void ScaleClicked(int index);
    void OrientationClicked(int index);

    // Applies the entries to gOptions in order, stopping at the first refused one
    // (reported, focus to its box; what was stored before it stays). True when all
    // were applied.
    bool ApplyEntries();

private:
    void Load();
    // Refuses a language that has no texts: "<language> is not yet available", the
    // list set back to "English"; false then.
    bool LanguageAccepted();
    std::int32_t& ColourOption(ColourBox& box);
};

// Shows the options dialog modally through the dialog seam; returns its result code.
int ShowOptionsDialog(QWidget* parent = nullptr);

} // namespace tessaro
