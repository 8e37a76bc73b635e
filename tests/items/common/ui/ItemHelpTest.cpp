// F1 in an item window opens the item's own help page: for every catalogue item, the four
// opened only from parameter files included, F1 pressed on a control of the real window
// shows a page of the help whose title names the item, never the contents.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>

#include "settings/ItemCatalogue.h"
#include "shell/ui/Help.h"
#include "shell/ui/frmHelp.h"
#include "shell/ui/frmItem.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

class ItemHelp : public testing::ItemWindowsTest {};

// The title of an item's page is the item's name, but for the pages whose titles word it
// otherwise.
QString PageTitleOf(const std::string& item) {
    static const std::map<std::string, QString> worded = {
        {"Reducing Breech - Two Piece - Angle Top", "Reducing breech, two pieces, angle top"},
        {"Reducing Breech - Two Piece - Parallel Top", "Reducing breech, two pieces, parallel top"},
    };
    const auto it = worded.find(item);
    return it != worded.end() ? it->second : QString::fromStdString(item);
}

TEST_F(ItemHelp, F1InEveryItemWindowOpensTheItemsOwnPage) {
    InstallContextHelp();
    for (const CatalogueEntry& e : ItemCatalogue()) {
        SCOPED_TRACE(e.name);
        auto w = testing::ShowCatalogueWindow(e.name);
        ASSERT_TRUE(w);
        QTest::keyClick(w->btnRedraw, Qt::Key_F1);
        frmHelp* help = HelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_NE(help->CurrentPage().toStdString(), "contents.html");
        EXPECT_TRUE(frmHelp::HasPage(help->CurrentPage()));
        const QString title = help->txtPage->documentTitle();
        EXPECT_EQ(title.compare("Tessaro Help - " + PageTitleOf(e.name), Qt::CaseInsensitive), 0)
            << help->CurrentPage().toStdString() << ": " << title.toStdString();
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

}  // namespace
}  // namespace tessaro
