// The last-resort guard of the event dispatch: a failure that no handler caught is
// reported once, as happening in the receiver's window, and the program goes on.

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <memory>
#include <stdexcept>

#include "ShellTestSupport.h"
#include "kernel/Error.h"
#include "shell/ui/Guard.h"
#include "shell/ui/ShellDialogs.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Shows nothing; while "showing" a report it lets a second failure happen.
class ReentrantPresenter : public MessagePresenter {
public:
    std::vector<std::string> prompts;
    std::function<void()> whileShown;
    MsgAnswer Show(const MessageBoxRequest& request) override {
        prompts.push_back(request.prompt);
        if (whileShown) whileShown();
        return MsgAnswer::OK;
    }
};

} // namespace

TEST_F(ShellTest, TheEventDispatchReportsWhatNoHandlerCaught) {
    frmAbout about;
    QPushButton* button = about.cmdOK;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    auto fail = []() -> bool { throw TessaroError(ErrorKind::Overflow, "Overflow"); };

    // A delivery that works answers as the toolkit answered.
    EXPECT_TRUE(DeliverGuarded(button, &release, [] { return true; }));
    EXPECT_TRUE(messages_->shown.empty());

    // A failure: one box naming the window and the event, with the failure's own text.
    EXPECT_FALSE(DeliverGuarded(button, &release, fail));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "Error in frmAbout.MouseButtonRelease\r\nOverflow");
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);

    // A failure of no known kind: the place only.
    messages_->Clear();
    EXPECT_FALSE(DeliverGuarded(&about, &release, []() -> bool { throw 7; }));
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Error in frmAbout.MouseButtonRelease"});

    // A failing paint would fail again at every repaint: passed over without a box.
    messages_->Clear();
    QPaintEvent paint(QRect(0, 0, 10, 10));
    EXPECT_FALSE(DeliverGuarded(button, &paint, fail));
    EXPECT_TRUE(messages_->shown.empty());

    // A failure while the report of another is on the screen gives no second box.
    auto presenter = std::make_shared<ReentrantPresenter>();
    presenter->whileShown = [&] { EXPECT_FALSE(DeliverGuarded(button, &release, fail)); };
    auto previous = SetMessagePresenter(presenter);
    EXPECT_FALSE(DeliverGuarded(button, &release, fail));
    SetMessagePresenter(previous);
    EXPECT_EQ(presenter->prompts, std::vector<std::string>{"Error in frmAbout.MouseButtonRelease\r\nOverflow"});

    // A receiver that its own failing handler deleted is reported without its name.
    messages_->Clear();
    auto* doomed = new QPushButton();
    EXPECT_FALSE(DeliverGuarded(doomed, &release, [&]() -> bool {
        delete doomed;
        throw std::runtime_error("gone");
    }));
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Error in Application.MouseButtonRelease\r\ngone"});
}
