#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>
#include <QtTest/QTest>

#include "platform/ui/ContextHelp.h"
#include "display/ui/frmRotate.h"
#include "io/ui/frmDXFOptions.h"
#include "settings/Comments.h"
#include "settings/ui/frmOptions.h"
#include "settings/ui/frmPatternSettings.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/Help.h"
#include "shell/ui/frmHelp.h"
#include "shell/ui/ShellDialogs.h"
#include "shell/ui/frmSplash.h"
#include "ShellTestSupport.h"

using namespace tessaro;
using namespace tessaro::test;

TEST_F(ShellTest, PictureMenuThumbnailsAndArrangement) {
    frmCategoryMenu menu;
    menu.show();  // (a hidden window gets its resizes only when shown)
    EXPECT_EQ(menu.windowTitle(), "Category");
    EXPECT_EQ(menu.ItemName(), "Label1");
    // 8000 by 6000 twips outside; the six rows of seven need 6000 twips inside, so the
    // scroll bar shows from the start.
    EXPECT_EQ(menu.frameGeometry().size(), QSize(TwipsToPixels(8000), TwipsToPixels(6000)));
    EXPECT_LT(menu.height(), TwipsToPixels(6000));
    EXPECT_EQ(menu.Columns(), 7);
    EXPECT_TRUE(menu.VScroll1->isVisibleTo(&menu));
    EXPECT_EQ(menu.VScroll1->maximum(), 1);
    for (int i = 0; i < kCatalogueSize; ++i) {
        const CatalogueEntry& e = ItemCatalogue()[i];
        EXPECT_EQ(menu.Picture1[i]->toolTip().toStdString(), e.name);
        EXPECT_EQ(menu.Picture1[i]->isVisibleTo(&menu), !e.hidden) << e.name;
        EXPECT_EQ(menu.Picture1[i]->isEnabled(), !e.hidden && HasItemWindow(e.window)) << e.name;
    }
    EXPECT_TRUE(menu.Picture1[0]->isEnabled());   // Right Cone: registered in this fixture
    const int notYet = ItemWithoutWindow().index;
    EXPECT_FALSE(menu.Picture1[notYet]->isEnabled());  // no window yet
    menu.Choose(notYet);
    EXPECT_EQ(menu.ItemName(), "Label1");

    // Narrower: five columns, and a scroll bar over the rows that do not fit.
    menu.resize(TwipsToPixels(5250), TwipsToPixels(6000));
    EXPECT_EQ(menu.Columns(), 5);
    ASSERT_TRUE(menu.VScroll1->isVisibleTo(&menu));
    EXPECT_EQ(menu.VScroll1->maximum(), 3);
    menu.VScroll1->setValue(2);  // cell 10 ("Rectangle to Rectangle (folded)") moves to the top left
    EXPECT_EQ(menu.Picture1[25]->pos(), QPoint(0, 0));
    EXPECT_FALSE(menu.Picture1[0]->isVisibleTo(&menu));
    menu.resize(TwipsToPixels(5300), TwipsToPixels(6000));  // a resize starts from the top again
    EXPECT_EQ(menu.VScroll1->value(), 0);
    EXPECT_EQ(menu.Picture1[0]->pos(), QPoint(0, 0));

    menu.resize(10, 10);  // too narrow for one column: still one
    EXPECT_EQ(menu.Columns(), 1);
    menu.resize(TwipsToPixels(40250), TwipsToPixels(1500));
    EXPECT_FALSE(menu.VScroll1->isVisibleTo(&menu));

    menu.Choose(0);
    EXPECT_EQ(menu.ItemName(), "Right Cone");
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

TEST_F(ShellTest, SplashAboutAndDisclaimer) {
    gAppTitle = "Tessaro Development";
    frmSplash splash;
    EXPECT_EQ(splash.windowTitle(), "Tessaro Development");
    EXPECT_EQ(splash.lblVersion->text(), "Version 3.3.3");
    EXPECT_TRUE(splash.lblCompany->text().startsWith("Velmarch"));
    EXPECT_TRUE(splash.btnContinue->isDefault());
    EXPECT_FALSE(splash.Image1->pixmap().isNull());
    splash.btnAbout->click();  // the About window above the splash
    EXPECT_EQ(shownDialogs_, std::vector<std::string>{"frmAbout"});

    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Tessaro Development");
    EXPECT_EQ(about.lblTitle->text(), "Tessaro Development");
    EXPECT_EQ(about.lblVersion->text(), "Version 3.3.3 - Compiled 20.01.2002");
    EXPECT_EQ(about.lblAcadVersion->text(), "(Compatible with AutoCAD 2000 and 2000i)");
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
    EXPECT_FALSE(about.Panel1->isVisibleTo(&about));
    EXPECT_FALSE(about.Panel2->isVisibleTo(&about));
    struct Case { int index; const char* caption; bool maker; };
    const Case regions[] = {{0, "Australia", true}, {2, "New Zealand", true}, {1, "UK and Europe", false},
                            {3, "USA", false}, {4, "All others", false}};
    int lastTop = 0;
    for (const auto& r : regions) {
        QPushButton* b = about.btnReseller[r.index];
        EXPECT_EQ(b->text(), r.caption);
        EXPECT_GT(b->y(), lastTop) << r.caption;  // top to bottom in this order
        lastTop = b->y();
        b->click();
        EXPECT_EQ(about.Panel2->isVisibleTo(&about), r.maker) << r.caption;
        EXPECT_EQ(about.Panel1->isVisibleTo(&about), !r.maker) << r.caption;
    }
    EXPECT_EQ(about.Panel1->geometry(), TwipsRect(1800, 2075, 4000, 2385));

    about.cmdSysInfo->click();
    ASSERT_EQ(shownDialogs_.back(), "frmSysInfo");
    EXPECT_TRUE(messages_->shown.empty());
    const std::string facts = SystemInformationText();
    EXPECT_NE(facts.find("Operating system: "), std::string::npos);
    EXPECT_NE(facts.find("Qt version: "), std::string::npos);

    frmDisclaimer disclaimer;
    EXPECT_EQ(disclaimer.windowTitle(), "Disclaimer");
    EXPECT_EQ(disclaimer.btnNotAgree->text(), "Close");
    for (int i = 0; i < 3; ++i) {
        const QString text = disclaimer.txtLicense[i]->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::number(i + 1) + ". ")) << i;
        EXPECT_TRUE(text.contains("Velmarch")) << i;
        EXPECT_FALSE(text.contains(QRegularExpression("\\d{3}[ -]?\\d{3,}"))) << "no telephone numbers";
    }
    EXPECT_TRUE(disclaimer.txtLicense[1]->toPlainText().contains("see the web site"));
}

// The pages help shows, one entry after each step ("-" while no help window is shown).
class HelpPages {
public:
    void Step() {
        frmHelp* h = HelpWindow();
        pages.push_back(h && h->isVisible() ? h->CurrentPage().toStdString() : "-");
    }
    std::vector<std::string> pages;
};

// Nothing of the help goes to another program: links handed to the desktop are counted.
class DesktopLinks : public QObject {
    Q_OBJECT
public:
    DesktopLinks() {
        for (const char* scheme : {"file", "http", "https", "qrc"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~DesktopLinks() override {
        for (const char* scheme : {"file", "http", "https", "qrc"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    int opened = 0;
public slots:
    void Open(const QUrl&) { ++opened; }
};

TEST_F(ShellTest, HelpOpensInTheProgramsOwnWindow) {
    DesktopLinks desktop;
    HelpPages help;
    Start();
    help.Step();
    gMainForm->ToolbarClick("Help");
    help.Step();
    gMainForm->RunCommand(MainCommand::HelpSearch);
    help.Step();
    FakeItemWindow* w = OpenItem("Right Cylinder");
    ASSERT_NE(w, nullptr);
    // With the help closed, Help > Contents opens the active item window's topic (while
    // it is open, the contents page).
    auto closeHelp = [] {
        HelpWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    w->helpContextId = 2150;
    closeHelp();
    gMainForm->RunCommand(MainCommand::HelpContents);
    help.Step();
    w->helpContextId = 9999;  // a context without a page: the message, no help opens
    closeHelp();
    gMainForm->RunCommand(MainCommand::HelpContents);
    help.Step();

    // F1 opens the help of the window it is pressed in: a control of the item window, the
    // picture menu (also through a dialog's Help button), a window without a topic.
    w->helpContextId = 2150;
    gMainForm->RunCommand(MainCommand::HelpSearch);
    auto* box = new QLineEdit(w);
    QTest::keyClick(box, Qt::Key_F1);
    help.Step();
    frmCategoryMenu menu;
    gMainForm->RunCommand(MainCommand::HelpSearch);
    ShowWidgetHelp(menu);
    help.Step();
    gMainForm->RunCommand(MainCommand::HelpSearch);
    QTest::keyClick(menu.Picture1[0], Qt::Key_F1);
    help.Step();
    QTest::keyClick(gMainForm, Qt::Key_F1);
    help.Step();
    gMainForm->RunCommand(MainCommand::HelpSearch);
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);  // not the help key
    help.Step();

    EXPECT_EQ(help.pages, (std::vector<std::string>{"-", "contents.html", "index.html", "2150.html", "-",
                                                    "2150.html", "2050.html", "2050.html", "contents.html",
                                                    "index.html"}));
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Help file not available"});
    // One help window, the main window's own, shown beside it without holding it up.
    frmHelp* h = HelpWindow();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->parentWidget(), gMainForm);
    EXPECT_TRUE(h->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(gMainForm->findChildren<frmHelp*>().size(), 1);
    EXPECT_EQ(desktop.opened, 0);
    ReleaseMainForm();  // the help window goes with the main window
    EXPECT_EQ(HelpWindow(), nullptr);
}

// The help window: contents and index beside the page, links between the pages, Back and
// Forward; links out of the help are not followed.
TEST_F(ShellTest, HelpWindowFollowsLinksAndGoesBackAndForward) {
    DesktopLinks desktop;
    Start();
    ASSERT_TRUE(ShowHelpContents());
    frmHelp* h = HelpWindow();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->CurrentPage(), "contents.html");
    EXPECT_EQ(h->windowTitle(), "Tessaro Help - Contents");
    EXPECT_FALSE(h->btnBack->isEnabled());
    EXPECT_FALSE(h->btnForward->isEnabled());

    // A click on the link "Right cone" of the page.
    QTextCursor link = h->txtPage->document()->find("Right cone");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    const QPoint at = h->txtPage->cursorRect(link).center();
    QTest::mouseClick(h->txtPage->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(h->CurrentPage(), "2100.html");
    EXPECT_EQ(h->windowTitle(), "Tessaro Help - Right cone");
    EXPECT_TRUE(h->btnBack->isEnabled());
    h->btnBack->click();
    EXPECT_EQ(h->CurrentPage(), "contents.html");
    EXPECT_TRUE(h->btnForward->isEnabled());
    h->btnForward->click();
    EXPECT_EQ(h->CurrentPage(), "2100.html");

    // The contents and the index beside the page; every entry opens its page.
    ASSERT_GE(h->lstContents->count(), 9);
    EXPECT_EQ(h->lstContents->item(0)->text(), "Choosing an item (the picture menu)");
    ASSERT_GE(h->lstIndex->count(), 17);
    EXPECT_EQ(h->lstIndex->findItems("Right cone", Qt::MatchExactly).size(), 1);  // "Right cone: item"
    for (QListWidget* list : {h->lstContents, h->lstIndex})
        for (int i = 0; i < list->count(); ++i) {
            h->ShowPage("contents.html");
            list->itemClicked(list->item(i));
            EXPECT_EQ(h->CurrentPage(), list->item(i)->data(Qt::UserRole).toString()) << list->item(i)->text().toStdString();
            EXPECT_FALSE(h->txtPage->toPlainText().isEmpty());
        }
    const auto cylinder = h->lstContents->findItems("Right cylinder", Qt::MatchExactly);
    ASSERT_EQ(cylinder.size(), 1);
    h->lstContents->itemClicked(cylinder[0]);
    EXPECT_EQ(h->CurrentPage(), "2150.html");
    const auto cone = h->lstIndex->findItems("Cone, truncated right cone", Qt::MatchExactly);
    ASSERT_EQ(cone.size(), 1);
    h->lstIndex->itemClicked(cone[0]);
    EXPECT_EQ(h->CurrentPage(), "2210.html");
    h->btnIndex->click();
    EXPECT_EQ(h->CurrentPage(), "index.html");
    h->btnContents->click();
    EXPECT_EQ(h->CurrentPage(), "contents.html");
    EXPECT_TRUE(messages_->shown.empty());

    // Links out of the help stay unfollowed; a page the help lacks is reported.
    h->txtPage->anchorClicked(QUrl("https://example.com/"));
    h->txtPage->anchorClicked(QUrl("file:///etc/hostname"));
    EXPECT_EQ(h->CurrentPage(), "contents.html");
    EXPECT_TRUE(messages_->shown.empty());
    h->txtPage->anchorClicked(QUrl("9999.html"));
    EXPECT_EQ(h->CurrentPage(), "contents.html");
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Help file not available"});
    EXPECT_EQ(desktop.opened, 0);
}

// Help asked for while a modal dialog is open comes in a window of that dialog, which
// the dialog would otherwise keep the user out of.
TEST_F(ShellTest, HelpFromAModalDialogBelongsToTheDialog) {
    Start();
    auto dialog = std::make_unique<QDialog>(gMainForm);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
    ASSERT_TRUE(ShowHelpContext(2936));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->parentWidget(), dialog.get());
    EXPECT_EQ(HelpWindow()->CurrentPage(), "2936.html");
    dialog.reset();
    EXPECT_EQ(HelpWindow(), nullptr);
    ASSERT_TRUE(ShowHelpContents());
    EXPECT_EQ(HelpWindow()->parentWidget(), gMainForm);
}

// A dialog's Help button opens the dialog's own page directly: no key stroke is sent.
TEST_F(ShellTest, DialogHelpButtonsOpenTheirOwnPages) {
    HelpPages help;
    Start();
    int keyStrokes = 0;
    struct KeyCounter : QObject {
        int* count;
        explicit KeyCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++*count;
            return false;
        }
    } counter(&keyStrokes);
    qApp->installEventFilter(&counter);
    frmRotate rotate;
    rotate.btnHelp->click();
    help.Step();
    frmOptions options;
    options.btnHelp->click();
    help.Step();
    frmDXFOptions dxf;
    dxf.btnHelp->click();
    help.Step();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(help.pages, (std::vector<std::string>{"2936.html", "2010.html", "2070.html"}));
    EXPECT_EQ(keyStrokes, 0);
}

TEST_F(ShellTest, EveryHelpContextOfTheProgramHasItsPage) {
    Start();
    std::vector<int> contexts = {frmCategoryMenu::kHelpContextId, frmOptions::kHelpContext,
                                 frmPatternSettings::kHelpContext, frmDXFOptions::kHelpContext,
                                 frmRotate::kHelpContext};
    // The program's own item windows (the fixture has put fakes in place of some of them).
    for (const auto& e : ItemCatalogue()) {
        ItemWindowFactory factory = FindItemWindowFactory(e.window);
        for (auto& [name, replaced] : replacedFactories_)
            if (name == e.window) factory = replaced;
        if (!factory) continue;
        std::unique_ptr<QWidget> window(factory());
        ItemWindowInterface* w = ItemWindowOf(window.get());
        ASSERT_NE(w, nullptr) << e.name;
        EXPECT_GT(w->HelpContextId(), 0) << e.name;
        contexts.push_back(w->HelpContextId());
    }
    for (int id : contexts) EXPECT_TRUE(HasHelpPage(id)) << id;
}

#include "ShellWindowsTest.moc"
