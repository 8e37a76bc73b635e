/*
 * Holds the main window's three tables as function-local statics: the menu rows in menu-bar order,
 * the 29 toolbar buttons, and the item-command switch rows, which name menus by their MenuRow
 * names and buttons by their toolbar keys. Two lookups scan these tables by key or name. The
 * tables are built on first use and never change afterwards, so references and pointers into them
 * stay valid for the rest of the program.
 */
#include "shell/MainMenuTable.h"

namespace tessaro {

namespace {
using C = MainCommand;
// name, parent, caption, shortcut, visible, enabled, checkable, checked, command
constexpr bool V = true, H = false, E = true, D = false;
} // namespace

// Each top-level menu is followed by its own items before the next menu starts, so building in row
// order adds items in display order. Save, Save As, the three export items, Print and Arrange
// Icons start disabled; Export HPGL, Send to AutoCAD, Move Pattern and Arrange Icons start hidden;
// the Toolbar and Status Bar items start checked; only New and Open have shortcuts.
const std::vector<MenuRow>& MainMenuRows() {
    // Built once on the first call and kept until the program exits, so callers may hold the
    // returned reference.
    static const std::vector<MenuRow> rows = {
        {"mnuFile", "", "&File", "", V, E, false, false, C::None},
        {"mnuFileNew", "mnuFile", "&New", "Ctrl+N", V, E, false, false, C::New},
        {"mnuFileOpen", "mnuFile", "&Open...", "Ctrl+O", V, E, false, false, C::Open},
        {"mnuFileClose", "mnuFile", "&Close", "", V, E, false, false, C::Close},
        {"mnuFileBar0", "mnuFile", "", "", V, E, false, false, C::None},
        {"mnuFileSave", "mnuFile", "&Save", "", V, D, false, false, C::Save},
        {"mnuFileSaveAs", "mnuFile", "Save &As...", "", V, D, false, false, C::SaveAs},
        {"mnuFileBar1", "mnuFile", "", "", V, E, false, false, C::None},
        {"mnuExportDXF", "mnuFile", "Export DXF...", "", V, D, false, false, C::ExportDXF},
        {"mnuExportHPGL", "mnuFile", "Export HPGL", "", H, D, false, false, C::ExportHPGL},
        {"mnuSendToAcad", "mnuFile", "Send to AutoCAD...", "", H, D, false, false, C::SendToAcad},
        {"mnuFileBar2", "mnuFile", "", "", V, E, false, false, C::None},
        {"mnuFilePageSetup", "mnuFile", "Page Set&up...", "", V, E, false, false, C::PageSetup},
        {"mnuPrintFrames", "mnuFile", "Display Print Frames", "", V, E, true, false, C::PrintFrames},
        {"mnuSelectFrames", "mnuFile", "Select Frames for Printing", "", V, E, false, false, C::SelectFrames},
        {"mnuFilePrint", "mnuFile", "&Print...", "", V, D, false, false, C::Print},
        {"mnuFileBar3", "mnuFile", "", "", V, E, false, false, C::None},
        {"mnuFileExit", "mnuFile", "E&xit", "", V, E, false, false, C::Exit},
        {"mnuView", "", "&View", "", V, E, false, false, C::None},
        {"mnuViewToolbar", "mnuView", "&Toolbar", "", V, E, true, true, C::ViewToolbar},
        {"mnuViewStatusBar", "mnuView", "Status &Bar", "", V, E, true, true, C::ViewStatusBar},
        {"mnuViewBar0", "mnuView", "", "", V, E, false, false, C::None},
        {"mnuRedraw", "mnuView", "Redraw", "", V, E, false, false, C::Redraw},
        {"mnuPan", "mnuView", "Pan", "", V, E, false, false, C::Pan},
        {"mnuZoomWindow", "mnuView", "Zoom Window", "", V, E, false, false, C::ZoomWindow},
        {"mnuZoomIn", "mnuView", "Zoom In", "", V, E, false, false, C::ZoomIn},
        {"mnuZoomOut", "mnuView", "Zoom  Out", "", V, E, false, false, C::ZoomOut},
        {"mnuZoomExtents", "mnuView", "Zoom Extents", "", V, E, false, false, C::ZoomExtents},
        {"mnuZoomPrevious", "mnuView", "Zoom Previous", "", V, E, false, false, C::ZoomPrevious},
        {"mnuTools", "", "Tools", "", V, E, false, false, C::None},
        {"mnuProperties", "mnuTools", "Properties (This item)...", "", V, E, false, false, C::Properties},
        {"mnuToolsOptions", "mnuTools", "Global Options...", "", V, E, false, false, C::GlobalOptions},
        {"mnuDimension", "", "Dimension", "", V, E, false, false, C::None},
        {"mnuMeasure", "mnuDimension", "Measure", "", V, E, false, false, C::Measure},
        {"mnuToolsBar0", "mnuDimension", "", "", V, E, false, false, C::None},
        {"mnuAlignedDim", "mnuDimension", "Add User Dimension", "", V, E, false, false, C::AddDimension},
        {"mnuRemoveDim", "mnuDimension", "Remove User Dimension", "", V, E, false, false, C::RemoveDimension},
        {"mnuRemoveAllDims", "mnuDimension", "Remove All User Dimensions", "", V, E, false, false,
         C::RemoveAllDimensions},
        {"mnuToolsBar3", "mnuDimension", "", "", V, E, false, false, C::None},
        {"mnuDimensionOptions", "mnuDimension", "Dimension Options...", "", V, E, false, false,
         C::DimensionOptions},
        {"mnuModify", "", "Modify", "", V, E, false, false, C::None},
        {"mnuMovePattern", "mnuModify", "Move Pattern", "", H, E, false, false, C::MovePattern},
        {"mnuRotatePattern", "mnuModify", "Rotate Pattern", "", V, E, false, false, C::RotatePattern},
        {"mnuWindow", "", "&Window", "", V, E, false, false, C::None},
        {"mnuWindowNewWindow", "mnuWindow", "&New Window", "", V, E, false, false, C::NewWindow},
        {"mnuWindowBar0", "mnuWindow", "", "", V, E, false, false, C::None},
        {"mnuWindowCascade", "mnuWindow", "&Cascade", "", V, E, false, false, C::Cascade},
        {"mnuWindowTileHorizontal", "mnuWindow", "Tile &Horizontal", "", V, E, false, false, C::TileHorizontal},
        {"mnuWindowTileVertical", "mnuWindow", "Tile &Vertical", "", V, E, false, false, C::TileVertical},
        {"mnuWindowArrangeIcons", "mnuWindow", "&Arrange Icons", "", H, D, false, false, C::ArrangeIcons},
        {"mnuHelp", "", "&Help", "", V, E, false, false, C::None},
        {"mnuHelpContents", "mnuHelp", "&Contents", "", V, E, false, false, C::HelpContents},
        {"mnuHelpSearchForHelpOn", "mnuHelp", "&Search For Help On...", "", V, E, false, false, C::HelpSearch},
        {"mnuHelpBar0", "mnuHelp", "", "", V, E, false, false, C::None},
        {"mnuDisclaimer", "mnuHelp", "Disclaimer...", "", V, E, false, false, C::Disclaimer},
        {"mnuHelpAbout", "mnuHelp", "&About ", "", V, E, false, false, C::About},
    };
    return rows;
}

// The index runs from 1 to 29 and equals the position plus one. The separators at 4, 8, 10, 15,
// 18, 26 and 28 have an empty key, tooltip and icon. Place Label is reached only through the
// AddLabel button, because no menu row carries that command. The Help button runs HelpContents.
const std::vector<ToolButtonRow>& MainToolButtons() {
    static const std::vector<ToolButtonRow> buttons = {
        {1, "New", "New", "new", C::New},
        {2, "Open", "Open", "open", C::Open},
        {3, "Save", "Save", "save", C::Save},
        {4, "", "", "", C::None},
        {5, "Print", "Print", "print", C::Print},
        {6, "DisplayPrintFrames", "Display Print Frames", "print_frames", C::PrintFrames},
        {7, "SelectPrintFrames", "Select Frames to Print", "select_frames", C::SelectFrames},
        {8, "", "", "", C::None},
        {9, "Measure", "Measure distance", "measure", C::Measure},
        {10, "", "", "", C::None},
        {11, "DimensionOptions", "Dimension Options", "dimension_options", C::DimensionOptions},
        {12, "AlignedDimension", "Add dimension", "add_dimension", C::AddDimension},
        {13, "RemoveDimension", "Remove Dimension", "remove_dimension", C::RemoveDimension},
        {14, "AddLabel", "Add / Remove the label ", "label", C::PlaceLabel},
        {15, "", "", "", C::None},
        {16, "MovePattern", "Move pattern", "move_pattern", C::MovePattern},
        {17, "RotatePattern", "Rotate pattern", "rotate_pattern", C::RotatePattern},
        {18, "", "", "", C::None},
        {19, "ZoomIn", "Zoom in", "zoom_in", C::ZoomIn},
        {20, "ZoomOut", "Zoom out", "zoom_out", C::ZoomOut},
        {21, "ZoomWindow", "Zoom Window", "zoom_window", C::ZoomWindow},
        {22, "ZoomExtents", "Zoom Extents", "zoom_extents", C::ZoomExtents},
        {23, "Pan", "Pan", "pan", C::Pan},
        {24, "ZoomP", "Zoom Previous", "zoom_previous", C::ZoomPrevious},
        {25, "Redraw", "Redraw", "redraw", C::Redraw},
        {26, "", "", "", C::None},
        {27, "Properties", "Pattern settings for this item", "properties", C::Properties},
        {28, "", "", "", C::None},
        {29, "Help", "Help", "help", C::HelpContents},
    };
    return buttons;
}

// Each menu entry must match a MenuRow name and each button a ToolButtonRow key, so renaming an
// entry in either table must be matched here. mnuDimension and mnuModify name whole menus rather
// than single items. mnuSelectFrames is the only row with enabledByEnable false.
const std::vector<ItemCommandRow>& ItemCommandRows() {
    static const std::vector<ItemCommandRow> rows = {
        {"mnuZoomExtents", {"ZoomExtents"}, true},
        {"mnuZoomOut", {"ZoomOut"}, true},
        {"mnuZoomIn", {"ZoomIn"}, true},
        {"mnuPan", {"Pan"}, true},
        {"mnuZoomWindow", {"ZoomWindow"}, true},
        {"mnuZoomPrevious", {"ZoomP"}, true},
        {"mnuProperties", {"Properties"}, true},
        {"mnuFileSave", {"Save"}, true},
        {"mnuFileSaveAs", {}, true},
        {"mnuFileClose", {}, true},
        {"mnuExportDXF", {}, true},
        {"mnuExportHPGL", {}, true},
        {"mnuDimension", {"Measure", "DimensionOptions", "AlignedDimension", "RemoveDimension", "AddLabel"}, true},
        {"mnuModify", {"MovePattern", "RotatePattern"}, true},
        {"mnuSendToAcad", {}, true},
        {"mnuFilePrint", {"Print"}, true},
        {"mnuPrintFrames", {"DisplayPrintFrames"}, true},
        {"mnuFilePageSetup", {}, true},
        {"mnuSelectFrames", {"SelectPrintFrames"}, false},
    };
    return rows;
}

// Scans the toolbar table in order. The string_view comparison matches contents, not pointers, and
// is case-sensitive. The keys are unique, so the first match is the only one; for example, "ZoomP"
// returns ZoomPrevious.
MainCommand ToolbarCommand(std::string_view key) {
    // Without this check, an empty key would match the first separator row, whose command is also
    // None, so this return only skips the scan.
    if (key.empty()) return C::None;
    for (const auto& b : MainToolButtons())
        if (key == b.key) return b.command;
    return C::None;
}

// Returns a pointer into the static vector, valid for the rest of the program. Names are unique
// and compared by content and case, so "mnuFileSave" yields the row whose command is Save, and an
// unknown name yields nullptr.
const MenuRow* FindMenuRow(std::string_view name) {
    for (const auto& r : MainMenuRows())
        if (name == r.name) return &r;
    return nullptr;
}

} // namespace tessaro
