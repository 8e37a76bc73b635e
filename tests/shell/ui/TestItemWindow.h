#pragma once
// A small item window for testing the item-window template without a real item: a
// rectangle of width and height, two dimensioning types of two boxes each (the second
// type keeps its height box on a "More" page), and a pattern choice of two buttons on
// the first type. Its item records how it was driven.

#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

#include "kernel/Item.h"
#include "settings/Options.h"
#include "shell/ui/frmItem.h"

namespace tessaro::test {

// A fresh main window for the test windows (its menus, status bar and file dialogs),
// fresh global options (windows not maximised) and a settings store in a folder of its
// own; the options are put back and the main window goes when it does.
class ScopedTestMainForm {
public:
    ScopedTestMainForm();
    ~ScopedTestMainForm();
    ScopedTestMainForm(const ScopedTestMainForm&) = delete;
    ScopedTestMainForm& operator=(const ScopedTestMainForm&) = delete;
    const QTemporaryDir& Dir() const { return dir_; }

private:
    COptions savedOptions_;
    QTemporaryDir dir_;
};

// A flat rectangle: the model stands in the x-z plane, the pattern lies in x-y.
class CTestItem : public CItem {
public:
    std::int16_t Dtype = 0;
    double Width = 0;
    double Height = 0;
    int constructCalls = 0;
    int developCalls = 0;

    void ConstructModel() override;
    void DevelopModel() override;
};

class TestItemWindow : public frmItem {
public:
    // initialType: the type InitDisplay chooses.
    explicit TestItemWindow(std::int16_t initialType = 0);
    // A window with other controls (other numbers of types); it is never drawn.
    TestItemWindow(std::int16_t initialType, const ItemWindowSpec& spec);

    int typeChangedCalls = 0;
    int readCalls = 0;
    CTestItem* TestItem() const { return dynamic_cast<CTestItem*>(Item().get()); }

    // The template's private steps, open to the tests.
    using frmItem::btnBack_Click;
    using frmItem::btnMore_Click;
    using frmItem::btnPoint_Click;
    using frmItem::btnRedraw_Click;
    using frmItem::btnView_Click;
    using frmItem::CancelMouseModes;

protected:
    std::shared_ptr<CItem> NewItem() override { return std::make_shared<CTestItem>(); }
    bool ReadParameters() override;
    void InitDisplay() override;
    void TypeChanged() override { ++typeChangedCalls; }

private:
    std::int16_t initialType_;
};

// The layout (ItemWindowSpec) of the test window's controls.
ItemWindowSpec TestItemWindowSpec();

} // namespace tessaro::test
