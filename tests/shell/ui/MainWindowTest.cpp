/*
 * Checks the main window of the shell through the ShellTest fixture. Each test calls Start() to
 * run Main, then drives gMainForm through RunCommand, ToolbarClick or menu actions. Item windows
 * are FakeItemWindow objects created by clicking a name in the scripted picture menu (OpenItem).
 * Results are read from CallLog (every call made on a fake), the scripted messages_, fileRequests_
 * and how often each dialog was shown. Menu and toolbar states are compared row by row against the
 * tables below, once with no item window and once with an item window loaded.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <fstream>

#include <sys/file.h>

#include "io/AutoCAD.h"
#include "kernel/Error.h"
#include "ShellTestSupport.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// One row per menu action, looked up by object name through MenuAction. The four flags give the
// expected visibility and enabled state before any item window and while one is open.
struct MenuExpectation {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool visible, enabled;          // at start
    bool visibleItem, enabledItem;  // with an item window open
};

// Every menu row: caption, shortcut and state at start and with an item window open.
const MenuExpectation kMenus[] = {
    {"mnuFile", "&File", "", true, true, true, true},
    {"mnuFileNew", "&New", "Ctrl+N", true, true, true, true},
    {"mnuFileOpen", "&Open...", "Ctrl+O", true, true, true, true},
    {"mnuFileClose", "&Close", "", true, false, true, true},
    {"mnuFileSave", "&Save", "", true, false, true, true},
    {"mnuFileSaveAs", "Save &As...", "", true, false, true, true},
    {"mnuExportDXF", "Export DXF...", "", true, false, true, true},
    {"mnuExportHPGL", "Export HPGL", "", false, false, false, true},
    {"mnuSendToAcad", "Send to AutoCAD...", "", false, false, true, true},
    {"mnuFilePageSetup", "Page Set&up...", "", true, false, true, true},
    {"mnuPrintFrames", "Display Print Frames", "", true, false, true, true},
    {"mnuSelectFrames", "Select Frames for Printing", "", true, false, true, false},
    {"mnuFilePrint", "&Print...", "", true, false, true, true},
    {"mnuFileExit", "E&xit", "", true, true, true, true},
    {"mnuView", "&View", "", true, true, true, true},
    {"mnuViewToolbar", "&Toolbar", "", true, true, true, true},
    {"mnuViewStatusBar", "Status &Bar", "", true, true, true, true},
    {"mnuRedraw", "Redraw", "", true, true, true, true},
    {"mnuPan", "Pan", "", true, false, true, true},
    {"mnuZoomWindow", "Zoom Window", "", true, false, true, true},
    {"mnuZoomIn", "Zoom In", "", true, false, true, true},
    {"mnuZoomOut", "Zoom  Out", "", true, false, true, true},
    {"mnuZoomExtents", "Zoom Extents", "", true, false, true, true},
    {"mnuZoomPrevious", "Zoom Previous", "", true, false, true, true},
    {"mnuTools", "Tools", "", true, true, true, true},
    {"mnuProperties", "Properties (This item)...", "", true, false, true, true},
    {"mnuToolsOptions", "Global Options...", "", true, true, true, true},
    {"mnuDimension", "Dimension", "", true, false, true, true},
    {"mnuMeasure", "Measure", "", true, true, true, true},
    {"mnuAlignedDim", "Add User Dimension", "", true, true, true, true},
    {"mnuRemoveDim", "Remove User Dimension", "", true, true, true, true},
    {"mnuRemoveAllDims", "Remove All User Dimensions", "", true, true, true, true},
    {"mnuDimensionOptions", "Dimension Options...", "", true, true, true, true},
    {"mnuModify", "Modify", "", true, false, true, true},
    {"mnuMovePattern", "Move Pattern", "", false, true, false, true},
    {"mnuRotatePattern", "Rotate Pattern", "", true, true, true, true},
    {"mnuWindow", "&Window", "", true, true, true, true},
    {"mnuWindowNewWindow", "&New Window", "", true, true, true, true},
    {"mnuWindowCascade", "&Cascade", "", true, true, true, true},
    {"mnuWindowTileHorizontal", "Tile &Horizontal", "", true, true, true, true},
    {"mnuWindowTileVertical", "Tile &Vertical", "", true, true, true, true},
    {"mnuWindowArrangeIcons", "&Arrange Icons", "", false, false, false, false},
    {"mnuHelp", "&Help", "", true, true, true, true},
    {"mnuHelpContents", "&Contents", "", true, true, true, true},
    {"mnuHelpSearchForHelpOn", "&Search For Help On...", "", true, true, true, true},
    {"mnuDisclaimer", "Disclaimer...", "", true, true, true, true},
    {"mnuHelpAbout", "&About ", "", true, true, true, true},
};

// withItem: an item window has loaded. Send to AutoCAD, once shown, stays shown.
void CheckMenus(const frmMain& main, bool withItem, bool acadShown = false) {
    // ASSERT_NE returns from CheckMenus at the first missing action, so the rows after it go
    // unchecked in that call.
    for (const auto& m : kMenus) {
        QAction* a = main.MenuAction(m.name);
        ASSERT_NE(a, nullptr) << m.name;
        // Caption and shortcut failures use the bare name because those do not change with state;
        // state failures add " (item)" so the two phases can be told apart.
        const std::string where = std::string(m.name) + (withItem ? " (item)" : "");
        EXPECT_EQ(a->text().toStdString(), m.caption) << m.name;
        EXPECT_EQ(a->shortcut().toString().toStdString(), m.shortcut) << m.name;
        // At start a row is visible if its start column says so. When acadShown is set, a row
        // hidden at start but shown with an item also counts as visible. Of the rows, only
        // mnuSendToAcad (false, true) changes this way; mnuExportHPGL, mnuMovePattern and
        // mnuWindowArrangeIcons stay hidden because their item column is false as well.
        const bool visible = withItem ? m.visibleItem : (m.visible || (acadShown && m.visibleItem && !m.visible));
        EXPECT_EQ(a->isVisible(), visible) << where;
        // A hidden item cannot be chosen at all (the toolkit reports it disabled too).
        if (visible) {
            // A visible row's enabled state comes from the column for the current phase. For
            // example, mnuSelectFrames is expected disabled both at start and with an item.
            EXPECT_EQ(a->isEnabled(), withItem ? m.enabledItem : m.enabled) << where;
        }
    }
}

// The toolbar from left to right: key ("" a separator), tool tip, enabled at start and with an item.
struct ButtonExpectation {
    // key is the action's data() string, the same key ToolbarClick takes. A row with an empty key
    // stands for a separator, and its other fields are not read.
    const char* key;
    const char* toolTip;
    bool enabled, enabledItem;
};
// The order must match the toolbar's actions one for one, because CheckToolbar pairs them by
// position.
const ButtonExpectation kButtons[] = {
    {"New", "New", true, true},
    {"Open", "Open", true, true},
    {"Save", "Save", false, true},
    {"", "", true, true},
    {"Print", "Print", false, true},
    {"DisplayPrintFrames", "Display Print Frames", false, true},
    {"SelectPrintFrames", "Select Frames to Print", false, false},
    {"", "", true, true},
    {"Measure", "Measure distance", false, true},
    {"", "", true, true},
    {"DimensionOptions", "Dimension Options", false, true},
    {"AlignedDimension", "Add dimension", false, true},
    {"RemoveDimension", "Remove Dimension", false, true},
    {"AddLabel", "Add / Remove the label ", false, true},
    {"", "", true, true},
    {"MovePattern", "Move pattern", false, true},
    {"RotatePattern", "Rotate pattern", false, true},
    {"", "", true, true},
    {"ZoomIn", "Zoom in", false, true},
    {"ZoomOut", "Zoom out", false, true},
    {"ZoomWindow", "Zoom Window", false, true},
    {"ZoomExtents", "Zoom Extents", false, true},
    {"Pan", "Pan", false, true},
    {"ZoomP", "Zoom Previous", false, true},
    {"Redraw", "Redraw", true, true},
    {"", "", true, true},
    {"Properties", "Pattern settings for this item", false, true},
    {"", "", true, true},
    {"Help", "Help", true, true},
};

void CheckToolbar(const frmMain& main, bool withItem) {
    // The size is asserted before the loop so that indexing by table position stays within the
    // list.
    const QList<QAction*> actions = main.ToolBar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(kButtons)));
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const auto& b = kButtons[i];
        QAction* a = actions[static_cast<qsizetype>(i)];
        const std::string where = "button " + std::to_string(i + 1);
        // An empty key only requires a separator at that position; nothing else is checked there.
        if (!*b.key) {
            EXPECT_TRUE(a->isSeparator()) << where;
            continue;
        }
        EXPECT_EQ(a->data().toString().toStdString(), b.key) << where;
        EXPECT_EQ(a->toolTip().toStdString(), b.toolTip) << where;
        // Every non-separator button must carry an icon.
        EXPECT_FALSE(a->icon().isNull()) << where;
        // MovePattern is expected hidden in both phases, so its enabled columns are never
        // compared.
        const bool visible = std::string(b.key) != "MovePattern";  // the pattern cannot be moved
        EXPECT_EQ(a->isVisible(), visible) << where;
        if (visible) {
            EXPECT_EQ(a->isEnabled(), withItem ? b.enabledItem : b.enabled) << where << (withItem ? " (item)" : "");
        }
    }
}

} // namespace

// The printer settings creator is swapped for a probe that runs when start-up asks for the
// printer. It records whether settings.ini already exists and whether the main window has been
// created yet. It returns an empty name, which leads to the "No Printer available" message.
TEST_F(ShellTest, StartsInOrderWithTheSplashOnce) {
    bool iniBeforePrinter = false;
    bool windowBeforePrinter = true;
    printerName_ = "";
    SetPrinterSettingsCreator([&] {
        iniBeforePrinter = QFile::exists("settings.ini");
        windowBeforePrinter = gMainForm != nullptr;
        return std::string();
    });
    // Both globals are preset to other values so the checks below show that Start sets them to 15
    // and "Tessaro Development".
    gAcadVersion = 0;
    gAppTitle = "something else";
    Start();
    EXPECT_TRUE(iniBeforePrinter);
    EXPECT_FALSE(windowBeforePrinter);
    // Exactly one message is expected: the missing printer, shown with no icon under the plain
    // program title.
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "No Printer available");
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
    EXPECT_EQ(messages_->shown[0].title, "Tessaro");

    ASSERT_NE(gMainForm, nullptr);
    EXPECT_TRUE(gMainForm->isVisible());
    EXPECT_EQ(gMainForm->windowTitle(), "Tessaro Development");
    EXPECT_EQ(gAppTitle, "Tessaro Development");
    EXPECT_EQ(gAcadVersion, 15);
    EXPECT_EQ(Count("frmSplash"), 1);
    // Hiding, showing and reactivating the window, then running the events, must not show the
    // splash a second time.
    gMainForm->hide();
    gMainForm->show();
    gMainForm->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("frmSplash"), 1);
    // Status panel 1 starts with the text "Status".
    EXPECT_EQ(gMainForm->StatusPanel(1)->text(), "Status");
}

TEST_F(ShellTest, MenusAndToolbarAtStartAndWithAnItemWindow) {
    Start();
    CheckMenus(*gMainForm, false);
    CheckToolbar(*gMainForm, false);
    // The fake's constructor calls EnableItemCommands, as a loaded item window does, which
    // switches the menus and toolbar into the item phase.
    ASSERT_NE(OpenItem("Right Cone"), nullptr);
    CheckMenus(*gMainForm, true);
    CheckToolbar(*gMainForm, true);
    // The item commands go off when the last item window closes, not before.
    ASSERT_NE(OpenItem("Right Cylinder"), nullptr);
    // With two item windows open, Close shuts only the active one, and the item commands stay on.
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_NE(gMainForm->ActiveItemWindow(), nullptr);
    CheckMenus(*gMainForm, true);
    CheckToolbar(*gMainForm, true);
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_EQ(gMainForm->ActiveItemWindow(), nullptr);
    // acadShown is true now because Send to AutoCAD, once made visible, stays visible after the
    // last item window goes.
    CheckMenus(*gMainForm, false, true);
    CheckToolbar(*gMainForm, false);
    // ZoomIn with no item window does nothing: no message and no change to any menu state.
    gMainForm->RunCommand(MainCommand::ZoomIn);
    EXPECT_TRUE(messages_->shown.empty());
    CheckMenus(*gMainForm, false, true);
}

TEST_F(ShellTest, CommandsReachTheActiveItemWindow) {
    Start();
    FakeItemWindow* w = OpenItem("Right Cone");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Development 1");
    EXPECT_EQ(w->category, "Right Cone");
    // command is run from the menu; key is its toolbar button, or nullptr where there is none;
    // call is the single entry it must leave in CallLog.
    struct Case { MainCommand command; const char* key; const char* call; };
    const Case cases[] = {
        {MainCommand::PageSetup, nullptr, "PrinterSetup"},
        {MainCommand::SelectFrames, "SelectPrintFrames", "SelectPrintFrames"},
        {MainCommand::Print, "Print", "PrintDrawing"},
        {MainCommand::Redraw, "Redraw", "Redraw"},
        {MainCommand::Pan, "Pan", "PanView"},
        {MainCommand::ZoomWindow, "ZoomWindow", "ZoomWindow"},
        {MainCommand::ZoomExtents, "ZoomExtents", "ZoomExtents"},
        {MainCommand::ZoomPrevious, "ZoomP", "ZoomPrevious"},
        {MainCommand::Properties, "Properties", "Settings"},
        {MainCommand::Measure, "Measure", "MeasureDistance"},
        {MainCommand::AddDimension, "AlignedDimension", "AddDimension 1"},
        {MainCommand::RemoveDimension, "RemoveDimension", "RemoveDimension"},
        {MainCommand::RemoveAllDimensions, nullptr, "RemoveAllDimensions"},
        {MainCommand::DimensionOptions, "DimensionOptions", "DimensionOptionsDialog"},
        {MainCommand::PlaceLabel, "AddLabel", "PlaceLabel"},
        {MainCommand::RotatePattern, "RotatePattern", "RotatePattern"},
        {MainCommand::GlobalOptions, nullptr, "UpdateOptions"},
    };
    for (const auto& c : cases) {
        // The log is cleared before each path so that exactly one call, the expected one, is seen
        // per command.
        CallLog().clear();
        gMainForm->RunCommand(c.command);
        EXPECT_EQ(CallLog(), std::vector<std::string>{c.call}) << c.call;
        if (!c.key) continue;
        CallLog().clear();
        gMainForm->ToolbarClick(c.key);
        EXPECT_EQ(CallLog(), std::vector<std::string>{c.call}) << "toolbar " << c.key;
    }
    // ZoomIn passes 1/0.9 (about 1.111) to ZoomX and ZoomOut passes 0.9, so one zoom in undoes one
    // zoom out.
    gMainForm->RunCommand(MainCommand::ZoomIn);
    EXPECT_EQ(w->lastZoomFactor, 1.0 / 0.9);
    gMainForm->ToolbarClick("ZoomOut");
    EXPECT_EQ(w->lastZoomFactor, 0.9);
    CallLog().clear();
    gMainForm->ToolbarClick("MovePattern");  // no item window moves its pattern: nothing happens
    gMainForm->RunCommand(MainCommand::MovePattern);
    // An unknown key is ignored without a message.
    gMainForm->ToolbarClick("NoSuchKey");
    EXPECT_TRUE(CallLog().empty());
    EXPECT_TRUE(messages_->shown.empty());
    // GlobalOptions, run once above from the menu only, shows the frmOptions dialog before calling
    // UpdateOptions.
    EXPECT_EQ(Count("frmOptions"), 1);
}

// With no item window open, each command either warns or quietly switches the item commands off.
TEST_F(ShellTest, CommandsWithoutAnItemWindow) {
    Start();
    struct Case { MainCommand command; const char* message; };
    const Case cases[] = {
        {MainCommand::Close, "Nothing to save!"},
        {MainCommand::Save, "Nothing to save!"},
        {MainCommand::SaveAs, "Nothing to save!"},
        {MainCommand::Print, "Nothing to print!"},
        {MainCommand::ExportDXF, "Operation cannot be carried out at this time"},
        {MainCommand::SendToAcad, "Operation cannot be carried out at this time"},
        {MainCommand::DimensionOptions, "Operation cannot be carried out at this time"},
        {MainCommand::ZoomIn, nullptr},
        {MainCommand::PrintFrames, nullptr},
        {MainCommand::Redraw, nullptr},
        {MainCommand::Properties, nullptr},
    };
    for (const auto& c : cases) {
        // The item commands are forced on before every case so that each command runs as if
        // enabled while no window exists.
        gMainForm->EnableItemCommands();
        messages_->Clear();
        gMainForm->RunCommand(c.command);
        // Warning cases show one exclamation message under the application title and leave the
        // commands enabled.
        if (c.message) {
            ASSERT_EQ(messages_->shown.size(), 1u) << c.message;
            EXPECT_EQ(messages_->shown[0].prompt, c.message);
            EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(messages_->shown[0].title, "Tessaro Development");
            EXPECT_TRUE(gMainForm->MenuAction("mnuZoomIn")->isEnabled()) << c.message;  // messages do not disable
        } else {
            // Silent cases show nothing but switch the item commands off, which is seen through
            // mnuZoomIn.
            EXPECT_TRUE(messages_->shown.empty());
            EXPECT_FALSE(gMainForm->MenuAction("mnuZoomIn")->isEnabled());
        }
    }
    // PrintFrames without a window never sets the check mark.
    EXPECT_FALSE(gMainForm->PrintFramesChecked());
}

TEST_F(ShellTest, AFailingCommandIsAbandonedAndTheProgramCarriesOn) {
    Start();
    FakeItemWindow* w = OpenItem("Right Cone");
    ASSERT_NE(w, nullptr);
    // From the menu a failure is reported; from the toolbar it is ignored.
    w->onRedraw = [] { throw TessaroError(ErrorKind::DivisionByZero, "division by zero"); };
    gMainForm->RunCommand(MainCommand::Redraw);
    gMainForm->ToolbarClick("Redraw");
    // Any other thrown value gives the heading alone, without a second line.
    w->onRedraw = [] { throw 42; };
    gMainForm->RunCommand(MainCommand::Redraw);
    gMainForm->ToolbarClick("Redraw");
    // Only the two menu runs produced messages; the two toolbar runs added none.
    EXPECT_EQ(messages_->Prompts(),
              (std::vector<std::string>{"Error in frmMain.mnuRedraw\r\ndivision by zero", "Error in frmMain.mnuRedraw"}));
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    // A file command ends at its failure without a message, like a cancelled dialog.
    w->onSaveFile = [] { throw TessaroError(ErrorKind::DivisionByZero, "division by zero"); };
    // The window is still "Development 1", so Save asks for a name. The single queued answer goes
    // to the menu Save. Once the queue is empty, the file dialog script answers nullopt, as a
    // cancel.
    fileAnswers_ = {(dir_.path() + "/a.Tsr").toStdString()};
    gMainForm->RunCommand(MainCommand::Save);
    gMainForm->ToolbarClick("Save");
    // The failing save adds no message; the count stays at the two from the redraws.
    EXPECT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(gMainForm->ActiveItemWindow(), w);  // the window and its work are still there
    // Once the throwing hook is removed, the same window redraws normally: the failures left the
    // program running.
    w->onRedraw = nullptr;
    CallLog().clear();
    gMainForm->ToolbarClick("Redraw");
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Redraw"});
}

TEST_F(ShellTest, PrintFramesCheckMarkAndSelectFramesButton) {
    Start();
    ASSERT_NE(OpenItem("Right Cone"), nullptr);
    // The SelectPrintFrames button is enabled only while the print frames check mark is on.
    QAction* select = gMainForm->ToolButton("SelectPrintFrames");
    gMainForm->MenuAction("mnuPrintFrames")->trigger();  // from the menu: Qt's own toggle is not doubled
    EXPECT_TRUE(gMainForm->PrintFramesChecked());
    EXPECT_TRUE(select->isEnabled());
    // The toolbar button toggles the same check mark back off and disables the select button
    // again.
    gMainForm->ToolbarClick("DisplayPrintFrames");
    EXPECT_FALSE(gMainForm->PrintFramesChecked());
    EXPECT_FALSE(select->isEnabled());
    // Each toggle, from menu or toolbar, calls SetupPrintFrames on the window once, for two in
    // all.
    EXPECT_EQ(std::count(CallLog().begin(), CallLog().end(), "SetupPrintFrames"), 2);
    // SetSelectFramesEnabled drives the menu item as well as the button.
    gMainForm->SetSelectFramesEnabled(true);
    EXPECT_TRUE(gMainForm->MenuAction("mnuSelectFrames")->isEnabled());
}

TEST_F(ShellTest, ToolbarAndStatusBarSwitches) {
    Start();
    QAction* toolbar = gMainForm->MenuAction("mnuViewToolbar");
    // Triggering the checkable action flips its check mark and hides the toolbar; a second trigger
    // shows it again.
    toolbar->trigger();
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_FALSE(gMainForm->ToolBar()->isVisible());
    toolbar->trigger();
    EXPECT_TRUE(gMainForm->ToolBar()->isVisible());
    EXPECT_EQ(gMainForm->createPopupMenu(), nullptr);  // no second switch behind the check mark's back
    // The status bar command flips its menu check mark and hides the bar.
    gMainForm->RunCommand(MainCommand::ViewStatusBar);
    EXPECT_FALSE(gMainForm->MenuAction("mnuViewStatusBar")->isChecked());
    EXPECT_FALSE(gMainForm->statusBar()->isVisible());
    // Panel text can still be written while the bar is hidden.
    SetStatusPanelText(1, " Segments = 12");
    EXPECT_EQ(gMainForm->StatusPanel(1)->text(), " Segments = 12");
}

TEST_F(ShellTest, SaveSaveAsAndExportDialogs) {
    Start();
    FakeItemWindow* w = OpenItem("Right Cone");
    ASSERT_NE(w, nullptr);
    const std::string file = (dir_.path() + "/cone.Tsr").toStdString();

    fileAnswers_ = {std::nullopt};  // Save of a new window asks; a cancel saves nothing
    gMainForm->RunCommand(MainCommand::Save);
    fileAnswers_ = {file};
    gMainForm->ToolbarClick("Save");
    // Both Save attempts asked for a name, because the caption had no file behind it.
    ASSERT_EQ(fileRequests_.size(), 2u);
    EXPECT_TRUE(fileRequests_[0].save);
    EXPECT_EQ(fileRequests_[0].title, "SaveAs");
    // Filters are written as "description|pattern", one pair per string.
    EXPECT_EQ(fileRequests_[0].filter, "Tessaro Development Files (*.Tsr)|*.Tsr");
    // The second attempt got a path and saved to it.
    EXPECT_EQ(CallLog().back(), "SaveFile " + file);

    w->SetCaption(file);  // as the save does
    CallLog().clear();
    gMainForm->RunCommand(MainCommand::Save);  // no dialog for a window with a file
    EXPECT_EQ(fileRequests_.size(), 2u);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"SaveFile " + file});

    // A cancelled Save As leaves the caption and the saved file unchanged.
    fileAnswers_ = {std::nullopt};
    gMainForm->RunCommand(MainCommand::SaveAs);
    EXPECT_EQ(w->Caption(), file);
    const std::string other = (dir_.path() + "/other.Tsr").toStdString();
    fileAnswers_ = {other};
    CallLog().clear();
    gMainForm->RunCommand(MainCommand::SaveAs);
    EXPECT_EQ(w->Caption(), other);  // captioned before the save
    EXPECT_EQ(CallLog(), std::vector<std::string>{"SaveFile " + other});

    const std::string dxf = (dir_.path() + "/cone.DXF").toStdString();
    fileAnswers_ = {dxf};
    CallLog().clear();
    // Export DXF asks for a file, then calls Export with type 1 and the chosen path.
    gMainForm->RunCommand(MainCommand::ExportDXF);
    EXPECT_EQ(fileRequests_.back().title, "Export DXF");
    EXPECT_EQ(fileRequests_.back().filter, "Drawing eXchange File (*.DXF)|*.DXF");
    EXPECT_EQ(CallLog(), std::vector<std::string>{"Export 1 " + dxf});
    EXPECT_TRUE(messages_->shown.empty());

    // Send to AutoCAD with no CAD program running: its message only, no export.
    CallLog().clear();
    gMainForm->RunCommand(MainCommand::SendToAcad);
    EXPECT_TRUE(CallLog().empty());
    EXPECT_EQ(messages_->Last(), "Could not locate an active AutoCAD 2000 drawing.");
}

TEST_F(ShellTest, ExportToAFileHeldByAnotherProgramIsRefused) {
    Start();
    ASSERT_NE(OpenItem("Right Cone"), nullptr);
    const QString path = dir_.path() + "/held.DXF";
    {
        // The inner scope closes the stream, so the file is written and released before the
        // checks.
        std::ofstream(path.toStdString()) << "0\n";
    }
    // A closed file and a file that does not exist both count as not open.
    EXPECT_FALSE(frmMain::IsFileAlreadyOpen(path.toStdString()));
    EXPECT_FALSE(frmMain::IsFileAlreadyOpen((dir_.path() + "/missing.DXF").toStdString()));
    QFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    // The lock is taken through a different descriptor in this same process. IsFileAlreadyOpen
    // still reports the file as open, so its check sees any exclusive flock held on the file.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(frmMain::IsFileAlreadyOpen(path.toStdString()));
    fileAnswers_ = {path.toStdString()};
    CallLog().clear();
    // The export is refused before Export is called, with a plain, icon-less message under
    // "Tessaro".
    gMainForm->RunCommand(MainCommand::ExportDXF);
    EXPECT_TRUE(CallLog().empty());
    EXPECT_EQ(messages_->Last(), "This file is already open by another process");
    EXPECT_EQ(messages_->shown.back().icon, MsgIcon::None);
    EXPECT_EQ(messages_->shown.back().title, "Tessaro");
}

TEST_F(ShellTest, OpenReadsTheHeaderAndLoadsANewWindow) {
    Start();
    // The file is written in binary mode so that the CRLF line ends reach the disk unchanged.
    auto write = [&](const char* name, const std::string& text) {
        const std::string path = (dir_.path() + "/" + name).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // The first line holds the program name and version, the second the catalogue item name.
    const std::string good = write("good.Tsr", "Tessaro Development 3.3.3\r\nRight Cylinder\r\n0\r\n");
    const std::string foreign = write("foreign.Tsr", "Other Program 1.0.0\r\nRight Cone\r\n0\r\n");
    // "Right cone" differs from the catalogue's "Right Cone" only in case, and the lookup does not
    // find it.
    const std::string unknown = write("unknown.Tsr", "Tessaro Development 3.3.3\r\nRight cone\r\n0\r\n");

    fileAnswers_ = {foreign};
    // A header from another program is rejected with a message, and no window number is used.
    gMainForm->ToolbarClick("Open");
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid Tessaro Development File"});
    EXPECT_EQ(gMainForm->WindowCount(), 0);
    EXPECT_EQ(fileRequests_.back().title, "Open");
    EXPECT_EQ(fileRequests_.back().filter, "All Files (*.Tsr)|*.Tsr");
    EXPECT_FALSE(fileRequests_.back().save);

    fileAnswers_ = {unknown};  // an item name the catalogue lacks: a number is used up, nothing opens
    gMainForm->RunCommand(MainCommand::Open);
    // WindowCount counts the window numbers handed out, not the windows open, so it grows with no
    // active window.
    EXPECT_EQ(gMainForm->WindowCount(), 1);
    EXPECT_EQ(gMainForm->ActiveItemWindow(), nullptr);

    // A catalogue item whose window this version lacks: a number is used up and the user is told.
    const std::string notYetName = ItemWithoutWindow().name;
    const std::string notYet = write("notyet.Tsr", "Tessaro Development 3.3.3\r\n" + notYetName + "\r\n0\r\n");
    fileAnswers_ = {notYet};
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    EXPECT_EQ(gMainForm->WindowCount(), 2);
    EXPECT_EQ(gMainForm->ActiveItemWindow(), nullptr);
    EXPECT_EQ(messages_->Prompts(),
              std::vector<std::string>{"\"" + notYetName + "\" items cannot be opened in this version of the program."});
    messages_->Clear();

    // A valid file uses number 3. SetCategory runs before LoadFile, the window loads as
    // "Development 3", and its caption then becomes the file path.
    fileAnswers_ = {good};
    CallLog().clear();
    gMainForm->RunCommand(MainCommand::Open);
    EXPECT_EQ(gMainForm->WindowCount(), 3);
    ASSERT_NE(gMainForm->ActiveItemWindow(), nullptr);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"SetCategory Right Cylinder", "LoadFile " + good + " as Development 3"}));
    EXPECT_EQ(gMainForm->ActiveItemWindow()->Caption(), good);
    EXPECT_TRUE(messages_->shown.empty());

    // A file whose body cannot be read: the new window stays "Development n", so a later
    // Save asks for a name instead of overwriting the file.
    fileAnswers_ = {good};
    MenuChoices().clear();
    const size_t before = windows_.size();
    // frmRightCylinder is one of the faked names, so the fixture's destructor puts back the
    // program's own factory after this override.
    RegisterItemWindow("frmRightCylinder", [this] {
        auto* w = Track(new FakeItemWindow());
        w->loadSucceeds = false;
        return w;
    });
    gMainForm->RunCommand(MainCommand::Open);
    ASSERT_EQ(windows_.size(), before + 1);
    // The failed load still used number 4, and the caption was not replaced by the path.
    EXPECT_EQ(gMainForm->ActiveItemWindow()->Caption(), "Development 4");
}

TEST_F(ShellTest, PictureMenuNumbersEveryRequest) {
    Start();
    FakeItemWindow* first = OpenItem("Right Cone");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Caption(), "Development 1");
    // Closing the menu without a choice uses number 2; the unopenable item uses 3.
    EXPECT_EQ(OpenItem(""), nullptr);  // closed without a choice
    EXPECT_EQ(OpenItem(ItemWithoutWindow().name), nullptr);  // no window yet: its thumbnail cannot be clicked
    MenuChoices().push_back("Right Cone");
    // New Window also goes through the picture menu, here choosing Right Cone a second time.
    gMainForm->RunCommand(MainCommand::NewWindow);
    ASSERT_EQ(windows_.size(), 2u);
    EXPECT_EQ(windows_[1]->Caption(), "Development 4");  // two Right Cone windows at once
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 2);
    // The picture menu was shown once for each of the four requests.
    EXPECT_EQ(Count("frmCategoryMenu"), 4);
}

TEST_F(ShellTest, ExitAsksEveryWindowAndOneCancelKeepsAllOpen) {
    Start();
    FakeItemWindow* a = OpenItem("Right Cone");
    FakeItemWindow* b = OpenItem("Right Cylinder");
    ASSERT_TRUE(a && b);
    a->modelValid = b->modelValid = true;
    // a answers Yes and is saved; b answers Cancel, which abandons the exit. Both windows stay
    // open and no placement is stored.
    messages_->answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    CallLog().clear();
    gMainForm->RunCommand(MainCommand::Exit);
    EXPECT_TRUE(gMainForm->isVisible());
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"QueryClose Development 1", "SaveFile Development 1",
                                                   "QueryClose Development 2"}));
    EXPECT_FALSE(QSettings("Tessaro", "Tessaro").contains("Settings/MainLeft"));

    // Both windows answer No: they close unsaved, the main window hides, and the placement is
    // written.
    messages_->answers = {MsgAnswer::No, MsgAnswer::No};
    gMainForm->RunCommand(MainCommand::Exit);
    EXPECT_FALSE(gMainForm->isVisible());
    EXPECT_TRUE(gMainForm->MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(QSettings("Tessaro", "Tessaro").contains("Settings/MainLeft"));
}

TEST_F(ShellTest, PlacementStoredOnCloseAndRestoredOnStart) {
    // The stored width and height are the window's outer size, frame included.
    auto outer = [] { return gMainForm->frameGeometry().size(); };
    Start();
    // First start: 1000, 1000, 6500 by 6500 twips.
    EXPECT_EQ(gMainForm->pos(), QPoint(67, 67));
    EXPECT_EQ(outer(), QSize(433, 433));
    // frame is the border around the client area, so the resize below makes the outer size exactly
    // 700 by 500.
    const QSize frame = outer() - gMainForm->size();
    gMainForm->move(90, 120);
    gMainForm->resize(QSize(700, 500) - frame);
    gMainForm->close();
    QSettings store("Tessaro", "Tessaro");
    // Stored values are twips: 90 × 15 = 1350, 120 × 15 = 1800, 700 × 15 = 10500, 500 × 15 = 7500.
    EXPECT_EQ(store.value("Settings/MainLeft").toString(), "1350");
    EXPECT_EQ(store.value("Settings/MainTop").toString(), "1800");
    EXPECT_EQ(store.value("Settings/MainWidth").toString(), "10500");
    EXPECT_EQ(store.value("Settings/MainHeight").toString(), "7500");

    Start();
    EXPECT_EQ(gMainForm->pos(), QPoint(90, 120));
    EXPECT_EQ(outer(), QSize(700, 500));
    gMainForm->showMinimized();
    gMainForm->move(300, 300);
    gMainForm->close();  // minimised: nothing is stored
    // The move to 300, 300 while minimised was not stored; MainLeft keeps 1350.
    EXPECT_EQ(QSettings("Tessaro", "Tessaro").value("Settings/MainLeft").toString(), "1350");

    // Closed maximised: the maximised placement is stored and opens as a normal window.
    Start();
    gMainForm->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm->isMaximized());
    const QPoint maxPos = gMainForm->pos();
    const QSize maxSize = outer();
    // The maximised size must differ from the stored one, or the restore check below would not
    // show that it was saved.
    ASSERT_NE(maxSize, QSize(700, 500));
    gMainForm->close();
    Start();
    EXPECT_FALSE(gMainForm->isMaximized());
    EXPECT_EQ(gMainForm->pos(), maxPos);
    EXPECT_EQ(outer(), maxSize);
    gMainForm->close();

    // One unreadable value makes the whole placement fall back to the first-start defaults.
    QSettings("Tessaro", "Tessaro").setValue("Settings/MainTop", "twelve");
    Start();
    EXPECT_EQ(gMainForm->pos(), QPoint(67, 67));
    EXPECT_EQ(outer(), QSize(433, 433));
}
