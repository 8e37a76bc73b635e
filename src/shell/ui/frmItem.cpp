// The item-window template: controls, load and layout, the redraw path, type and page
// buttons, entry boxes, save, load, export and the close prompt.

#include "shell/ui/frmItem.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "display/ViewCommands.h"
#include "display/ui/GraphicsBox.h"
#include "display/ui/RubberBand.h"
#include "io/Export.h"
#include "io/PrintDialog.h"
#include "io/SaveLoad.h"
#include "io/ui/frmDXFOptions.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Guard.h"
#include "shell/ui/frmMain.h"

namespace tessaro {

namespace {

// Layout of the control column (twips).
constexpr double kPanelLeft = 120;
constexpr double kPanelTop = 165;
// The diagram panels are squares of this side, and the frames below them take the same width.
constexpr double kPanelSize = 2750;
constexpr double kBoxHeight = 285;
// View buttons are 450 twips at a 500-twip pitch, which leaves 50 twips between neighbours.
constexpr double kViewButton = 450;
constexpr double kPictureButton = 450;
constexpr double kPageButtonWidth = 615;   // "More" and "Back"
constexpr double kPageButtonHeight = 315;

// Window states as the global options record them.
constexpr std::int16_t kStateNormal = 0;
// gOptions.WindowState holds one of these three values; -1 there (see ArrangeItemWindow) asks for
// a maximised window.
constexpr std::int16_t kStateMinimised = 1;
constexpr std::int16_t kStateMaximised = 2;

// Red marks an entry edited since the last full read; ResetParameterColours turns all entries
// black after a successful one.
const QColor kEditedText(255, 0, 0);
const QColor kCheckedText(0, 0, 0);

void SetTextColour(QLineEdit& box, const QColor& colour) {
    QPalette p = box.palette();
    p.setColor(QPalette::Text, colour);
    box.setPalette(p);
}

// A panel showing an SVG picture scaled to its size.
QPixmap PanelPicture(const std::string& resource, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    // An empty resource name or an SVG that fails to load gives a blank white panel of the full
    // size, so the window is still built.
    if (resource.empty()) return pixmap;
    QSvgRenderer renderer(QString::fromStdString(resource));
    if (!renderer.isValid()) return pixmap;
    QPainter painter(&pixmap);
    // Rendering without a target rectangle scales the picture to the whole pixmap.
    renderer.render(&painter);
    return pixmap;
}

QLabel* MakePanel(QWidget* parent, const std::string& picture) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Box);
    // Panels are built hidden at the full panel size; InitItemWindow places them and shows the one
    // of the current type.
    const QRect r = TwipsRect(0, 0, kPanelSize, kPanelSize);
    panel->setPixmap(PanelPicture(picture, r.size()));
    panel->hide();
    return panel;
}

QToolButton* PictureButton(QWidget* parent, const QString& text, const QIcon& icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    // A null icon falls back to the text, which is how the view arrows, built with an empty icon,
    // show as characters.
    if (icon.isNull()) b->setText(text);
    else b->setIcon(icon);
    b->setToolTip(tip);
    return b;
}

// Inside an MDI area the window's parent is its QMdiSubWindow; elsewhere this gives null, and
// callers then use the window itself.
QMdiSubWindow* SubWindowOf(const QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

} // namespace

// ---- the display as the parameter file sees it -----------------------------------------------

class frmItem::DisplayAccess : public DisplayFileAccess {
public:
    // window_ is a reference to the window that owns this object through m_DisplayAccess. Every
    // call reads m_Display, so it is usable only after Load has created the display.
    explicit DisplayAccess(frmItem& window) : window_(window) {}

    // The point members are shared pointers, so the state returned shares its points with the
    // display.
    DisplayFileState FileState() const override {
        const CObjectDisplay& d = *window_.m_Display;
        DisplayFileState s;
        s.RotationAngle = d.RotationAngle;
        s.RotationPoint = d.RotationPoint;
        s.MovePoint1 = d.MovePoint1;
        s.MovePoint2 = d.MovePoint2;
        s.CoordGridRequested = d.CoordGridRequested;
        s.CoordTableRequested = d.CoordTableRequested;
        s.DiagonalsRequested = d.DiagonalsRequested;
        s.FrameRequested = d.FrameRequested;
        s.TrueLengthsRequested = d.TrueLengthsRequested;
        s.LabelPoint = d.LabelPoint;
        return s;
    }
    // After this the display holds the file's points and flags, and the next redraw uses them.
    void SetFileState(const DisplayFileState& s) override {
        CObjectDisplay& d = *window_.m_Display;
        d.RotationAngle = s.RotationAngle;
        d.RotationPoint = s.RotationPoint;
        d.MovePoint1 = s.MovePoint1;
        d.MovePoint2 = s.MovePoint2;
        d.CoordGridRequested = s.CoordGridRequested;
        d.CoordTableRequested = s.CoordTableRequested;
        d.DiagonalsRequested = s.DiagonalsRequested;
        d.FrameRequested = s.FrameRequested;
        d.TrueLengthsRequested = s.TrueLengthsRequested;
        d.LabelPoint = s.LabelPoint;
    }
    // The window's own list: what the user sees and what the next redraw hands over.
    DimensionsPtr DisplayDimensions() const override { return window_.m_DimensionList; }

private:
    frmItem& window_;
};

// ---- construction -------------------------------------------------------------------------------

frmItem::frmItem(const ItemWindowSpec& spec, QWidget* parent)
    : QWidget(parent), m_DisplayAccess(std::make_unique<DisplayAccess>(*this)) {
    // Closing does not delete the window. Construction builds only the controls; the display,
    // lists and parameter file are created in Load at the first show.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls(spec);
}

frmItem::~frmItem() = default;

void frmItem::BuildControls(const ItemWindowSpec& spec) {
    // Later steps index type 0, so a spec with no types is refused before any control is made.
    if (spec.types.empty()) throw std::logic_error("an item window needs at least one dimensioning type");

    fraControls1 = new QGroupBox(this);

    const size_t types = spec.types.size();
    // The four per-type vectors are parallel, with index i standing for type i. pboxMore, btnMore
    // and btnBack stay null for a type that has no More page.
    Picture1.assign(types, nullptr);
    pboxMore.assign(types, nullptr);
    btnMore.assign(types, nullptr);
    btnBack.assign(types, nullptr);
    for (size_t i = 0; i < types; ++i) {
        const ItemTypeSpec& t = spec.types[i];
        Picture1[i] = MakePanel(fraControls1, t.diagram);
        if (!t.hasMore) continue;
        pboxMore[i] = MakePanel(fraControls1, t.moreDiagram);
        // More sits on the type's first panel and Back on its More panel, so each button is seen
        // only with its own page.
        btnMore[i] = new QPushButton("More", Picture1[i]);
        btnBack[i] = new QPushButton("Back", pboxMore[i]);
        PlaceInTwips(*btnMore[i], t.moreLeft, t.moreTop, kPageButtonWidth, kPageButtonHeight);
        PlaceInTwips(*btnBack[i], t.backLeft, t.backTop, kPageButtonWidth, kPageButtonHeight);
        const int index = static_cast<int>(i);
        connect(btnMore[i], &QPushButton::clicked, this,
                [this, index] { Guarded("btnMore_Click", [&] { btnMore_Click(index); }); });
        connect(btnBack[i], &QPushButton::clicked, this,
                [this, index] { Guarded("btnBack_Click", [&] { btnBack_Click(index); }); });
    }

    // Maps a control's (type, on More page) to its parent panel. It throws on a type out of range
    // or on a More page the type lacks, so a faulty spec stops the build rather than leaving a
    // control without a parent.
    auto pageOf = [&](std::int16_t type, bool more) -> QLabel* {
        if (type < 0 || static_cast<size_t>(type) >= types)
            throw std::logic_error("a control of an item window names a type it does not have");
        QLabel* page = more ? pboxMore[static_cast<size_t>(type)] : Picture1[static_cast<size_t>(type)];
        if (!page) throw std::logic_error("a control of an item window is on a \"More\" page the type lacks");
        return page;
    };

    for (size_t i = 0; i < spec.boxes.size(); ++i) {
        const ItemBoxSpec& b = spec.boxes[i];
        auto* box = new QLineEdit(pageOf(b.type, b.onMorePage));
        PlaceInTwips(*box, b.left, b.top, b.width, kBoxHeight);
        // A box takes its own text from boxTexts when its index is listed there; otherwise it
        // takes the shared boxText.
        const auto own = spec.boxTexts.find(static_cast<int>(i));
        box->setText(QString::fromStdString(own != spec.boxTexts.end() ? own->second : spec.boxText));
        // The property marks the widget as parameter box i. eventFilter reads it to select the
        // box's text when the box gets focus.
        box->setProperty("txtParameter", static_cast<int>(i));
        box->installEventFilter(this);
        const int index = static_cast<int>(i);
        connect(box, &QLineEdit::textChanged, this,
                [this, index] { Guarded("txtParameter_Change", [&] { txtParameter_Change(index); }); });
        // txtParameter keeps the spec's order, so box i here is parameter i for the file, the tab
        // order and ParameterBox.
        txtParameter.push_back(box);
    }

    for (const ItemLabelSpec& l : spec.labels) {
        auto* label = new QLabel(QString::fromStdString(l.caption), pageOf(l.type, l.onMorePage));
        PlaceInTwips(*label, l.left, l.top, l.width, kBoxHeight);
    }
    // tabOrder holds box indices; both InitItemWindow and TakeOpeningFocus build their order from
    // it.
    m_TabOrder = spec.tabOrder;
    m_PatternFrameCaption = spec.patternFrameCaption;

    // The pattern frame is made here so that option buttons can sit in it.
    fraControls2 = new QGroupBox(fraControls1);

    for (const ItemOptionSpec& o : spec.options) {
        QWidget* parent = o.inPatternFrame ? static_cast<QWidget*>(fraControls2) : pageOf(o.type, o.onMorePage);
        // A height of zero or less means the standard box height.
        const double height = o.height > 0 ? o.height : kBoxHeight;
        QRadioButton* button = AddOptionButton(o.array, o.caption, parent, TwipsRect(o.left, o.top, o.width, height));
        // Buttons in the pattern frame keep their spec place in twips, so that PlaceFrameContents
        // can move them down with the frame's caption.
        if (o.inPatternFrame) m_PatternFrameOptions.push_back({button, {o.left, o.top, o.width, height}});
    }

    // Under the diagram: the nine view points, redraw, settings and close.
    fraControls = new QGroupBox(fraControls1);
    // Button i stands in row i/3 and column i%3, at a 500-twip pitch from (200, 300): index 4, the
    // circle, lands at (700, 800).
    static const char* const kViewArrows[9] = {"\u2196", "\u2191", "\u2197", "\u2190", "\u25CB",
                                                "\u2192", "\u2199", "\u2193", "\u2198"};
    for (int i = 0; i < 9; ++i) {
        btnView[static_cast<size_t>(i)] = PictureButton(fraControls, kViewArrows[i], QIcon(), "View Model");
        PlaceInTwips(*btnView[static_cast<size_t>(i)], 200 + (i % 3) * 500, 300 + (i / 3) * 500, kViewButton,
                     kViewButton);
    }
    btnRedraw = PictureButton(fraControls, "Redraw", QIcon(":/toolbar/redraw.svg"), "Redraw");
    btnSettings = PictureButton(fraControls, "Settings", QIcon(":/toolbar/properties.svg"),
                                "Pattern settings for this item");
    btnClose = PictureButton(fraControls, "Close", style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                             "Close this pattern");
    PlaceInTwips(*btnRedraw, 2000, 300, kPictureButton, kPictureButton);
    PlaceInTwips(*btnSettings, 2000, 800, kPictureButton, kPictureButton);
    PlaceInTwips(*btnClose, 2000, 1300, kPictureButton, kPictureButton);

    // "Create or update pattern": the pattern view and the text size.
    btnView[9] = PictureButton(fraControls2, "Pattern", QIcon(":/toolbar/print_frames.svg"), "View Pattern");
    lblTextSize = new QLabel(fraControls2);
    txtTextSize = new QLineEdit(fraControls2);
    PlaceInTwips(*txtTextSize, 840, 200, 600, kBoxHeight);

    lblDtype = new QLabel(fraControls1);
    PlaceInTwips(*lblDtype, kPanelLeft, 6050, 1400, kBoxHeight);
    // btnPoint[0] steps to the next type and stands on the right; btnPoint[1] steps back and
    // stands on the left.
    btnPoint[0] = PictureButton(fraControls1, ">", style()->standardIcon(QStyle::SP_ArrowRight), "Next item");
    btnPoint[1] = PictureButton(fraControls1, "<", style()->standardIcon(QStyle::SP_ArrowLeft), "Previous Item");
    PlaceInTwips(*btnPoint[1], 1800, 5950, kPictureButton, kPictureButton);
    PlaceInTwips(*btnPoint[0], 2350, 5950, kPictureButton, kPictureButton);

    // Every handler of a control runs guarded: a failure ends the handler with a message
    // and the window (and the program) go on.
    for (int i = 0; i < 10; ++i)
        connect(btnView[static_cast<size_t>(i)], &QToolButton::clicked, this,
                [this, i] { Guarded("btnView_Click", [&] { btnView_Click(i); }); });
    for (int i = 0; i < 2; ++i)
        connect(btnPoint[static_cast<size_t>(i)], &QToolButton::clicked, this,
                [this, i] { Guarded("btnPoint_Click", [&] { btnPoint_Click(i); }); });
    connect(btnRedraw, &QToolButton::clicked, this, [this] { Guarded("btnRedraw_Click", [&] { btnRedraw_Click(); }); });
    connect(btnSettings, &QToolButton::clicked, this,
            [this] { Guarded("btnSettings_Click", [&] { btnSettings_Click(); }); });
    connect(btnClose, &QToolButton::clicked, this, [this] { Guarded("btnClose_Click", [&] { btnClose_Click(); }); });
    connect(txtTextSize, &QLineEdit::textChanged, this,
            [this] { Guarded("txtTextSize_Change", [&] { txtTextSize_Change(); }); });

    // The graphics box, its rubber band and its mouse and keys.
    pboxGraphicWindow = new CGraphicsBox(this);
    // The box takes focus only on a click, so the tab key never lands on it; the event filter
    // catches its key releases.
    pboxGraphicWindow->setFocusPolicy(Qt::ClickFocus);
    pboxGraphicWindow->installEventFilter(this);
    m_BandOverlay = new RubberBandOverlay(pboxGraphicWindow);
    // The band device draws on the overlay above the box, using the box's own device. The prompt
    // and pointer are written to both devices (see SetGraphicPrompt and SetGraphicPointer).
    m_BandDevice = std::make_unique<RubberBandDevice>(pboxGraphicWindow->Device(), m_BandOverlay);
    connect(pboxGraphicWindow, &CGraphicsBox::MouseDown, this, [this](int b, int s, double x, double y) {
        Guarded("pboxGraphicWindow_MouseDown", [&] { pboxGraphicWindow_MouseDown(b, s, x, y); });
    });
    connect(pboxGraphicWindow, &CGraphicsBox::MouseMove, this, [this](int b, int s, double x, double y) {
        Guarded("pboxGraphicWindow_MouseMove", [&] { pboxGraphicWindow_MouseMove(b, s, x, y); });
    });
    connect(pboxGraphicWindow, &CGraphicsBox::MouseUp, this, [this](int b, int s, double x, double y) {
        Guarded("pboxGraphicWindow_MouseUp", [&] { pboxGraphicWindow_MouseUp(b, s, x, y); });
    });
    // At a new size the box shows the current drawing again.
    connect(pboxGraphicWindow, &CGraphicsBox::Resized, this, [this] { Quietly([this] { RedrawAtNewSize(); }); });
}

// There is one exclusive QButtonGroup per option array, created with the array's first button. A
// button's id in the group equals its index in Options[array], so ids run 0, 1, 2 in the order
// buttons are added.
QRadioButton* frmItem::AddOptionButton(OptionArray array, const std::string& caption, QWidget* parent,
                                      const QRect& place) {
    auto* button = new QRadioButton(QString::fromStdString(caption), parent);
    button->setGeometry(place);
    QButtonGroup*& group = m_OptionGroups[array];
    if (!group) {
        group = new QButtonGroup(this);
        group->setExclusive(true);
    }
    std::vector<QRadioButton*>& buttons = Options[array];
    const int index = static_cast<int>(buttons.size());
    group->addButton(button, index);
    buttons.push_back(button);
    // Before Load the fonts are not final, and Load fits every caption then; a button added after
    // Load is fitted at once.
    if (m_Loaded) FitWidthToCaption(*button);
    connect(button, &QRadioButton::toggled, this, [this, array, index](bool on) {
        // toggled fires for the button switched off as well; only the button switched on runs the
        // handler, which is named after its array.
        if (!on) return;
        const std::string procedure = std::string(OptionArrayName(array)) + "_Click";
        Guarded(procedure.c_str(), [&] { OptionClicked(array, index); });
    });
    return button;
}

// ---- load and layout ----------------------------------------------------------------------------

void frmItem::Load() {
    // The flag is set before any work, so Load runs at most once: a Load that fails part way is
    // not run again at a later show.
    if (m_Loaded) return;
    m_Loaded = true;
    m_Display = std::make_shared<CObjectDisplay>();
    m_DimensionList = NewDimensions();
    m_ParameterFile = std::make_unique<CTsrFile>();
    m_PatternSettings = std::make_shared<CPatternSettings>();
    m_ViewList = NewViewList();
    m_LabelList = NewLabels();
    // A pattern view needs the turn and move points set.
    ResetTurnAndMove();

    // InitDisplay runs first, so the settings it chooses are the ones kept as m_OpeningSettings,
    // which PatternSettingsLoaded brings back after a file load.
    InitDisplay();
    m_OpeningSettings = *m_PatternSettings;
    InitItemWindow();
    // The captions in the fonts the window has chosen (InitDisplay may set smaller ones).
    for (auto& [array, buttons] : Options)
        for (QRadioButton* b : buttons) FitWidthToCaption(*b);

    const auto& device = *pboxGraphicWindow->Device();
    // The device's draw mode and style are kept for the mouse modes to restore.
    m_Mouse.SavedDrawMode = device.DrawMode;
    m_Mouse.SavedDrawStyle = device.DrawStyle;
    // Print units come from the print dialog when it exists, otherwise from the global options.
    m_Display->PrintUnits = gPrintDialog ? gPrintDialog->PrintUnits : gOptions.PrintUnits;
}

void frmItem::ResetTurnAndMove() {
    m_Display->RotationAngle = 0;
    // The points are new objects, not the old ones zeroed, so any other holder of the old points
    // keeps their values.
    m_Display->RotationPoint = std::make_shared<C3DPoint>();
    m_Display->MovePoint1 = std::make_shared<C3DPoint>();
    m_Display->MovePoint2 = std::make_shared<C3DPoint>();
}

// Sets up a multi-piece item: type 0, diagonals available, the join angle locked, the lap switch
// given, Multiple set (DisplayItem passes it to the display), and the turn and move points reset.
void frmItem::StartMultiPieceDisplay(std::int16_t lapEnable) {
    Dtype() = 0;
    DiagonalsAvailable = true;
    m_PatternSettings->JoinAngleDisable = true;
    m_PatternSettings->LapEnable = lapEnable;
    Multiple = true;
    ResetTurnAndMove();
}

void frmItem::InitItemWindow() {
    setWindowIcon(MainWindowIcon());
    setMinimumSize(TwipsToPixels(kMinimumWidth), TwipsToPixels(kMinimumHeight));
    ArrangeItemWindow();
    // Inside the main window, the item window first takes the whole size of the MDI viewport.
    if (gMainForm) resize(gMainForm->MdiArea()->viewport()->size());

    // Every type panel goes to the same square and is hidden; a later step shows the one of the
    // current type.
    for (QLabel* p : Picture1) {
        PlaceInTwips(*p, kPanelLeft, kPanelTop, kPanelSize, kPanelSize);
        p->hide();
    }
    for (QLabel* p : pboxMore)
        if (p) {
            PlaceInTwips(*p, kPanelLeft, kPanelTop, kPanelSize, kPanelSize);
            p->hide();
        }

    // From here on a step that fails is skipped and the next one runs.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    step([this] {
        // The tab key moves only through the dimension boxes, in index order.
        for (QWidget* w : findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus)
                w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
        for (QLineEdit* box : txtParameter) box->setFocusPolicy(Qt::StrongFocus);
        std::vector<QLineEdit*> order;
        // at() throws when the tab order names a box that does not exist; this step then ends
        // before any order is set.
        for (int i : m_TabOrder) order.push_back(txtParameter.at(static_cast<size_t>(i)));
        // Without a tab order in the spec, the boxes follow their index order.
        if (order.empty()) order = txtParameter;
        // setTabOrder chains pairs: boxes a, b, c give a→b and then b→c.
        for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    });
    step([this] {
        // Types are counted from 1 for the user, so m_Dtype 0 shows "Type 1".
        lblDtype->setText(QString("Type %1").arg(m_Dtype + 1));
        Picture1.at(static_cast<size_t>(m_Dtype))->show();
    });
    step([this] {
        pboxGraphicWindow->Device()->BackColor = gOptions.DisplayBackColor;
        pboxGraphicWindow->Device()->Clear();
    });
    step([this] {
        // Messages 82 and 83 give the two frame captions; a pattern-frame caption in the spec
        // replaces message 83.
        fraControls->setTitle(QString::fromStdString(MessageText(82)));
        // The controls frame starts 50 twips below the panel, at 165 + 2750 + 50 = 2965, and is
        // 1850 high; the pattern frame starts another 50 twips down, at 4865.
        const double top = kPanelTop + kPanelSize + 50;
        PlaceInTwips(*fraControls, kPanelLeft, top, kPanelSize, 1850);
        fraControls2->setTitle(QString::fromStdString(m_PatternFrameCaption.empty() ? MessageText(83)
                                                                                  : m_PatternFrameCaption));
        PlaceInTwips(*fraControls2, kPanelLeft, top + 1850 + 50, kPanelSize, 1000);
        lblTextSize->setText("Text size: ");
        // This runs after the title is set, because the caption height it measures depends on the
        // title.
        PlaceFrameContents();
        const QSignalBlocker quiet(txtTextSize);  // the text the window opens with is no edit
        txtTextSize->setText(QString::fromStdString(UserNumberText(gOptions.DisplayTextSize)));
    });
    step([] {
        if (gMainForm) gMainForm->EnableItemCommands();
    });
    step([this] {
        // The settings are tied to this window and updated, and their status string goes to status
        // panel 1.
        m_PatternSettings->Form = this;
        m_PatternSettings->UpdateSettings();
        SetStatusPanelText(1, m_PatternSettings->StatusString());
    });
    step([this] {
        // Each arrow is enabled only where a step is possible: with three types, type 0 disables
        // Previous and type 2 disables Next.
        const int last = static_cast<int>(Picture1.size()) - 1;
        btnPoint[1]->setEnabled(m_Dtype != 0);
        btnPoint[0]->setEnabled(m_Dtype != last);
    });
}

void frmItem::ArrangeItemWindow() {
    // -1 in the options asks for a maximised window. It is recorded as maximised and applied now,
    // or at the first show if the MDI frame does not exist yet.
    if (gOptions.WindowState == -1) {
        gOptions.WindowState = kStateMaximised;
        m_MaximiseWanted = true;
        ApplyWindowState();
    } else {
        // Otherwise the options record the window's present state, read from its MDI frame when it
        // has one.
        const QWidget* frame = SubWindowOf(this);
        if (!frame) frame = this;
        gOptions.WindowState = frame->isMinimized()   ? kStateMinimised
                               : frame->isMaximized() ? kStateMaximised
                                                      : kStateNormal;
    }

    // A window smaller than the fixed column keeps its controls where they were.
    const double w = PixelsToTwips(width()) - 3300;
    const double h = PixelsToTwips(height()) - 150;
    if (w <= 0 || h <= 0) return;
    // The box starts at kColumnWidth and gets the window's width less 3300 twips: a window 9300
    // twips wide gives a box 6000 wide.
    PlaceInTwips(*pboxGraphicWindow, kColumnWidth, 100, w, h);
    auto& device = *pboxGraphicWindow->Device();
    device.MousePointer = MousePointers::Crosshair;
    device.SetFont("Arial", 9.75, false);
    m_BandDevice->MousePointer = MousePointers::Crosshair;
    pboxGraphicWindow->SyncPrompt();
    PlaceInTwips(*fraControls1, 0, -50, kColumnWidth, kColumnHeight);
}

void frmItem::PlaceFrameContents() {
    // The frame's caption takes the height the style gives it; what the frame holds stands
    // below the caption, 200 twips down counting from where the caption ends in a frame
    // whose caption is 200 twips high, and the frame grows by what the caption takes more.
    QStyleOptionGroupBox option;
    option.initFrom(fraControls2);
    option.text = fraControls2->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect contents =
        fraControls2->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, fraControls2);
    // A caption ending 260 twips down gives a shift of 60: the frame becomes 1060 high and its
    // contents start at 260. Any caption ending at 200 twips or less gives 0.
    const double shift = std::max(0.0, PixelsToTwips(contents.top()) - 200);
    const QRect frame = fraControls2->geometry();
    // The frame keeps its top-left corner; only its height changes.
    PlaceInTwips(*fraControls2, PixelsToTwips(frame.x()), PixelsToTwips(frame.y()), kPanelSize, 1000 + shift);
    // The pattern view button stands 100 twips in from the frame's right edge, at 2750 - 650 =
    // 2100.
    PlaceInTwips(*btnView[9], kPanelSize - (550 + 100), 200 + shift, 550, 550);
    PlaceTextSizeRow(200 + shift);
    // The option buttons declared in the frame move down with the rest of its contents.
    for (const auto& [button, place] : m_PatternFrameOptions)
        PlaceInTwips(*button, place[0], place[1] + shift, place[2], place[3]);
}

// Widgets of the column below the pattern frame move down by the same number of pixels, so nothing
// overlaps. Zero or negative growth does nothing, so the frame never shrinks here.
void frmItem::GrowPatternFrame(int pixels) {
    if (pixels <= 0) return;
    // The bottom is read before the resize, so only widgets below the old frame move.
    const int bottom = fraControls2->geometry().bottom();
    for (QWidget* w : fraControls1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != fraControls2 && w->y() > bottom) w->move(w->x(), w->y() + pixels);
    fraControls2->resize(fraControls2->width(), fraControls2->height() + pixels);
}

void frmItem::PlaceTextSizeRow(double boxTop) {
    // "Text size: " as wide as its text; the box after it, at 840 twips or further right.
    const double labelWidth = PixelsToTwips(lblTextSize->sizeHint().width());
    PlaceInTwips(*lblTextSize, 100, boxTop + 50, labelWidth, kBoxHeight);
    // A label 600 twips wide puts the box at max(840, 760) = 840; a label 800 wide puts it at 960.
    PlaceInTwips(*txtTextSize, std::max(840.0, 100 + labelWidth + 60), boxTop, 600, kBoxHeight);
}

int frmItem::BelowTextSizeRow() const {
    const QRect label = lblTextSize->geometry();
    const QRect box = txtTextSize->geometry();
    // Gives the pixel y just below the lower of the label and the box, plus one frame gap.
    return std::max(label.y() + label.height(), box.y() + box.height()) + TwipsToPixels(kPatternFrameGap);
}

void frmItem::ExtendPatternFrameTo(int bottom) {
    // Grows the frame until bottom plus one gap fits inside it. A frame already tall enough gives
    // a negative amount, which GrowPatternFrame ignores.
    GrowPatternFrame(bottom + TwipsToPixels(kPatternFrameGap) - fraControls2->height());
}

void frmItem::ApplyWindowState() {
    // The flag clears only when an MDI frame exists to maximise, so a window not yet in an MDI
    // area keeps the request until showEvent.
    if (!m_MaximiseWanted) return;
    if (QMdiSubWindow* sub = SubWindowOf(this)) {
        m_MaximiseWanted = false;
        sub->showMaximized();
    }
}

void frmItem::StepItemType(int direction) {
    // Any More page is hidden first, so after a step the type's first page is the one shown.
    for (QLabel* p : pboxMore)
        if (p) p->hide();
    const int last = static_cast<int>(Picture1.size()) - 1;
    // Direction 0 means next and any other value means previous. At either end nothing moves, but
    // the label and arrows are refreshed.
    const bool next = direction == 0;
    if ((next && m_Dtype < last) || (!next && m_Dtype > 0)) {
        QLabel* old = Picture1[static_cast<size_t>(m_Dtype)];
        old->hide();
        // The hidden panel is also disabled, so its boxes cannot be reached.
        old->setEnabled(false);
        m_Dtype = static_cast<std::int16_t>(m_Dtype + (next ? 1 : -1));
        QLabel* now = Picture1[static_cast<size_t>(m_Dtype)];
        now->show();
        now->setEnabled(true);
    }
    lblDtype->setText(QString("Type %1").arg(m_Dtype + 1));
    btnPoint[0]->setEnabled(m_Dtype != last);
    btnPoint[1]->setEnabled(m_Dtype != 0);
}

// ---- the redraw path ----------------------------------------------------------------------------

void frmItem::RefreshDrawing() {
    // Before Load, or with no view yet, there is nothing to draw.
    if (!m_ViewList || m_ViewList->Count() == 0) return;
    ReadAllParameters();
    // ReadAllParameters sets m_ModelValid; when any entry is invalid, nothing is drawn.
    if (!m_ModelValid) return;
    // The item object is created once and reused by later redraws.
    if (!m_Item) m_Item = NewItem();
    DisplayItem(*this, m_Item, *m_Display, m_PatternSettings, m_LabelList, m_DimensionList, m_ViewList, Multiple,
                PatternSelect);
    // Entries that pass their checks but give nothing that can be shown leave the view
    // clear: the user is told why. (A redraw at a new size says nothing: it was said.)
    ReportDrawingProblem(m_Display->Problem);
}

void frmItem::ReportDrawingProblem(DrawingProblem problem) {
    // A message number of zero means there is nothing to tell the user.
    const int message = DrawingProblemMessage(problem);
    if (!message) return;
    // Outside any OneProblemReport every problem is shown. Inside one, only the first is shown,
    // however many redraws the scope covers.
    if (m_ProblemScopes == 0 || !m_ProblemReported) MsgBox(MessageText(message), MsgButtons::OK, MsgIcon::Exclamation);
    m_ProblemReported = true;
}

OneProblemReport::OneProblemReport(frmItem& window) : window_(window) {
    // Scopes nest, and only the outermost resets the reported flag, so nested scopes share one
    // message; the destructor only counts down.
    if (window_.m_ProblemScopes++ == 0) window_.m_ProblemReported = false;
}

OneProblemReport::~OneProblemReport() { --window_.m_ProblemScopes; }

// After settings are loaded from a file, the window's own switches from m_OpeningSettings replace
// the file's. Each value its switch locks then goes back to the window's own: with LapEnable 0,
// the join type and all lap sizes are the opening ones, whatever the file held.
void frmItem::PatternSettingsLoaded() {
    if (!m_PatternSettings) return;
    CPatternSettings& s = *m_PatternSettings;
    const CPatternSettings& own = m_OpeningSettings;
    s.HalfPatternDisable = own.HalfPatternDisable;
    s.BranchMaterialEnable = own.BranchMaterialEnable;
    s.MaterialDisable = own.MaterialDisable;
    s.TemplateTypeEnabled = own.TemplateTypeEnabled;
    s.KerfEnabled = own.KerfEnabled;
    s.LapEnable = own.LapEnable;
    s.JoinAngleDisable = own.JoinAngleDisable;
    s.Form = this;
    // Switches that follow the variant (the seam of a ridge variant, for one).
    TypeChanged();

    if (s.HalfPatternDisable) s.HalfPattern = own.HalfPattern;
    if (s.JoinAngleDisable) s.JoinAngle = own.JoinAngle;
    if (s.LapEnable == 0) {
        s.JoinType = own.JoinType;
        s.LapSize0 = own.LapSize0;
        s.LapSize1 = own.LapSize1;
        s.LapSize2 = own.LapSize2;
    }
    if (!s.KerfEnabled) s.KerfSpacing = own.KerfSpacing;
    if (!s.TemplateTypeEnabled) s.TemplateType = own.TemplateType;
    if (s.MaterialDisable) {
        s.Thickness = own.Thickness;
        s.InOutMean = own.InOutMean;
        s.PositionString = own.PositionString;
    }
    if (!s.BranchMaterialEnable) {
        s.ThicknessA = own.ThicknessA;
        s.ThicknessB = own.ThicknessB;
    }
}

void frmItem::ReadAllParameters() {
    // Cleared first, so every early return leaves the model invalid; RefreshDrawing,
    // UpdateOptions, ZoomExtents, Export and the close prompt all test it.
    m_ModelValid = false;
    if (!ValidateAllParameters()) return;
    try {
        // Each read starts a fresh label list, with the two comment lines first.
        m_LabelList = NewLabels();
        AddLabelLine(m_Comment1);
        AddLabelLine(m_Comment2);
        // A false result leaves the model invalid, with no message from here.
        if (!ReadParameters()) return;
        if (!m_Item) m_Item = NewItem();
        m_ModelValid = true;
        // Only a full read turns the entries black again.
        ResetParameterColours();
    } catch (const std::exception&) {
        // The entries passed every check the reading made, but their values cannot be
        // worked out (an overflow, a division by zero): nothing is drawn, and the user is
        // told so as for an item that cannot be built of them.
        m_ModelValid = false;
        ReportDrawingProblem(DrawingProblem::NotBuilt);
    }
}

bool frmItem::ValidateAllParameters() {
    // Checking stops at the first box that fails, so later boxes are not checked; the text size
    // box is checked last.
    for (QLineEdit* box : txtParameter)
        if (!ValidateNumericEntry(*box)) return false;
    return ValidateNumericEntry(*txtTextSize);
}

void frmItem::ResetParameterColours() {
    for (QLineEdit* box : txtParameter) SetTextColour(*box, kCheckedText);
    SetTextColour(*txtTextSize, kCheckedText);
}

void frmItem::AddLabelLine(const std::string& text) { AddLabelText(text, m_LabelList); }

double frmItem::Value(int index) const {
    // Text that is not a number throws a "Type mismatch" error instead of giving a value.
    const auto v = ParseUserNumber(ParameterBox(index).text().toStdString());
    if (!v) throw TessaroError(ErrorKind::InvalidArgument, "Type mismatch");
    return *v;
}

// Boxes on the type's first panel and on its More page both count. The result is -1 when the type
// has no box; BoxCountOf counts the same way.
int frmItem::FirstBoxOf(std::int16_t type) const {
    for (size_t i = 0; i < txtParameter.size(); ++i) {
        const QWidget* page = txtParameter[i]->parentWidget();
        if (page == Picture1.at(static_cast<size_t>(type)) || page == pboxMore.at(static_cast<size_t>(type)))
            return static_cast<int>(i);
    }
    return -1;
}

int frmItem::BoxCountOf(std::int16_t type) const {
    int n = 0;
    for (QLineEdit* box : txtParameter) {
        const QWidget* page = box->parentWidget();
        if (page == Picture1.at(static_cast<size_t>(type)) || page == pboxMore.at(static_cast<size_t>(type))) ++n;
    }
    return n;
}

void DisplayItem(frmItem& window, const std::shared_ptr<CItem>& item, CObjectDisplay& display,
                 const std::shared_ptr<CPatternSettings>& patternSettings, const LabelsPtr& labelList,
                 const DimensionsPtr& dimensionList, const ViewListPtr& viewList, bool multiple,
                 std::int16_t patternSelect) {
    auto& box = *window.pboxGraphicWindow;
    auto device = box.Device();

    // The hourglass while the display draws; both pointers come back on every path.
    const std::int16_t windowPointer = window.MousePointer();
    const std::int16_t boxPointer = device->MousePointer;
    window.setMousePointer(kBusyMousePointer);
    window.setGraphicMousePointer(kBusyMousePointer);
    // The destructor puts both pointers back, so they return even when DisplayObject throws.
    struct Restore {
        frmItem& w;
        std::int16_t a, b;
        ~Restore() {
            w.setMousePointer(a);
            w.setGraphicMousePointer(b);
        }
    } restore{window, windowPointer, boxPointer};

    device->BackColor = gOptions.DisplayBackColor;

    // The settings hold the join angle in degrees; the item takes it in radians.
    item->JoinAngle = DegToRad(patternSettings->JoinAngle);
    item->segs = patternSettings->segs;
    item->HalfPattern = patternSettings->HalfPattern;
    item->JoinType = patternSettings->JoinType;
    item->LapSize0 = patternSettings->LapSize0;
    item->LapSize1 = patternSettings->LapSize1;
    item->LapSize2 = patternSettings->LapSize2;
    // PatternSelect is 1 plus the index of the chosen pattern option (see OptionClicked).
    item->Miscellaneous = patternSelect;

    const auto size = ParseUserNumber(window.txtTextSize->text().toStdString());
    // A text size that is not a number draws with size 0.
    display.TextSize = static_cast<float>(size.value_or(0));
    display.Decimals = gOptions.Decimals;
    display.PrintXCalibration = gOptions.PrintXCalibration;
    display.PrintYCalibration = gOptions.PrintYCalibration;
    display.Multiple = multiple;
    display.DisplayDevice = device;
    display.PatternSettings = patternSettings;
    display.FormName = &window;
    display.NewObject = item;
    display.DimensionList = dimensionList;
    display.LabelList = labelList;
    display.ViewList = viewList;

    window.BandOverlay()->Clear();  // the drawing below replaces any band on the screen
    display.DisplayObject();
    device->Flush();
    box.update();
    // A dimension that would now measure something else has gone: the user is told.
    if (display.DimensionsRemoved > 0 && gMainForm) {
        const std::int32_t n = display.DimensionsRemoved;
        // One removal gives the singular note; three give "3 user dimensions removed: ...".
        gMainForm->ShowStatusNote(n == 1 ? std::string("1 user dimension removed: the points it measured have changed")
                                         : std::to_string(n) +
                                               " user dimensions removed: the points they measured have changed");
    }

    // Both type arrows are disabled after every drawing, until StepItemType or InitItemWindow
    // enables them again.
    window.btnPoint[0]->setEnabled(false);
    window.btnPoint[1]->setEnabled(false);
}

// ---- public members ---------------------------------------------------------------------------

void frmItem::SetCategory(const std::string& name) { m_Category = name; }

void frmItem::UpdateOptions() {
    // A change of options redraws only a model already read; an invalid one waits for the next
    // Redraw.
    if (m_ModelValid) RefreshDrawing();
}

void frmItem::Settings() {
    // The settings dialog needs the window's side count, which is copied in before each opening.
    m_PatternSettings->NoOfSides = NoOfSides;
    m_PatternSettings->LoadDialog();
    RefreshDrawing();
}

void frmItem::Redraw() { RefreshDrawing(); }

void frmItem::ZoomExtents() {
    // Without a valid model there is nothing to zoom to, and message 85 says so.
    if (!m_ModelValid) {
        MsgBox(MessageText(85), MsgButtons::OK, MsgIcon::None, "");
        return;
    }
    // A drawing that could not be shown has no extents; its redraw has said why.
    if (m_Display->Problem != DrawingProblem::None) return;
    // The display's ZoomExtents adds a view to the list (btnView_Click and FitDrawingToBox count
    // on this), and the redraw then draws that view.
    m_Display->ZoomExtents();
    RefreshDrawing();
}

void frmItem::Export(const std::string& fileName, std::int16_t exportType) {
    if (!m_ModelValid) {
        // Nothing can be exported before a valid read; message 76 is shown instead.
        ShowUserError(MessageText(76));
        return;
    }
    ExportDrawing(*this, fileName, *m_Display, m_ViewList, m_DimensionList, m_LabelList, exportType);
}

void frmItem::SaveFile(const std::string& path) { SaveFileChecked(path); }

bool frmItem::SaveFileChecked(const std::string& path) {
    // Each save gets a new parameter file object, so nothing from an earlier save or load carries
    // over.
    m_ParameterFile = std::make_unique<CTsrFile>();
    if (!SaveItemWindow(*this, path)) return false;
    // Only a save that succeeds records the file for NothingToSave.
    RememberFile(path);
    return true;
}

bool frmItem::LoadFile(const std::string& path) {
    // Loading may change the caption, so it is kept here to be put back after a failed load.
    const std::string caption = Caption();
    m_ParameterFile = std::make_unique<CTsrFile>();
    if (LoadItemWindow(*this, path)) {
        RememberFile(path);
        return true;
    }
    // A file that could not be read must not become the window's file: a later Save
    // asks for a name instead of overwriting it with a partial state.
    SetCaption(caption);
    m_File = {};
    return false;
}

namespace {

// A file's whole content, or nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error part way through also counts as unreadable, not as a short file.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

} // namespace

void frmItem::RememberFile(const std::string& path) {
    // Cleared first: if the text cannot be built or the file cannot be read back, nothing is
    // recorded and the window counts as changed.
    m_File = {};
    try {
        const std::string text = ItemFileText(*this);
        const std::optional<std::string> bytes = FileBytes(path);
        // Both the text the window would write and the bytes now on disk are kept, and
        // NothingToSave compares both.
        if (bytes) m_File = {path, text, *bytes};
    } catch (const std::exception&) {
        // the window is then taken to hold more than its file
    }
}

bool frmItem::NothingToSave() {
    // A window never saved, or whose caption is no longer the saved path, always has something to
    // save.
    if (m_File.path.empty() || Caption() != m_File.path) return false;
    // The file must still hold what was saved or read: not deleted, not written since.
    // Its bytes are compared, not its time: a file written over within the file system's
    // time step keeps its old time.
    if (FileBytes(m_File.path) != m_File.bytes) return false;
    try {
        // Finally the window's present file text must equal the saved text; any edit since the
        // save changes it.
        return ItemFileText(*this) == m_File.text;
    } catch (const std::exception&) {
        return false;
    }
}

void frmItem::CloseForm() {
    // The MDI frame is closed when there is one, otherwise the window itself.
    if (QMdiSubWindow* sub = SubWindowOf(this)) sub->close();
    else close();
}

std::string frmItem::Caption() const { return windowTitle().toStdString(); }

void frmItem::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// 2 keeps the window open; 0, 6 and 7 let it close.
bool frmItem::QueryClose() { return AskSaveChanges() != 2; }

int frmItem::AskSaveChanges() {
    // A window without a valid model is not offered for saving and closes at once.
    if (!m_ModelValid) return 0;
    // A window that shows just what its parameter file holds closes without a question:
    // redrawing, printing or exporting changes nothing the file holds.
    if (NothingToSave()) return 0;
    const MsgAnswer answer =
        MsgBox(MessageText(100) + " for " + Caption(), MsgButtons::YesNoCancel, MsgIcon::Question, "");
    if (answer == MsgAnswer::Cancel) return 2;
    // Any answer that is neither Cancel nor Yes gives 7, and the window closes without saving.
    if (answer != MsgAnswer::Yes) return 7;
    std::string file = Caption();
    // A caption beginning with "Development" has no file yet, so a name is asked for, through the
    // main window when it exists.
    if (file.compare(0, 11, "Development") == 0) {
        const auto chosen = gMainForm
                                ? gMainForm->AskSaveParameterFile()
                                : AskFileName(this, {true, "SaveAs", gAppTitle + " Files (*.Tsr)|*.Tsr"});
        // The user asked to save: closing without the file would lose the work.
        if (!chosen) return 2;
        file = *chosen;
    }
    // 6 follows a save that worked; a failed save gives 2 and keeps the window open.
    return SaveFileChecked(file) ? 6 : 2;
}

void frmItem::Activated() { Form_Activate(); }

void frmItem::Form_Activate() {
    // Each activation puts this window's settings status into status panel 1.
    if (m_PatternSettings) SetStatusPanelText(1, m_PatternSettings->StatusString());
}

// ---- what the parameter file reaches ---------------------------------------------------------------

int frmItem::ParameterCount() const { return static_cast<int>(txtParameter.size()); }

std::string frmItem::ParameterText(int index) const { return ParameterBox(index).text().toStdString(); }

void frmItem::SetParameterText(int index, const std::string& text) {
    ParameterBox(index).setText(QString::fromStdString(text));
}

bool frmItem::HasOptionArray(OptionArray array) const { return Options.count(array) > 0; }

int frmItem::OptionCount(OptionArray array) const {
    const auto it = Options.find(array);
    // An unknown array has no buttons, so its count is 0.
    return it == Options.end() ? 0 : static_cast<int>(it->second.size());
}

bool frmItem::OptionChosen(OptionArray array, int index) const {
    // at() throws for an unknown array or an index out of range.
    return Options.at(array).at(static_cast<size_t>(index))->isChecked();
}

void frmItem::ChooseOption(OptionArray array, int index, bool chosen) {
    QRadioButton* b = Options.at(array).at(static_cast<size_t>(index));
    if (chosen) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked. Exclusivity is switched off
    // for the uncheck and back on afterwards, which leaves no button of the array chosen.
    QButtonGroup* group = b->group();
    if (group) group->setExclusive(false);
    b->setChecked(false);
    if (group) group->setExclusive(true);
}

void frmItem::OptionClicked(OptionArray array, int index) {
    // Only the pattern select array is recorded here: index 0 gives PatternSelect 1.
    if (array == OptionArray::optPatternSelect) PatternSelect = static_cast<std::int16_t>(index + 1);
}

int frmItem::DiagramPanelCount() const { return static_cast<int>(Picture1.size()); }

void frmItem::SetDiagramPanelVisible(int index, bool visible) {
    Picture1.at(static_cast<size_t>(index))->setVisible(visible);
}

void frmItem::SetTypeLabel(const std::string& text) { lblDtype->setText(QString::fromStdString(text)); }

void frmItem::Show() { show(); }

DisplayFileAccess& frmItem::Display() { return *m_DisplayAccess; }

// ---- the export flow's pointers and dialog ---------------------------------------------------------

void frmItem::setMousePointer(std::int16_t pointer) {
    m_MousePointer = pointer;
    // Pointer 0 means the default cursor; any other value maps through CursorForPointer.
    if (pointer == 0) unsetCursor();
    else setCursor(CursorForPointer(pointer));
}

std::int16_t frmItem::GraphicMousePointer() const { return pboxGraphicWindow->Device()->MousePointer; }

// The pointer goes to both the box's device and the band device, through SetGraphicPointer.
void frmItem::setGraphicMousePointer(std::int16_t pointer) { SetGraphicPointer(pointer); }

void frmItem::ShowDxfOptions(DxfOptionsState& state) { ShowDxfOptionsDialog(state, this); }

// ---- the prompt and the mouse modes ------------------------------------------------------------------

void frmItem::SetGraphicPrompt(const std::string& text) {
    pboxGraphicWindow->Device()->ToolTipText = text;
    // The prompt is written to both devices, so whichever one is active shows the same text.
    m_BandDevice->ToolTipText = text;
    pboxGraphicWindow->SyncPrompt();
}

void frmItem::SetGraphicPointer(std::int16_t pointer) {
    pboxGraphicWindow->Device()->MousePointer = pointer;
    m_BandDevice->MousePointer = pointer;
    pboxGraphicWindow->SyncPrompt();
}

// The reverse direction: whatever a mouse mode put on the band device is copied to the box's
// device.
void frmItem::SyncFromBandDevice() {
    auto& device = *pboxGraphicWindow->Device();
    device.ToolTipText = m_BandDevice->ToolTipText;
    device.MousePointer = m_BandDevice->MousePointer;
    pboxGraphicWindow->SyncPrompt();
}

void frmItem::CancelMouseModes() {
    ClearMouseModes(*m_BandDevice, m_Mouse);
    SetGraphicPrompt("");
}

// ---- guards ---------------------------------------------------------------------------------------

void frmItem::Guarded(const char* procedure, const std::function<void()>& handler) {
    // RunGuarded returns a failure instead of throwing; the failure is reported under "<class
    // name>.<procedure>".
    if (const auto failure = RunGuarded(handler)) ReportFailure(ClassNameOf(*this) + "." + procedure, *failure);
}

// Quietly drops the failure without any message.
void frmItem::Quietly(const std::function<void()>& step) { RunGuarded(step); }

// ---- handlers -------------------------------------------------------------------------------------

void frmItem::btnPoint_Click(int index) {
    StepItemType(index);
    TypeChanged();
}

void frmItem::btnMore_Click(int index) {
    const auto i = static_cast<size_t>(index);
    // A type without a More page ignores the button.
    if (!pboxMore.at(i)) return;
    Picture1.at(i)->hide();
    pboxMore[i]->show();
}

void frmItem::btnBack_Click(int index) {
    const auto i = static_cast<size_t>(index);
    Picture1.at(i)->show();
    if (pboxMore.at(i)) pboxMore[i]->hide();
}

void frmItem::btnRedraw_Click() { RefreshDrawing(); }

void frmItem::btnSettings_Click() { Settings(); }

void frmItem::btnClose_Click() { CloseForm(); }

void frmItem::btnView_Click(int index) {
    // The number of views on entry, so that a failure can remove every view this call added.
    const std::int32_t before = m_ViewList->Count();
    // The preset view is added at the end of the history.
    SetPresetView(static_cast<std::int16_t>(index), *m_ViewList);
    try {
        RefreshDrawing();
        if (!m_ModelValid) {
            // A view whose item cannot be built does not stay in the history.
            m_ViewList->Remove(m_ViewList->Count());
            return;
        }
        // A drawing that cannot be shown has nothing to zoom to.
        if (m_Display->Problem != DrawingProblem::None) return;
        // The history gains one view: the preset zoomed to the extents of the drawing, or
        // the preset itself when there is nothing to zoom to (no pattern, a drawing
        // without size).
        const std::int32_t preset = m_ViewList->Count();
        ZoomExtents();
        if (m_ViewList->Count() > preset) m_ViewList->Remove(preset);
    } catch (...) {
        // Nor does a view whose drawing failed: the history is left as it was.
        while (m_ViewList->Count() > before) m_ViewList->Remove(m_ViewList->Count());
        // The failure goes on to Guarded, which reports it.
        throw;
    }
}

void frmItem::txtTextSize_Change() {
    WidgetEntryBox entry(*txtTextSize);
    // Each change is checked as it is typed, and the text stays red until the next full read.
    CheckNumericText(entry);
    SetTextColour(*txtTextSize, kEditedText);
}

void frmItem::txtParameter_Change(int index) {
    QLineEdit& box = ParameterBox(index);
    WidgetEntryBox entry(box);
    CheckNumericText(entry);
    SetTextColour(box, kEditedText);
}

// Every focus on a box selects its whole text, so typing replaces it.
void frmItem::txtParameter_GotFocus(int index) { SelectAllText(ParameterBox(index)); }

void frmItem::Form_Resize() { ArrangeItemWindow(); }

void frmItem::RedrawAtNewSize() {
    // Draws the entries as last read, without reading them again and without a problem message.
    if (!m_ModelValid || !m_Item || !m_ViewList || m_ViewList->Count() == 0) return;
    DisplayItem(*this, m_Item, *m_Display, m_PatternSettings, m_LabelList, m_DimensionList, m_ViewList, Multiple,
                PatternSelect);
}

void frmItem::FitDrawingToBox() {
    if (!m_ModelValid || !m_Item || !m_ViewList || m_ViewList->Count() == 0) return;
    // A box that is not shown is not fitted.
    if (!pboxGraphicWindow->isVisibleTo(this)) return;
    // The box draws itself again whenever its size changes: the display's last drawing is
    // at the present size, and its extents are the ones to fit.
    const std::int32_t current = m_ViewList->Count();
    m_Display->ZoomExtents();
    // With 3 views, the zoom adds a 4th; removing view 3 leaves the zoomed view in its place, so a
    // resize never lengthens the history.
    if (m_ViewList->Count() == current) return;  // nothing drawn to fit
    m_ViewList->Remove(current);
    RedrawAtNewSize();
}

void frmItem::Arranged() {
    if (!m_Loaded) return;
    const QWidget* frame = SubWindowOf(this);
    if (frame && frame->isMinimized()) return;  // an icon: laid out when it is opened again
    // Each step runs quietly and on its own, so a layout that fails still lets the fit run.
    Quietly([this] { ArrangeItemWindow(); });
    Quietly([this] { FitDrawingToBox(); });
}

void frmItem::TakeOpeningFocus() {
    QWidget* target = nullptr;
    std::vector<QLineEdit*> order;
    for (int i : m_TabOrder) order.push_back(txtParameter.at(static_cast<size_t>(i)));
    if (order.empty()) order = txtParameter;
    // The first box in tab order that is visible and enabled takes the focus.
    for (QLineEdit* box : order)
        if (box->isVisibleTo(this) && box->isEnabled()) {
            target = box;
            break;
        }
    // No box to type into: the first control on the shown diagram that takes the focus.
    if (!target && m_Dtype >= 0 && static_cast<size_t>(m_Dtype) < Picture1.size()) {
        for (QObject* child : Picture1[static_cast<size_t>(m_Dtype)]->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && w->isVisibleTo(this) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                target = w;
                break;
            }
        }
    }
    // With nothing focusable on the diagram either, the graphics box takes the focus.
    if (!target) target = pboxGraphicWindow;
    target->setFocus(Qt::OtherFocusReason);
}

// ---- Qt events ------------------------------------------------------------------------------------

void frmItem::closeEvent(QCloseEvent* event) {
    // A close query that fails keeps the window open with all its state.
    bool agreed = false;
    Guarded("Form_QueryUnload", [&] { agreed = QueryClose(); });
    if (agreed) event->accept();
    else event->ignore();
}

void frmItem::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout ends quietly at a step that fails.
    if (m_Loaded) Quietly([this] { Form_Resize(); });
}

void frmItem::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Load runs at the first show; before that, resizeEvent does nothing because m_Loaded is
    // false.
    if (!m_Loaded) Guarded("Form_Load", [this] { Load(); });
    // The window is placed only once, at its first show.
    if (m_Placed) return;
    m_Placed = true;
    if (m_MaximiseWanted) {
        ApplyWindowState();
        return;
    }
    // Every later window opens at the top left of the main window's client area with
    // its full size.
    if (QMdiSubWindow* sub = SubWindowOf(this)) {
        if (sub->isMaximized() || sub->isMinimized()) return;
        // The MDI frame fills the area's viewport from its top-left corner.
        if (QMdiArea* area = sub->mdiArea()) sub->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
    }
}

bool frmItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pboxGraphicWindow && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are dropped, so a held key reaches KeyUp once, when it is let go.
        if (!key->isAutoRepeat())
            Guarded("pboxGraphicWindow_KeyUp",
                    [&] { pboxGraphicWindow_KeyUp(key->key(), static_cast<int>(key->modifiers())); });
        // The key release still goes on to the box.
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // Only boxes tagged in BuildControls carry the property; other widgets pass through
        // untouched.
        const QVariant index = watched->property("txtParameter");
        if (index.isValid()) Guarded("txtParameter_GotFocus", [&] { txtParameter_GotFocus(index.toInt()); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tessaro
