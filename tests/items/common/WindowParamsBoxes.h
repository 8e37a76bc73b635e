#pragma once
// Dimension boxes, pages and pattern settings of a item window as its reading sees
// them, a table runner for checks that must fail with their message and focus, and the
// texts of the common dimension checks.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "items/common/WindowParams.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

namespace tessaro::testing_round {

// The dimension boxes of a window, every one holding "0" as a new window does.
struct Boxes {
    struct Box : EntryBox {
        Boxes* owner = nullptr;
        int index = 0;
        std::string text = "0";
        std::string Text() const override { return text; }
        void SetFocus() override { owner->focus = index; }
        void Select(int, int) override {}
    };
    struct Page : DiagramPage {
        bool visible = false;
        void Hide() override { visible = false; }
        void Show() override { visible = true; }
    };
    std::deque<Box> boxes;
    int focus = -1;
    Page front, plan;
    CPatternSettings settings;

    explicit Boxes(int n) {
        for (int i = 0; i < n; ++i) {
            boxes.emplace_back();
            boxes.back().owner = this;
            boxes.back().index = i;
        }
    }
    Boxes(const Boxes&) = delete;
    void Set(const std::map<int, std::string>& entries) {
        for (const auto& [i, t] : entries) boxes[static_cast<size_t>(i)].text = t;
    }
    ParameterInput Input(std::int16_t dtype, const std::string& category) {
        ParameterInput in;
        in.box = [this](int i) -> EntryBox& { return boxes.at(static_cast<size_t>(i)); };
        in.settings = &settings;
        in.category = category;
        in.dtype = dtype;
        front.visible = true;
        plan.visible = false;
        in.front = &front;
        in.plan = &plan;
        return in;
    }
};

// Decimals of the shown limits for one test.
struct DecimalsGuard {
    std::int16_t saved = gOptions.Decimals;
    explicit DecimalsGuard(std::int16_t d) { gOptions.Decimals = d; }
    ~DecimalsGuard() { gOptions.Decimals = saved; }
};

struct FailCase {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    int focus;
    double thickness = 0;
    std::int16_t position = 0;
    std::int16_t decimals = 1;
};

// The entries of base with the changes written over them.
inline std::map<int, std::string> With(std::map<int, std::string> base, const std::map<int, std::string>& changes) {
    for (const auto& [i, t] : changes) base[i] = t;
    return base;
}

// The messages of the dimension checks (the limit follows those ending in a blank).
namespace check_texts {
inline const std::string kPositive = "This dimension must be greater than 0";
inline const std::string kLess = "This dimension must be less than ";
inline const std::string kGt = "This dimension must be greater than ";
inline const std::string kNotLess = "This dimension must be equal to or greater than ";
inline const std::string kNotMore = "This dimension must be equal to or less than ";
inline const std::string kInteger = "This dimension must be an integer (whole number)";
inline const std::string kAllowance = "This dimension must be increased to allow for material thickness";
} // namespace check_texts

template <class Read>
void ExpectFailures(const std::vector<FailCase>& cases, int boxCount, Read read) {
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalsGuard decimals(c.decimals);
        Boxes b(boxCount);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        EXPECT_FALSE(read(b.Input(c.dtype, "Item")).has_value());
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(b.focus, c.focus);
    }
}

} // namespace tessaro::testing_round
