// The controls an item window adds of its own (option buttons in a frame of its own, the
// branch windows' "More") run their handlers through the window's guard like the
// template's controls: a failure inside is reported through the message seam as happening
// in the window's handler, and the window goes on.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/breeches/ui/BreechWindows.h"
#include "items/cones_branches/ui/BranchWindows.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

// A window whose option handler fails while fail is set.
template <class W>
struct FailingOptions : W {
    bool fail = true;
    void OptionClicked(OptionArray array, int index) override {
        if (fail) throw TessaroError(ErrorKind::Overflow, "Overflow");
        W::OptionClicked(array, index);
    }
};

class HandlerGuard : public testing::ItemWindowsTest {
protected:
    template <class W>
    void ExpectOptionsGuarded(const std::string& className) {
        SCOPED_TRACE(className);
        auto w = testing::ShowItemWindow<FailingOptions<W>>("Guarded");
        const std::vector<QRadioButton*>& buttons = w->Options.at(OptionArray::optPatternSelect);
        ASSERT_GE(buttons.size(), 2u);
        const std::int16_t before = w->PatternSelect;

        buttons[1]->click();
        EXPECT_EQ(messages_->Prompts(),
                  std::vector<std::string>{"Error in " + className + ".optPatternSelect_Click\r\nOverflow"});
        EXPECT_EQ(w->PatternSelect, before);

        // The window is still there and its next click is handled.
        messages_->Clear();
        w->fail = false;
        buttons[0]->click();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_EQ(w->PatternSelect, 1);
        EXPECT_TRUE(w->isVisible());
    }
};

TEST_F(HandlerGuard, OptionButtonsInFramesOfTheWindowsOwnAreGuarded) {
    ExpectOptionsGuarded<frmBreech>("frmBreech");
    ExpectOptionsGuarded<frmBreechReducing>("frmBreechReducing");
    ExpectOptionsGuarded<frmBranch>("frmBranch");
    ExpectOptionsGuarded<frmCyclone1>("frmCyclone1");
}

struct FailingMore : frmBranch {
    void btnPosition_Click() override { throw TessaroError(ErrorKind::DivisionByZero, "Division by zero"); }
};

TEST_F(HandlerGuard, TheBranchWindowsMoreButtonIsGuarded) {
    auto w = testing::ShowItemWindow<FailingMore>("Guarded");
    w->btnPosition->click();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Error in frmBranch.btnPosition_Click\r\nDivision by zero"});
    // The window goes on: its own controls still answer.
    messages_->Clear();
    w->Options.at(OptionArray::optPatternSelect)[1]->click();
    EXPECT_EQ(w->PatternSelect, 2);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

} // namespace
} // namespace tessaro
