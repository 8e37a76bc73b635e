#include "shell/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <exception>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "io/AutoCAD.h"
#include "io/TransferFile.h"
#include "io/TsrFile.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/Messages.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"
#include "settings/ItemCatalogue.h"
#include "shell/Placement.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Guard.h"
#include "shell/ui/WindowFrame.h"
#include "shell/ui/Help.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/ShellDialogs.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmSplash.h"

namespace tessaro {

frmMain* gMainForm = nullptr;

namespace {

const char* CommandName(MainCommand c) {
    for (const auto& r : MainMenuRows())
        if (r.command == c) return r.name;
    for (const auto& b : MainToolButtons())
        if (b.command == c) return b.key;
    return "Command";
}

// The box of messages 76, 101 and 114: exclamation, OK, the window title.
void ShowCommandMessage(int number) { MsgBox(MessageText(number), MsgButtons::OK, MsgIcon::Exclamation, gAppTitle); }

QSettings OpenStore() { return QSettings(QString(kApplicationTitle), QString(kApplicationTitle)); }

} // namespace

frmMain::frmMain() {
    setObjectName("frmMain");
    setWindowIcon(QIcon(":/splash/icon.svg"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("mdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub) return;
        if (auto* w = ItemWindowOf(sub->widget())) {
            try {
                w->Activated();
            } catch (...) {
            }
        }
    });
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    previousHook_ = SetStatusPanelHook([this](int panel, const std::string& text) {
        if (panel >= 1 && panel <= 3 && panels_[panel - 1]) panels_[panel - 1]->setText(QString::fromStdString(text));
    });
}

frmMain::~frmMain() {
    SetStatusPanelHook(std::move(previousHook_));
    if (gMainForm == this) gMainForm = nullptr;
}

void frmMain::BuildMenus() {
    for (const auto& row : MainMenuRows()) {
        if (row.IsMenu()) {
            QMenu* menu = menuBar()->addMenu(QString::fromUtf8(row.caption));
            menu->setObjectName(row.name);
            menu->menuAction()->setObjectName(row.name);
            menus_[row.name] = menu;
            actions_[row.name] = menu->menuAction();
            continue;
        }
        QMenu* menu = menus_.at(row.parent);
        QAction* a = row.IsSeparator() ? menu->addSeparator() : menu->addAction(QString::fromUtf8(row.caption));
        a->setObjectName(row.name);
        if (row.shortcut[0]) a->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        a->setCheckable(row.checkable);
        a->setChecked(row.checked);
        a->setVisible(row.visible);
        a->setEnabled(row.enabled);
        actions_[row.name] = a;
        if (row.command == MainCommand::None) continue;
        const MainCommand command = row.command;
        connect(a, &QAction::triggered, this, [this, a, command] {
            // The command itself inverts a check mark (and may decline to): undo Qt's.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            RunCommand(command);
        });
    }
    QMenu* window = menus_.at("mnuWindow");
    windowListSeparator_ = window->addSeparator();
    windowListSeparator_->setVisible(false);
    connect(window, &QMenu::aboutToShow, this, &frmMain::FillWindowList);
}

void frmMain::BuildToolbar() {
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setObjectName("tbToolBar");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(20, 20));
    for (const auto& b : MainToolButtons()) {
        if (b.IsSeparator()) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(QIcon(QString(":/toolbar/%1.svg").arg(b.icon)), QString());
        a->setObjectName(QString("tb") + b.key);
        a->setToolTip(QString::fromUtf8(b.toolTip));
        a->setData(QString::fromUtf8(b.key));
        buttons_[b.key] = a;
        const std::string key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
    // The pattern cannot be moved: its button stays hidden (the command does nothing).
    buttons_.at("MovePattern")->setVisible(false);
}

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QString("sbStatusBarPanel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    panels_[0]->setText("Status");
    bar->addWidget(panels_[0], 1);
    bar->addPermanentWidget(panels_[1]);
    bar->addPermanentWidget(panels_[2]);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        panels_[1]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        panels_[2]->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
}

QAction* frmMain::MenuAction(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* frmMain::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* frmMain::ToolButton(const std::string& key) const {
    auto it = buttons_.find(key);
    return it == buttons_.end() ? nullptr : it->second;
}

QLabel* frmMain::StatusPanel(int panel) const { return panel >= 1 && panel <= 3 ? panels_[panel - 1] : nullptr; }

// ---- load, first activation, close ----

void frmMain::LoadSplash() { splash_ = std::make_unique<frmSplash>(); }

void frmMain::Load() {
    setWindowTitle(QString::fromStdString(gAppTitle));
    RestorePlacement();
    DisableItemCommands();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (activatedOnce_) return;
    if (outerSize_.isValid()) KeepOuterSizeWhenShown(*this, outerSize_);
    QMetaObject::invokeMethod(this, &frmMain::FirstActivation, Qt::QueuedConnection);
}

void frmMain::FirstActivation() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    if (!splash_) return;
    ExecModal(*splash_);
    splash_.reset();
}

void frmMain::RestorePlacement() {
    QSettings store = OpenStore();
    store.beginGroup("Settings");
    auto read = [&store](const char* key) -> std::optional<std::string> {
        if (!store.contains(key)) return std::nullopt;
        return store.value(key).toString().toStdString();
    };
    std::vector<PlacementRect> screens;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->availableGeometry();
        screens.push_back({PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
                           PixelsToTwips(g.height())});
    }
    const PlacementRect r = ReadMainPlacement(read("MainLeft"), read("MainTop"), read("MainWidth"), read("MainHeight"),
                                          screens);
    // The stored width and height are the window's outer size.
    move(TwipsToPixels(r.left), TwipsToPixels(r.top));
    outerSize_ = QSize(TwipsToPixels(r.width), TwipsToPixels(r.height));
    ResizeOuter(*this, outerSize_);
}

void frmMain::StorePlacement() {
    if (isMinimized()) return;
    QSettings store = OpenStore();
    store.beginGroup("Settings");
    store.setValue("MainLeft", QString::fromStdString(PlacementText(PixelsToTwips(pos().x()))));
    store.setValue("MainTop", QString::fromStdString(PlacementText(PixelsToTwips(pos().y()))));
    const QSize outer = OuterSize(*this);
    store.setValue("MainWidth", QString::fromStdString(PlacementText(PixelsToTwips(outer.width()))));
    store.setValue("MainHeight", QString::fromStdString(PlacementText(PixelsToTwips(outer.height()))));
    store.sync();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Every item window is asked first; one cancel keeps all of them (and the program) open.
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        ItemWindowInterface* w = ItemWindowOf(sub->widget());
        bool agreed = true;
        try {
            agreed = !w || w->QueryClose();
        } catch (const std::exception& e) {
            MsgBox(std::string("Error in frmMain.QueryUnload\r\n") + e.what(), MsgButtons::OK, MsgIcon::Critical);
            agreed = false;
        } catch (...) {
            agreed = false;
        }
        if (!agreed) {
            event->ignore();
            return;
        }
    }
    for (QMdiSubWindow* sub : subs) delete sub;
    StorePlacement();
    event->accept();
}

// ---- item commands on and off ----

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // A closed item window is hidden first and deleted later.
    if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(watched))
        QMetaObject::invokeMethod(this, &frmMain::ItemWindowClosed, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ItemWindowClosed() {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (!sub->isHidden()) return;
    DisableItemCommands();
}

void frmMain::EnableItemCommands() {
    for (const auto& row : ItemCommandRows()) {
        if (!row.enabledByEnable) continue;
        actions_.at(row.menu)->setEnabled(true);
        for (const char* key : row.buttons) buttons_.at(key)->setEnabled(true);
    }
    if (gAcadVersion > 14) actions_.at("mnuSendToAcad")->setVisible(true);
}

void frmMain::DisableItemCommands() {
    for (const auto& row : ItemCommandRows()) {
        actions_.at(row.menu)->setEnabled(false);
        for (const char* key : row.buttons) buttons_.at(key)->setEnabled(false);
    }
}

bool frmMain::PrintFramesChecked() const { return actions_.at("mnuPrintFrames")->isChecked(); }

void frmMain::SetSelectFramesEnabled(bool enabled) { actions_.at("mnuSelectFrames")->setEnabled(enabled); }

void frmMain::PopupViewMenu(const QPoint& globalPos) { menus_.at("mnuView")->popup(globalPos); }

void frmMain::ShowStatusNote(const std::string& text) {
    statusBar()->showMessage(QString::fromStdString(text), 10000);
}

std::optional<std::string> frmMain::AskSaveParameterFile() {
    return AskFileName(this, {true, "SaveAs", gAppTitle + " Files (*.Tsr)|*.Tsr"});
}

ItemWindowInterface* frmMain::ActiveItemWindow() const {
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    return sub ? ItemWindowOf(sub->widget()) : nullptr;
}

// ---- dispatch ----

void frmMain::ToolbarClick(const std::string& key) {
    const MainCommand command = ToolbarCommand(key);
    // A toolbar command that fails is abandoned silently.
    if (command != MainCommand::None) Dispatch(command, false);
}

void frmMain::RunCommand(MainCommand command) {
    // The file commands end at their first failure without a message (a cancelled dialog
    // among them); any other menu command that fails is reported.
    const bool fileCommand = command == MainCommand::Open || command == MainCommand::Save ||
                             command == MainCommand::SaveAs || command == MainCommand::ExportDXF ||
                             command == MainCommand::ExportHPGL || command == MainCommand::SendToAcad;
    Dispatch(command, !fileCommand);
}

void frmMain::Dispatch(MainCommand command, bool reportFailure) {
    const auto failure = RunGuarded([&] { RunUnguarded(command); });
    if (failure && reportFailure) ReportFailure(std::string("frmMain.") + CommandName(command), *failure);
}

void frmMain::RunUnguarded(MainCommand command) {
    using C = MainCommand;
    ItemWindowInterface* w = ActiveItemWindow();
    // The commands that only disable the item commands when no item window is active.
    auto need = [&]() -> ItemWindowInterface* {
        if (!w) DisableItemCommands();
        return w;
    };
    switch (command) {
    case C::None: return;
    case C::New:
    case C::NewWindow: NewItem(false); return;
    case C::Open: OpenCommand(); return;
    case C::Close:
        if (!w) return ShowCommandMessage(101);
        w->CloseForm();
        return;
    case C::Save: SaveCommand(false); return;
    case C::SaveAs: SaveCommand(true); return;
    case C::ExportDXF: ExportCommand(1); return;
    case C::ExportHPGL: ExportCommand(2); return;
    case C::SendToAcad: ExportCommand(3); return;
    case C::PageSetup:
        if (need()) w->PrinterSetup();
        return;
    case C::PrintFrames: {
        if (!need()) return;
        QAction* check = actions_.at("mnuPrintFrames");
        check->setChecked(!check->isChecked());
        buttons_.at("SelectPrintFrames")->setEnabled(check->isChecked());
        w->SetupPrintFrames();
        return;
    }
    case C::SelectFrames:
        if (need()) w->SelectPrintFrames();
        return;
    case C::Print:
        if (!w) return ShowCommandMessage(114);
        w->PrintDrawing();
        return;
    case C::Exit: close(); return;
    case C::ViewToolbar: {
        QAction* a = actions_.at("mnuViewToolbar");
        a->setChecked(!a->isChecked());
        toolbar_->setVisible(a->isChecked());
        return;
    }
    case C::ViewStatusBar: {
        QAction* a = actions_.at("mnuViewStatusBar");
        a->setChecked(!a->isChecked());
        statusBar()->setVisible(a->isChecked());
        return;
    }
    case C::Redraw:
        if (need()) w->Redraw();
        return;
    case C::Pan:
        if (need()) w->PanView();
        return;
    case C::ZoomWindow:
        if (need()) w->ZoomWindow();
        return;
    case C::ZoomIn:
        if (need()) w->ZoomX(1.0 / 0.9);
        return;
    case C::ZoomOut:
        if (need()) w->ZoomX(0.9);
        return;
    case C::ZoomExtents:
        if (need()) w->ZoomExtents();
        return;
    case C::ZoomPrevious:
        if (need()) w->ZoomPrevious();
        return;
    case C::Properties:
        if (need()) w->Settings();
        return;
    case C::GlobalOptions: ShowGlobalOptions(); return;
    case C::Measure:
        if (need()) w->MeasureDistance();
        return;
    case C::AddDimension:
        if (need()) w->AddDimension(static_cast<std::int16_t>(1));
        return;
    case C::RemoveDimension:
        if (need()) w->RemoveDimension();
        return;
    case C::RemoveAllDimensions:
        if (need()) w->RemoveAllDimensions();
        return;
    case C::DimensionOptions:
        if (!w) return ShowCommandMessage(76);
        w->DimensionOptionsDialog();
        return;
    case C::MovePattern:
        if (need()) w->MovePattern();
        return;
    case C::RotatePattern:
        if (need()) w->RotatePattern();
        return;
    case C::PlaceLabel:
        if (need()) w->PlaceLabel();
        return;
    case C::Cascade: Cascade(); return;
    case C::TileHorizontal: Tile(true); return;
    case C::TileVertical: Tile(false); return;
    case C::ArrangeIcons: ArrangeIcons(); return;
    case C::HelpContents: HelpContentsCommand(w ? w->HelpContextId() : 0); return;
    case C::HelpSearch: ShowHelpSearch(); return;
    case C::Disclaimer: {
        frmDisclaimer dialog(this);
        ExecModal(dialog);
        return;
    }
    case C::About: {
        frmAbout dialog(this);
        ExecModal(dialog);
        return;
    }
    }
}

// ---- the commands with more to them ----

void frmMain::SaveCommand(bool saveAs) {
    ItemWindowInterface* w = ActiveItemWindow();
    if (!w) return ShowCommandMessage(101);
    const std::string caption = w->Caption();
    if (!saveAs && caption.compare(0, 11, "Development") != 0) {
        w->SaveFile(caption);
        return;
    }
    const auto path = AskSaveParameterFile();
    if (!path) return;
    if (saveAs) w->SetCaption(*path);
    w->SaveFile(*path);
}

void frmMain::OpenCommand() {
    FileDialogRequest request{false, "Open", "All Files (*.Tsr)|*.Tsr"};
    // A new user finds the sample files there, among them the items the picture menu
    // does not offer.
    request.firstFolder = SamplesFolder();
    const auto path = AskFileName(this, request);
    if (!path) return;
    CTsrFile file;
    file.FileName = *path;
    file.OpenInFile();
    file.ReadHeader();
    // A foreign file (reported by the header reading) or a header cut short: nothing opens.
    if (file.Product != gAppTitle || !file.HeaderValid()) {
        file.CloseFile();
        return;
    }
    m_ItemName = file.Category;
    file.CloseFile();
    ItemWindowInterface* w = NewItem(true);
    if (!w) return;
    // A file that could not be read leaves the window as a new one ("Development n").
    if (w->LoadFile(*path)) w->SetCaption(*path);
    // The load shows the file's type in the window: the focus goes to its first box.
    w->TakeOpeningFocus();
}

void frmMain::ExportCommand(int exportType) {
    ItemWindowInterface* w = ActiveItemWindow();
    if (!w) return ShowCommandMessage(76);
    if (exportType == 1) {
        const auto path = AskFileName(this, {true, "Export DXF", "Drawing eXchange File (*.DXF)|*.DXF", "dxf"});
        if (!path) return;
        if (IsFileAlreadyOpen(*path)) {
            MsgBox(MessageText(108));
            return;
        }
        w->Export(*path, 1);
        return;
    }
    if (exportType == 3 && !ConnectAcad()) return;
    // The transfer and plot files live in the export folder set at start-up.
    gTransferFile = TransferFolderFile(kTransferFileName);
    if (exportType == 3) {
        w->Export(gTransferFile, 3);
        return;
    }
    const std::string plotFile = PlotFilePath();
    if (IsFileAlreadyOpen(plotFile)) {
        MsgBox(MessageText(108));
        return;
    }
    w->Export(plotFile, 2);
}

bool frmMain::IsFileAlreadyOpen(const std::string& fileName) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;  // no such file or folder: not held by anyone
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // closing also releases a lock taken here
    return held;
#else
    QFile f(QString::fromStdString(fileName));
    if (!f.exists()) return false;
    return !f.open(QIODevice::ReadOnly);
#endif
}

void frmMain::ShowGlobalOptions() {
    ShowOptionsDialog(this);
    if (ItemWindowInterface* w = ActiveItemWindow()) w->UpdateOptions();
}

// ---- arranging the item windows ----

namespace {

// A subwindow (neither maximised nor minimised) is never made smaller than the item
// window inside it allows, title bar and frame included.
void KeepSmallestSize(QMdiSubWindow& sub) {
    // The hint counts the title bar only while the window has one.
    if (sub.isMaximized() || sub.isMinimized()) return;
    sub.setMinimumSize(sub.minimumSizeHint());
}

// The windows an arrangement moves: every open child that is not an icon, restored from
// maximised, each no smaller than its window allows. order: the area's list order.
QList<QMdiSubWindow*> WindowsToArrange(QMdiArea& area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> subs;
    for (QMdiSubWindow* s : area.subWindowList(order))
        if (!s->isHidden() && !s->isMinimized()) subs.append(s);
    for (QMdiSubWindow* s : subs) {
        s->showNormal();
        KeepSmallestSize(*s);
    }
    return subs;
}

// The smallest size every one of the windows can take.
QSize LargestMinimum(const QList<QMdiSubWindow*>& subs) {
    QSize smallest(0, 0);
    for (const QMdiSubWindow* s : subs) smallest = smallest.expandedTo(s->minimumSize());
    return smallest;
}

// How far a cascade steps each window past the one behind it: a title bar's height.
int TitleStep(QMdiSubWindow& sub) {
    QStyleOptionTitleBar option;
    option.initFrom(&sub);
    return std::max(8, sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &sub));
}

// The number of lines a tile of n windows, each at least smallest long along the lines,
// takes in an area length long: as many windows follow one another in a line as fit whole
// along it; where not even two fit, all stand in one line.
int TileLines(int length, int smallest, int n) {
    const int fit = length / std::max(1, smallest);
    const int perLine = fit >= 2 ? std::min(fit, n) : n;
    return (n + perLine - 1) / perLine;
}

// Share i of n parts of length: the parts differ by a pixel at most and fill the length.
std::pair<int, int> Share(int length, int i, int n) { return {i * length / n, (i + 1) * length / n - i * length / n}; }

// Where tile i of n, own long, starts along an area of length: at its share when it fits
// there. Tiles longer than their shares spread evenly, the first at the start and the
// last ending with the area, overlapping but with their title bars apart; in an area
// shorter than one tile each stays at its share (the area scrolls).
int TileStart(int length, int i, int n, int own) {
    const int start = Share(length, i, n).first;
    const int room = length - own;
    if (own <= Share(length, i, n).second || room < 0 || n < 2) return start;
    return i * room / (n - 1);
}

} // namespace

QSize frmMain::WorkArea() const { return mdi_->contentsRect().size(); }

QSize frmMain::LargestWorkArea() const {
    const QSize work = WorkArea();
    const QScreen* on = screen();
    if (!on || SizedByState(*this)) return work;
    return work.expandedTo(work + on->availableGeometry().size() - OuterSize(*this));
}

void frmMain::MakeRoom(const QSize& needed) {
    const QSize missing = (needed - WorkArea()).expandedTo(QSize(0, 0));
    const QScreen* on = screen();
    if (missing == QSize(0, 0) || !on || SizedByState(*this)) return;
    const QRect room = on->availableGeometry();
    const QSize outer = OuterSize(*this);
    const QSize grown = outer.expandedTo((outer + missing).boundedTo(room.size()));
    // The grown frame lies on the screen; one larger than the screen starts at its top left.
    auto onto = [](int at, int length, int start, int size) {
        return std::max(start, std::min(at, start + size - length));
    };
    const QPoint corner = frameGeometry().topLeft();
    move(onto(corner.x(), grown.width(), room.x(), room.width()),
         onto(corner.y(), grown.height(), room.y(), room.height()));
    ResizeOuter(*this, grown);
}

void frmMain::Cascade() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    // Bottom of the stack first: the front window stays in front, last down the cascade.
    const QList<QMdiSubWindow*> subs = WindowsToArrange(*mdi_, QMdiArea::StackingOrder);
    if (!subs.isEmpty()) {
        const int step = TitleStep(*subs.front());
        const int n = static_cast<int>(subs.size());
        const QSize smallest = LargestMinimum(subs);
        // Room for a window at the smallest size every one of them may be, with the title
        // bars of those behind it in sight.
        MakeRoom(smallest + QSize((n - 1) * step, (n - 1) * step));
        // The whole work area: scroll bars shown while the windows ran out of it go once
        // they lie inside it.
        const QRect area(QPoint(0, 0), WorkArea());
        // Each window as large as leaves the title bars of those behind it in sight, but no
        // smaller than any of them may be. Where that leaves less than a title bar's height
        // for each step, the steps share the room there is: the front window still ends
        // inside the area, the title bars still apart.
        const QSize size = QSize(area.width() - (n - 1) * step, area.height() - (n - 1) * step).expandedTo(smallest);
        const int room = std::min(area.width() - size.width(), area.height() - size.height());
        const int offset = n < 2 ? 0 : std::clamp(room / (n - 1), 0, step);
        for (int i = 0; i < n; ++i) subs[i]->setGeometry(QRect(QPoint(i * offset, i * offset), size));
    }
    Arranged(active);
}

void frmMain::Tile(bool horizontal) {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    const QList<QMdiSubWindow*> subs = WindowsToArrange(*mdi_, QMdiArea::CreationOrder);
    if (!subs.isEmpty()) {
        const int n = static_cast<int>(subs.size());
        // Tile Horizontal puts the windows one above the other, Tile Vertical side by side:
        // "along" is that way, "across" the other. The lines of windows (columns, or rows)
        // stand side by side across the area.
        auto along = [horizontal](const QSize& s) { return horizontal ? s.height() : s.width(); };
        auto across = [horizontal](const QSize& s) { return horizontal ? s.width() : s.height(); };
        const QSize smallest = LargestMinimum(subs);
        // Room for every window whole beside the others, in as few lines as the screen
        // allows; where it allows less, the windows overlap.
        const int fewest = TileLines(along(LargestWorkArea()), along(smallest), n);
        const int longest = (n + fewest - 1) / fewest;
        MakeRoom(horizontal ? QSize(fewest * smallest.width(), longest * smallest.height())
                            : QSize(longest * smallest.width(), fewest * smallest.height()));
        const QRect area(QPoint(0, 0), WorkArea());
        const int lines = TileLines(along(area.size()), along(smallest), n);
        int i = 0;
        for (int line = 0; line < lines; ++line) {
            // The lines as even as the windows allow, the last ones a window longer.
            const int count = n / lines + (line >= lines - n % lines ? 1 : 0);
            for (int k = 0; k < count; ++k, ++i) {
                QMdiSubWindow* s = subs[i];
                // A share smaller than the window may be: the window keeps its size.
                const int length = std::max(Share(along(area.size()), k, count).second, along(s->minimumSize()));
                const int width = std::max(Share(across(area.size()), line, lines).second, across(s->minimumSize()));
                const int start = TileStart(along(area.size()), k, count, length);
                const int side = TileStart(across(area.size()), line, lines, width);
                s->setGeometry(horizontal ? QRect(side, start, width, length) : QRect(start, side, length, width));
            }
        }
    }
    Arranged(active);
}

void frmMain::ArrangeIcons() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    // The icons of the minimised windows side by side along the bottom, from the left,
    // in rows upwards when one row is full.
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* s : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (s->isHidden() || !s->isMinimized()) continue;
        const QSize icon = s->size();
        if (x > 0 && x + icon.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        s->move(x, std::max(0, bottom - icon.height()));
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
    Arranged(active);
}

void frmMain::Arranged(QMdiSubWindow* active) {
    if (active && !active->isHidden()) mdi_->setActiveSubWindow(active);
    // Every window lays itself out and fits its drawing, the active one last.
    QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (subs.removeOne(active)) subs.append(active);
    for (QMdiSubWindow* s : subs)
        if (ItemWindowInterface* w = ItemWindowOf(s->widget())) w->Arranged();
}

void frmMain::FillWindowList() {
    QMenu* menu = menus_.at("mnuWindow");
    const QList<QAction*> all = menu->actions();
    const qsizetype start = all.indexOf(windowListSeparator_);
    for (qsizetype i = start + 1; i < all.size(); ++i) {
        menu->removeAction(all[i]);
        delete all[i];
    }
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    windowListSeparator_->setVisible(!subs.isEmpty());
    int number = 0;
    for (QMdiSubWindow* sub : subs) {
        QAction* a = menu->addAction(QString("&%1 %2").arg(++number).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdi_->currentSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) mdi_->setActiveSubWindow(target);
        });
    }
}

// ---- item windows ----

ItemWindowInterface* frmMain::NewItem(bool fromFile) {
    if (!fromFile) {
        frmCategoryMenu menu(this);
        ExecModal(menu);
        m_ItemName = menu.ItemName();
    }
    ++m_WindowCount;
    const auto entry = FindCatalogueItem(m_ItemName);
    if (!entry) return nullptr;
    const ItemWindowFactory factory = FindItemWindowFactory(entry->window);
    if (!factory) {
        // A catalogue item whose window this version lacks: say so rather than do nothing.
        if (fromFile)
            MsgBox("\"" + m_ItemName + "\" items cannot be opened in this version of the program.", MsgButtons::OK,
                   MsgIcon::Exclamation, gAppTitle);
        return nullptr;
    }
    QWidget* window = factory();
    if (!window) return nullptr;
    ShowItemForm(window, m_ItemName, m_WindowCount);
    return ItemWindowOf(window);
}

void frmMain::ShowItemForm(QWidget* window, const std::string& itemName, int number) {
    ItemWindowInterface* w = ItemWindowOf(window);
    if (!w) {
        delete window;
        throw std::runtime_error("the window of \"" + itemName + "\" is not an item window");
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Once the last item window has closed, the item commands go off with it.
    sub->installEventFilter(this);
    connect(sub, &QObject::destroyed, this,
            [this] { QMetaObject::invokeMethod(this, &frmMain::ItemWindowClosed, Qt::QueuedConnection); });
    sub->setWindowIcon(windowIcon());
    w->SetCaption("Development " + std::to_string(number));
    w->SetCategory(itemName);
    sub->show();
    KeepSmallestSize(*sub);
    // The work area holds the new window whole, as it is shown.
    MakeRoom(sub->minimumSize().expandedTo(sub->minimumSizeHint()));
    // The new window comes to the front with the focus, whatever the others are (an
    // item window without a box the focus would go to must not leave the focus, and
    // with it the front, to the window that had it).
    mdi_->setActiveSubWindow(sub);
    sub->raise();
    w->TakeOpeningFocus();
    if (!sub->isAncestorOf(focusWidget())) sub->setFocus(Qt::OtherFocusReason);
}

} // namespace tessaro
