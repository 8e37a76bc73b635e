#pragma once
// What the tests of the item windows share: a shown window of a given category, typing
// into its boxes, the labels on a page, and a fixture that keeps the options as they were
// and scripts the message boxes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/Records.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ItemCatalogue.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/frmItem.h"
#include "support/ui/TestApplication.h"

namespace tessaro::testing {

// The window for category, captioned "Development 1", sized and shown.
template <class W>
std::unique_ptr<W> ShowItemWindow(std::unique_ptr<W> w, const std::string& category, int width = 1000,
                                  int height = 700) {
    w->SetCaption("Development 1");
    w->SetCategory(category);
    w->resize(width, height);
    w->show();
    return w;
}

// A new window of type W for category, captioned "Development 1", sized and shown.
template <class W>
std::unique_ptr<W> ShowItemWindow(const std::string& category, int width = 1000, int height = 700) {
    return ShowItemWindow(std::make_unique<W>(), category, width, height);
}

// A new window of the catalogue item named, as the program makes it (not shown), or none.
inline std::unique_ptr<frmItem> NewCatalogueWindow(const std::string& item) {
    RegisterItemWindows();
    const std::optional<CatalogueEntry> entry = FindCatalogueItem(item);
    const ItemWindowFactory make = entry ? FindItemWindowFactory(entry->window) : ItemWindowFactory();
    if (!make) return nullptr;
    std::unique_ptr<QWidget> widget(make());
    if (!dynamic_cast<frmItem*>(widget.get())) return nullptr;
    return std::unique_ptr<frmItem>(static_cast<frmItem*>(widget.release()));
}

// The window of the catalogue item named, captioned "Development 1", sized and shown; or none.
inline std::unique_ptr<frmItem> ShowCatalogueWindow(const std::string& item, int width = 1000, int height = 700) {
    auto w = NewCatalogueWindow(item);
    return w ? ShowItemWindow(std::move(w), item, width, height) : nullptr;
}

// Types each text into its dimension box.
inline void Enter(frmItem& w, const std::vector<std::pair<int, const char*>>& entries) {
    for (const auto& [i, t] : entries) w.SetParameterText(i, t);
}

// The texts of the labels placed directly on a page.
inline std::set<std::string> LabelsOn(QWidget* page) {
    std::set<std::string> out;
    for (QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) out.insert(l->text().toStdString());
    return out;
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
