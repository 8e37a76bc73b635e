#pragma once
// The main window's menus, toolbar and item-command switch as data: the user interface
// builds its widgets from these tables and dispatches every command through one
// function, so the captions, shortcuts and design states live in one place.

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class MainCommand {
    None,  // a menu title or a separator
    New, Open, Close, Save, SaveAs, ExportDXF, ExportHPGL, SendToAcad, PageSetup,
    PrintFrames, SelectFrames, Print, Exit,
    ViewToolbar, ViewStatusBar, Redraw, Pan, ZoomWindow, ZoomIn, ZoomOut, ZoomExtents, ZoomPrevious,
    Properties, GlobalOptions, Measure, AddDimension, RemoveDimension, RemoveAllDimensions,
    DimensionOptions, MovePattern, RotatePattern, PlaceLabel,
    NewWindow, Cascade, TileHorizontal, TileVertical, ArrangeIcons,
    HelpContents, HelpSearch, Disclaimer, About,
};

// One row of the menu bar: a menu (parent empty), a menu item or a separator.
struct MenuRow {
    const char* name;      // mnuFile, mnuFileNew, ...
    const char* parent;    // the menu it belongs to ("" for a top-level menu)
    const char* caption;   // "" for a separator; "&" marks the access key
    const char* shortcut;  // "Ctrl+N" or ""
    bool visible;          // design state
    bool enabled;          // design state
    bool checkable;
    bool checked;
    MainCommand command;
    bool IsMenu() const { return parent[0] == '\0'; }
    bool IsSeparator() const { return caption[0] == '\0'; }
};

// One toolbar button by its index (1-based); separators have an empty key.
struct ToolButtonRow {
    int index;
    const char* key;
    const char* toolTip;
    const char* icon;  // resource name under toolbar/ (without ".svg")
    MainCommand command;
    bool IsSeparator() const { return key[0] == '\0'; }
};

// One row of the item-command switch: a menu item (or whole menu) and its buttons.
struct ItemCommandRow {
    const char* menu;
    std::vector<const char*> buttons;  // toolbar keys
    bool enabledByEnable;              // false: only disabled by the switch
};

const std::vector<MenuRow>& MainMenuRows();
const std::vector<ToolButtonRow>& MainToolButtons();
// The rows in the order in which the switch runs them.
const std::vector<ItemCommandRow>& ItemCommandRows();

// The command of a toolbar key (None for a key not in the table).
MainCommand ToolbarCommand(std::string_view key);
// The menu row of a name, or nullptr.
const MenuRow* FindMenuRow(std::string_view name);

} // namespace tessaro
