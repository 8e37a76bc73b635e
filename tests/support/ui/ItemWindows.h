#pragma once
// What the tests of the item windows share: a shown window of a given category, and a
// fixture that keeps the options as they were and scripts the message boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/Records.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "support/ui/TestApplication.h"

namespace tessaro::testing {

// A new window of type W for category, captioned "Development 1", sized and shown.
template <class W>
std::unique_ptr<W> ShowItemWindow(const std::string& category, int width = 1000, int height = 700) {
    auto w = std::make_unique<W>();
    w->SetCaption("Development 1");
    w->SetCategory(category);
    w->resize(width, height);
    w->show();
    return w;
}

// The texts of a window's description lines, in order.
inline std::vector<std::string> LabelLines(const LabelsPtr& labels) {
    std::vector<std::string> out;
    for (const auto& l : *labels) out.push_back(l.LabelString);
    return out;
}

// The options are restored after each test; windows open in their normal state.
class ItemWindowsTest : public ::testing::Test {
protected:
    ItemWindowsTest() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
    }
    ~ItemWindowsTest() override { gOptions = saved_; }
    COptions saved_;
    ScopedScriptedMessages messages_;
};

}  // namespace tessaro::testing
