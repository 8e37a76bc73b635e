#pragma once
// The main window: the multiple-document parent of the item windows, with the menu bar,
// toolbar and status bar. Every menu item and toolbar button runs through one guarded
// dispatch: a failure inside a command abandons that command and the program and its open
// windows carry on. A menu command's failure is reported, except for the file commands
// (Open, Save, Save As, the exports), which end silently like a cancelled dialog; a
// toolbar command's failure is ignored.

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "settings/AppContext.h"
#include "shell/ItemWindowInterface.h"
#include "shell/MainMenuTable.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tessaro {

class frmSplash;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // The window's load: caption, placement from the settings store, item commands off.
    void Load();
    // Creates the splash window (start-up), shown modally at the first activation.
    void LoadSplash();

    // ---- what the item windows use ----
    void EnableItemCommands();
    void DisableItemCommands();
    bool PrintFramesChecked() const;
    void SetSelectFramesEnabled(bool enabled);
    void PopupViewMenu(const QPoint& globalPos);
    // A passing note on the status bar (a few seconds, over panel 1).
    void ShowStatusNote(const std::string& text);
    // The parameter-file save dialog ("SaveAs"); nothing when cancelled.
    std::optional<std::string> AskSaveParameterFile();
    QMdiArea* MdiArea() const { return mdi_; }

    // True when another process holds the file open with an exclusive lock.
    static bool IsFileAlreadyOpen(const std::string& fileName);

    // ---- commands ----
    // Runs a command as its menu item does; failures are caught here (see the class comment).
    void RunCommand(MainCommand command);
    // A toolbar click by the button's key; a key not in the table does nothing.
    void ToolbarClick(const std::string& key);

    // The active item window (the current child), or nullptr.
    ItemWindowInterface* ActiveItemWindow() const;
    // The running window number (raised by every New and Open).
    int WindowCount() const { return m_WindowCount; }

    // Opens the item window of m_ItemName (after the picture menu unless fromFile);
    // returns it, or nullptr when the name is not in the catalogue or has no window.
    ItemWindowInterface* NewItem(bool fromFile);
    std::string m_ItemName;

    // ---- controls, by their names (also for tests) ----
    QAction* MenuAction(const std::string& name) const;  // menu items and menus
    QMenu* Menu(const std::string& name) const;
    QAction* ToolButton(const std::string& key) const;
    QToolBar* ToolBar() const { return toolbar_; }
    QLabel* StatusPanel(int panel) const;  // 1..3

    // No right-click menu over the toolbar: the toolbar is switched by View > Toolbar
    // alone, so that its check mark always says whether the toolbar is shown.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void Dispatch(MainCommand command, bool reportFailure);
    void RunUnguarded(MainCommand command);
    void FirstActivation();
    // After an item window has closed: with none left open, the item commands go off.
    void ItemWindowClosed();
    void StorePlacement();
    void RestorePlacement();
    void FillWindowList();
    // Window > Cascade, Tile Horizontal and Tile Vertical, Arrange Icons. Then every item
    // window lays itself out and fits its drawing (Arranged), and the active one stays so.
    void Cascade();
    void Tile(bool horizontal);
    void ArrangeIcons();
    void Arranged(QMdiSubWindow* active);
    // The work area (the MDI area with no scroll bar showing), and the largest one the main
    // window can give within the available geometry of its screen (no larger than it is
    // while maximised, minimised or full-screen, or larger than that geometry already).
    QSize WorkArea() const;
    QSize LargestWorkArea() const;
    // Grows the main window, within the available geometry of its screen and moved onto it
    // as far as needed, until its work area is at least the size needed; a main window
    // maximised, minimised or full-screen stays as it is.
    void MakeRoom(const QSize& needed);
    void ShowItemForm(QWidget* window, const std::string& itemName, int number);
    void SaveCommand(bool saveAs);
    void OpenCommand();
    void ExportCommand(int exportType);
    void ShowGlobalOptions();

    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* panels_[3] = {nullptr, nullptr, nullptr};
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QAction*> buttons_;
    QAction* windowListSeparator_ = nullptr;
    std::unique_ptr<frmSplash> splash_;
    bool activatedOnce_ = false;
    QSize outerSize_;  // the outer size the placement asked for
    int m_WindowCount = 0;
    StatusPanelHook previousHook_;
};

// The main window of the program (created by start-up).
extern frmMain* gMainForm;

} // namespace tessaro
