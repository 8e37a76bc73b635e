#pragma once
// The item window: the one template every item window of the catalogue is made from.
//
// frmItem holds everything the item windows share: the display object, the view history,
// the user dimensions, the label lines, the pattern settings and the parameter file; the
// common controls (graphics box, view buttons, type buttons, text-size box, redraw,
// settings and close buttons); the redraw path (RefreshDrawing -> DisplayItem); the
// view, dimension, label and mouse commands; printing; saving, loading and export; the
// close prompt. The main window drives it through ItemWindowInterface, the parameter
// file through ItemWindowAccess, the export flow through ExportWindowAccess. Every
// handler of a control, of the graphics box's mouse and keys and of the window's own
// events runs guarded: a failure ends that handler with "Error in " and the window's
// class and procedure (or quietly, where the layout says so), and the window goes on.
//
// A derived item window adds only what is its own:
//   - its controls, declared as data in an ItemWindowSpec: one diagram per dimensioning
//     type (an SVG picture), optional "More" pages, the dimension boxes with their
//     positions in twips, option buttons;
//   - NewItem(): a new instance of its item class;
//   - the hooks ReadParameters (check the boxes of the current type, add the description
//     lines, set the item's dimension members; true when all checks passed), InitDisplay
//     (initial type, help number, pattern-settings enables, Multiple, DiagonalsAvailable)
//     and TypeChanged (empty by default).
// Its constructor passes its ItemWindowSpec to frmItem and ends with Load(), which creates the
// window's objects and runs InitDisplay and the common layout.
//
//   class frmWidget : public frmItem {
//   public:
//       frmWidget() : frmItem(Spec()) { Load(); }
//   protected:
//       std::shared_ptr<CItem> NewItem() override { return std::make_shared<CWidget>(); }
//       void InitDisplay() override { Dtype() = 0; HelpContextID = 2010; }
//       bool ReadParameters() override {
//           if (CheckPositive(ParameterBox(0))) return false;
//           auto& item = ItemAs<CWidget>();
//           item.Radius = Value(0) / 2;
//           AddLabelLine(Category());
//           return true;
//       }
//   };
//
// Lengths of the layout are twips (15 twips a pixel).

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/MouseModes.h"
#include "display/ObjectDisplay.h"
#include "io/ItemWindowAccess.h"
#include "io/TsrFile.h"
#include "kernel/Item.h"
#include "kernel/Records.h"
#include "settings/PatternSettings.h"
#include "shell/ItemWindowInterface.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QPushButton;

namespace tessaro {

class CGraphicsBox;
class CPrinterDevice;
class RubberBandDevice;
class RubberBandOverlay;
class frmItem;

// ---- what a derived window declares ------------------------------------------------------

// One dimensioning type: its diagram and, optionally, a second page of boxes.
struct ItemTypeSpec {
    std::string diagram;      // resource path of the SVG diagram (":/items/..."); "" none
    std::string moreDiagram;  // the "More" page's picture; "" with hasMore: a blank page
    bool hasMore = false;     // the type has a "More" page (with its "More"/"Back" buttons)
    // Where "More" stands on the diagram and "Back" on the "More" page (twips); both are
    // 615 by 315 twips.
    double moreLeft = 60;
    double moreTop = 2340;
    double backLeft = 60;
    double backTop = 2340;
};

// One dimension box txtParameter(i); i is its position in ItemWindowSpec::boxes.
struct ItemBoxSpec {
    std::int16_t type = 0;   // the dimensioning type whose diagram carries it
    double left = 0;         // twips on the diagram (or the "More" page)
    double top = 0;
    double width = 735;
    bool onMorePage = false;  // on the type's "More" page
};

// One option button of an option array; its index is its position among the buttons of
// the same array in ItemWindowSpec::options.
struct ItemOptionSpec {
    OptionArray array = OptionArray::optPatternSelect;
    std::int16_t type = 0;
    double left = 0;
    double top = 0;
    double width = 1200;
    std::string caption;
    bool onMorePage = false;
    double height = 0;  // twips; 0: as high as a dimension box
    // In the pattern frame (fraControls2) below the diagram instead of on a page; left
    // and top are then twips in that frame.
    bool inPatternFrame = false;
};

// A caption on a diagram page (a letter or word beside a box).
struct ItemLabelSpec {
    std::int16_t type = 0;
    double left = 0;         // twips on the diagram (or the "More" page)
    double top = 0;
    std::string caption;
    double width = 500;
    bool onMorePage = false;
};

// The controls of one item window beyond the common ones.
struct ItemWindowSpec {
    std::vector<ItemTypeSpec> types;   // Picture1(0 ..), at least one
    std::vector<ItemBoxSpec> boxes;    // txtParameter(0 ..)
    std::vector<ItemOptionSpec> options;
    std::string boxText = "0";         // every box's text when the window opens
    std::map<int, std::string> boxTexts;  // the boxes that open with another text, by index
    std::vector<ItemLabelSpec> labels;
    // The order the tab key takes through the boxes (box indexes); empty: index order.
    std::vector<int> tabOrder;
    // The pattern frame's caption; empty: the template's.
    std::string patternFrameCaption;
};

// ---- the template ---------------------------------------------------------------------------

class frmItem : public QWidget,
                public ItemWindowInterface,
                public ItemWindowAccess,
                public ExportWindowAccess {
    Q_OBJECT
public:
    ~frmItem() override;

    // ==== public members the main window calls (in this order) =============================
    void SetCategory(const std::string& name) override;
    void UpdateOptions() override;
    void DimensionOptionsDialog() override;  // frmItemCommands.cpp
    void RotatePattern() override;           // frmItemCommands.cpp
    void PlaceLabel() override;              // frmItemCommands.cpp
    void Settings() override;
    void Redraw() override;
    void ZoomExtents() override;
    void ZoomPrevious() override;            // frmItemCommands.cpp
    void ZoomX(double factor) override;      // frmItemCommands.cpp
    void ZoomWindow() override;              // frmItemCommands.cpp
    void PanView() override;                 // frmItemCommands.cpp
    void MeasureDistance() override;         // frmItemCommands.cpp
    void AddDimension(std::int16_t kind) override;  // frmItemCommands.cpp
    void RemoveDimension() override;         // frmItemCommands.cpp
    void RemoveAllDimensions() override;     // frmItemCommands.cpp
    void PrinterSetup() override;            // frmItemPrinting.cpp
    void PrintDrawing() override;            // frmItemPrinting.cpp
    void SelectPrintFrames() override;       // frmItemPrinting.cpp
    void SetupPrintFrames() override;        // frmItemPrinting.cpp
    void Export(const std::string& fileName, std::int16_t exportType) override;
    void SaveFile(const std::string& path) override;
    bool LoadFile(const std::string& path) override;
    void CloseForm() override;

    // ==== what else the main window uses ===================================================
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    bool QueryClose() override;
    void Activated() override;
    int HelpContextId() const override { return HelpContextID; }
    // The first dimension box of the shown type takes the focus; a window without a box
    // to type into gives it to its first control the user can press.
    void TakeOpeningFocus() override;
    // ArrangeItemWindow for the new size; a drawn window then fits its drawing to the
    // graphics box (zoomed to its extents in place of the current view: the view history
    // keeps its length).
    void Arranged() override;

    // ==== the parameter file's view of the window (ItemWindowAccess) ========================
    int ParameterCount() const override;
    std::string ParameterText(int index) const override;
    void SetParameterText(int index, const std::string& text) override;
    bool HasOptionArray(OptionArray array) const override;
    int OptionCount(OptionArray array) const override;
    bool OptionChosen(OptionArray array, int index) const override;
    void ChooseOption(OptionArray array, int index, bool chosen) override;
    int DiagramPanelCount() const override;
    void SetDiagramPanelVisible(int index, bool visible) override;
    void SetTypeLabel(const std::string& text) override;
    void Show() override;
    DisplayFileAccess& Display() override;
    ViewListPtr& ViewList() override { return m_ViewList; }
    std::shared_ptr<CPatternSettings>& PatternSettings() override { return m_PatternSettings; }
    DimensionsPtr& DimensionList() override { return m_DimensionList; }
    LabelsPtr& LabelList() override { return m_LabelList; }
    std::int16_t& Dtype() override { return m_Dtype; }
    std::string Category() const override { return m_Category; }
    std::string& Comment1() override { return m_Comment1; }
    std::string& Comment2() override { return m_Comment2; }
    bool ModelValid() const override { return m_ModelValid; }
    // Puts back the pattern-settings switches InitDisplay set (then those TypeChanged sets
    // for the loaded variant) and resets every setting they disable to the value it had
    // when the window opened.
    void PatternSettingsLoaded() override;
    // The one redraw path: nothing without a view; ReadParameters; with a valid model the
    // item is created when absent and DisplayItem draws the current view.
    void RefreshDrawing() override;

    // ==== the export flow's view of the window (ExportWindowAccess) ========================
    std::int16_t MousePointer() const override { return m_MousePointer; }
    void setMousePointer(std::int16_t pointer) override;
    std::int16_t GraphicMousePointer() const override;
    void setGraphicMousePointer(std::int16_t pointer) override;
    void ShowDxfOptions(DxfOptionsState& state) override;

    // ==== fields ===========================================================================
    // The display object (created at load, kept while the window lives).
    CObjectDisplay& ObjectDisplay() { return *m_Display; }
    // The item object (absent until the first successful redraw needs it).
    const std::shared_ptr<CItem>& Item() const { return m_Item; }
    CTsrFile* ParameterFile() const { return m_ParameterFile.get(); }
    const MouseModeState& MouseState() const { return m_Mouse; }
    bool LabelConfirmed() const { return m_LabelConfirmed; }

    bool Multiple = false;               // the item is drawn from surface lists
    std::int16_t PatternSelect = 0;      // chosen optPatternSelect button + 1; 0 none
    std::int16_t NoOfSides = 0;          // handed to the pattern settings before their dialog
    bool DiagonalsAvailable = false;     // the dimension-options dialog offers diagonals
    int HelpContextID = 0;               // the window's help topic

    // ==== controls (named as the item-window contract names them) ===========================
    CGraphicsBox* pboxGraphicWindow = nullptr;
    std::vector<QLineEdit*> txtParameter;
    std::vector<QLabel*> Picture1;       // one diagram panel per type
    std::vector<QLabel*> pboxMore;       // per type; nullptr for a type without "More" page
    std::vector<QPushButton*> btnMore;   // per type; nullptr without "More" page
    std::vector<QPushButton*> btnBack;   // per type; nullptr without "More" page
    std::array<QToolButton*, 10> btnView{};  // 0..8 model view points, 9 the pattern view
    std::array<QToolButton*, 2> btnPoint{};  // 0 "Next item", 1 "Previous Item"
    QToolButton* btnRedraw = nullptr;
    QToolButton* btnSettings = nullptr;
    QToolButton* btnClose = nullptr;
    QLabel* lblDtype = nullptr;
    QGroupBox* fraControls = nullptr;    // under the diagram: view points and buttons
    QGroupBox* fraControls1 = nullptr;   // the control column
    QGroupBox* fraControls2 = nullptr;   // "Create or update pattern"
    QLabel* lblTextSize = nullptr;
    QLineEdit* txtTextSize = nullptr;
    // The option arrays the window declared (optPatternSelect, ...), buttons by index.
    std::map<OptionArray, std::vector<QRadioButton*>> Options;

    // The rubber band's overlay on the graphics box and the device the mouse code draws
    // bands on (invert-mode lines go to the overlay).
    RubberBandOverlay* BandOverlay() const { return m_BandOverlay; }
    RubberBandDevice& BandDevice() const { return *m_BandDevice; }

    // Puts the text-size box in its frame with its top at boxTop (twips) and, 50 twips
    // lower, its label "Text size: " before it at the left, as wide as its text; the box
    // stands at 840 twips or, where the label's text needs more, 60 twips after it.
    void PlaceTextSizeRow(double boxTop);
    // The top (pixels, in fraControls2) of the room under the text-size row, for what a
    // window shows there (a note, option buttons): kPatternFrameGap under the lower of its
    // label and its box.
    int BelowTextSizeRow() const;
    // Makes the pattern frame (fraControls2) taller by pixels; whatever of the control
    // column lies below it (the type label and buttons, a window's own frames) moves down
    // by as much. Nothing changes for pixels of 0 or less.
    void GrowPatternFrame(int pixels);
    // Grows the pattern frame (GrowPatternFrame) where contents reaching down to bottom
    // (pixels, in the frame, exclusive) need it, with kPatternFrameGap to spare under them;
    // a frame tall enough already stays as it is.
    void ExtendPatternFrameTo(int bottom);

    // The control column's fixed width and the graphics box's margins (twips).
    static constexpr double kColumnWidth = 3000;
    static constexpr double kColumnHeight = 7000;
    // The smallest inside of a window: the whole control column beside a graphics box as
    // wide as the column (twips). Arranging the windows never makes one smaller.
    static constexpr double kMinimumWidth = kColumnWidth + 3000 + 300;
    static constexpr double kMinimumHeight = 6450;
    // In the pattern frame (twips): between the text-size row and what stands under it, and
    // under the frame's lowest contents.
    static constexpr double kPatternFrameGap = 30;

protected:
    explicit frmItem(const ItemWindowSpec& spec, QWidget* parent = nullptr);

    // Form_Load: creates the window's objects, runs InitDisplay and the common layout.
    // Every derived window's constructor ends with it.
    void Load();

    // ==== the hooks ========================================================================
    // A new instance of the window's item class.
    virtual std::shared_ptr<CItem> NewItem() = 0;
    // Checks the boxes of the current type (the template has already checked that every
    // box holds a number and begun the label lines with the two comments), adds the
    // description lines with AddLabelLine and sets the item's dimension members (ItemAs).
    // True when every check passed. A failed check has shown its message. A failure
    // thrown inside ends the reading with the model not valid; the template then shows
    // message 161 (the item cannot be worked out from these dimensions).
    virtual bool ReadParameters() = 0;
    // Run once at load, before the common layout: initial Dtype, HelpContextID, the pattern
    // settings' enables, Multiple, DiagonalsAvailable.
    virtual void InitDisplay() = 0;
    // Run after every type step. Nothing by default.
    virtual void TypeChanged() {}
    // An option button was chosen (by the user or a load). The default keeps PatternSelect
    // up to date for optPatternSelect.
    virtual void OptionClicked(OptionArray array, int index);

    // ==== helpers for the hooks ============================================================
    // The item object as the window's class (created when absent).
    template <class T>
    T& ItemAs() {
        if (!m_Item) m_Item = NewItem();
        return dynamic_cast<T&>(*m_Item);
    }
    QLineEdit& ParameterBox(int index) const { return *txtParameter.at(static_cast<size_t>(index)); }
    // The number in box index (the boxes hold numbers once ReadParameters runs).
    double Value(int index) const;
    // Appends one description line to the label list.
    void AddLabelLine(const std::string& text);
    // The drawing neither turned nor moved: no turn, the turn point and both move points
    // at the origin.
    void ResetTurnAndMove();
    // The start of InitDisplay for an item drawn in several pieces whose seams the item sets
    // itself: the first type, diagonals offered, the join angle fixed, lapEnable the laps
    // that may be chosen, Multiple, and the drawing neither turned nor moved.
    void StartMultiPieceDisplay(std::int16_t lapEnable);
    // Adds the next button of the option array to parent at place: it joins the array's
    // exclusive group and its click runs OptionClicked through the handler guard. The
    // buttons of ItemWindowSpec::options are made with it; a window adds with it the ones
    // in frames of its own. Once the window has loaded (its fonts set), every button is as
    // wide as its caption needs, where its place is narrower (FitWidthToCaption).
    QRadioButton* AddOptionButton(OptionArray array, const std::string& caption, QWidget* parent, const QRect& place);
    // The first box index of a type and the number of its boxes (diagram and "More" page).
    int FirstBoxOf(std::int16_t type) const;
    int BoxCountOf(std::int16_t type) const;

    // ==== private procedures of the template ==============================================
    // ReadParameters with the template's common steps around it.
    void ReadAllParameters();
    // Tells the user why nothing can be drawn (messages 158 to 161; nothing for None), at
    // most once within a OneProblemReport.
    void ReportDrawingProblem(DrawingProblem problem);
    // Every box of every type, then the text-size box, must hold a number.
    bool ValidateAllParameters();
    void ResetParameterColours();
    // Ends every pending mouse command (RemoveDimensionMode too) and empties the prompt.
    void CancelMouseModes();
    // The graphics box's prompt (tool tip) and mouse pointer live on its device
    // (pboxGraphicWindow->Device()); the band device keeps a copy for the mouse code.
    // SetGraphicPrompt sets the prompt on both and shows it; SyncFromBandDevice takes
    // the prompt and pointer the mouse code left on the band device and shows them.
    void SetGraphicPrompt(const std::string& text);
    void SetGraphicPointer(std::int16_t pointer);
    void SyncFromBandDevice();
    // The close prompt: 6 Yes, 7 No, 2 Cancel, 0 nothing asked. Yes whose save was
    // cancelled or failed answers Cancel.
    int AskSaveChanges();
    // SaveFile's work; true when the file was written.
    bool SaveFileChecked(const std::string& path);
    // Notes the parameter file the window was just saved to or loaded from, with the
    // text it holds of the window now.
    void RememberFile(const std::string& path);
    // True when closing loses nothing: the window's caption names the file last saved or
    // loaded, that file is still as it was then, and a save now would write the same text.
    bool NothingToSave();

    // ---- guards ----
    // Runs one handler of a Qt event: a failure inside ends it with the message "Error in "
    // followed by the window's class and the procedure, and the window goes on.
    void Guarded(const char* procedure, const std::function<void()>& handler);
    // The same for the steps that fail without a message.
    static void Quietly(const std::function<void()>& step);

    // ---- layout ----
    void InitItemWindow();
    void ArrangeItemWindow();
    void StepItemType(int direction);

    // ---- handlers ----
    void btnPoint_Click(int index);
    void btnBack_Click(int index);
    void btnMore_Click(int index);
    void btnRedraw_Click();
    void btnSettings_Click();
    void btnClose_Click();
    void btnView_Click(int index);
    void txtTextSize_Change();
    void txtParameter_Change(int index);
    void txtParameter_GotFocus(int index);
    void Form_Activate();
    void Form_Resize();
    // The graphics box has a new size: a drawn window draws its current view again (the
    // display pass of a redraw, without reading the boxes again); otherwise the box keeps
    // what it showed.
    void RedrawAtNewSize();
    // A drawn window's current view zoomed to the extents of its drawing at the graphics
    // box's present size, in place of the view it replaces, and drawn.
    void FitDrawingToBox();

    // ---- the graphics box's handlers (frmItemCommands.cpp) ----
    void pboxGraphicWindow_KeyUp(int keyCode, int shift);
    void pboxGraphicWindow_MouseDown(int button, int shift, double x, double y);
    void pboxGraphicWindow_MouseMove(int button, int shift, double x, double y);
    void pboxGraphicWindow_MouseUp(int button, int shift, double x, double y);

    // ---- printing (frmItemPrinting.cpp) ----
    void PrintAllFrames();
    void PrintSelectedFrames();
    void PrintOnePage(const PrintPagePtr& frame);
    void PrintToScale();
    void PrintCoordTable();
    void ComputePrintFrames();
    // A printer made afresh from gPrintDialog for the print that starts now (kept in
    // m_Printer while it runs); nullptr when there is none or its file choice was cancelled.
    std::shared_ptr<CPrinterDevice> PrinterDevice();

    // ---- Qt events ----
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ==== state ===========================================================================
    ObjectDisplayPtr m_Display;
    DimensionsPtr m_DimensionList;
    LabelsPtr m_LabelList;
    std::unique_ptr<CTsrFile> m_ParameterFile;
    std::shared_ptr<CPatternSettings> m_PatternSettings;
    // The pattern settings as InitDisplay left them: the window's own switches, and the
    // values of the settings it disables.
    CPatternSettings m_OpeningSettings;
    ViewListPtr m_ViewList;
    std::shared_ptr<CItem> m_Item;
    std::int16_t m_Dtype = 0;
    bool m_ModelValid = false;
    std::string m_Category;
    std::string m_Comment1;
    std::string m_Comment2;
    MouseModeState m_Mouse;
    bool m_LabelConfirmed = false;
    std::int16_t m_MousePointer = 0;
    std::shared_ptr<CPrinterDevice> m_Printer;
    // The parameter file last saved or loaded (no path: none), what it held of the
    // window then and its bytes on disk.
    struct FileSnapshot {
        std::string path;
        std::string text;
        std::string bytes;
    };
    FileSnapshot m_File;
    // ---- printing state (frmItemPrinting.cpp) ----
    // The scale the frames are laid and printed at: 1 full size, else the user scale.
    double m_PrintFrameScale = 1;
    // After a frame print: the frame display and the screen as the check mark says.
    void CloseFramePrint();
    // The marked frames fit the chosen paper and unit; otherwise tells the user.
    bool SelectedFramesFitPaper();

private:
    class DisplayAccess;
    void BuildControls(const ItemWindowSpec& spec);
    void ApplyWindowState();
    // The contents of "Create or update pattern" (the pattern view button, the text size,
    // the option buttons declared in it) below its caption, the text-size box beside its
    // label.
    void PlaceFrameContents();

    std::unique_ptr<DisplayAccess> m_DisplayAccess;
    RubberBandOverlay* m_BandOverlay = nullptr;
    std::unique_ptr<RubberBandDevice> m_BandDevice;
    bool m_Loaded = false;
    bool m_MaximiseWanted = false;   // the first window: maximise when first shown
    bool m_Placed = false;           // the first show has placed the window
    std::vector<int> m_TabOrder;          // the spec's tab order through the boxes
    std::string m_PatternFrameCaption;    // the spec's caption of fraControls2
    std::map<OptionArray, QButtonGroup*> m_OptionGroups;  // one exclusive group per option array
    // The option buttons declared in the pattern frame and their places there (twips), as
    // laid out for a caption 200 twips high.
    std::vector<std::pair<QRadioButton*, std::array<double, 4>>> m_PatternFrameOptions;
    // While a command that redraws several times runs (printing), a drawing that cannot be
    // shown is reported once: the scopes open and whether the report was made.
    int m_ProblemScopes = 0;
    bool m_ProblemReported = false;
    friend class OneProblemReport;
    friend void DisplayItem(frmItem& window, const std::shared_ptr<CItem>& item, CObjectDisplay& display,
                            const std::shared_ptr<CPatternSettings>& patternSettings, const LabelsPtr& labelList,
                            const DimensionsPtr& dimensionList, const ViewListPtr& viewList, bool multiple,
                            std::int16_t patternSelect);
};

// Within its life the window reports a drawing that cannot be shown at most once, however
// often it redraws (a print command redraws for every page).
class OneProblemReport {
public:
    explicit OneProblemReport(frmItem& window);
    ~OneProblemReport();
    OneProblemReport(const OneProblemReport&) = delete;
    OneProblemReport& operator=(const OneProblemReport&) = delete;

private:
    frmItem& window_;
};

// The redraw hand-off: copies the pattern settings into the item's common members
// (JoinAngle in radians, segs, HalfPattern, JoinType, the three lap sizes, Miscellaneous
// = patternSelect), points the display at the window's graphics box, item, lists and
// settings with the text size, decimals and calibrations, has it draw the current view
// (hourglass pointers meanwhile) and disables the two type buttons for good.
void DisplayItem(frmItem& window, const std::shared_ptr<CItem>& item, CObjectDisplay& display,
                 const std::shared_ptr<CPatternSettings>& patternSettings, const LabelsPtr& labelList,
                 const DimensionsPtr& dimensionList, const ViewListPtr& viewList, bool multiple,
                 std::int16_t patternSelect);

// True when the view list holds a view and its last view is the pattern view.
bool IsPatternView(const ViewListPtr& viewList);
// True in the pattern view; otherwise message 71 in a plain box and false.
bool RequirePatternView(const ViewListPtr& viewList);
// value in the pattern view; otherwise message 71 in a plain box and 0.
std::int16_t RequirePatternViewValue(const ViewListPtr& viewList, std::int16_t value);

} // namespace tessaro
