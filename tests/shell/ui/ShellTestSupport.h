#pragma once
// Offscreen fixture for the shell: an application, a fresh current directory and settings
// store per test, scripted message boxes, dialogs and file dialogs, and a fake item window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ItemCatalogue.h"
#include "shell/ItemWindowInterface.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Help.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmMain.h"
#include "support/ui/TestApplication.h"

namespace tessaro::test {

// A catalogue item with a picture in the picture menu whose window this version does not
// have yet: the last such one in the catalogue, so that the tests stay valid as windows are
// added (once every item has its window, the shell fixture takes one out for its test).
inline const CatalogueEntry& ItemWithoutWindow() {
    const auto& catalogue = ItemCatalogue();
    for (auto it = catalogue.rbegin(); it != catalogue.rend(); ++it)
        if (!it->hidden && !HasItemWindow(it->window)) return *it;
    throw std::logic_error("every item of the picture menu has its window");
}

// Every call made on any fake item window, in order ("ZoomX 0.9", "SaveFile /a.Tsr", ...).
inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

// An item window as the main window sees it. It enables the item commands when it
// loads, as every item window does, and asks to save on close when its model is valid.
class FakeItemWindow : public QWidget, public ItemWindowInterface {
public:
    FakeItemWindow() {
        if (gMainForm) gMainForm->EnableItemCommands();
    }
    bool modelValid = false;
    bool loadSucceeds = true;  // what LoadFile answers
    int helpContextId = 0;
    std::function<void()> onRedraw;    // runs inside Redraw (may throw)
    std::function<void()> onSaveFile;  // runs inside SaveFile (may throw)

    void Log(const std::string& s) { CallLog().push_back(s); }
    void SetCategory(const std::string& name) override { category = name, Log("SetCategory " + name); }
    void UpdateOptions() override { Log("UpdateOptions"); }
    void DimensionOptionsDialog() override { Log("DimensionOptionsDialog"); }
    void RotatePattern() override { Log("RotatePattern"); }
    void PlaceLabel() override { Log("PlaceLabel"); }
    void Settings() override { Log("Settings"); }
    void Redraw() override {
        Log("Redraw");
        if (onRedraw) onRedraw();
    }
    void ZoomExtents() override { Log("ZoomExtents"); }
    void ZoomPrevious() override { Log("ZoomPrevious"); }
    void ZoomX(double factor) override {
        lastZoomFactor = factor;
        Log("ZoomX");
    }
    void ZoomWindow() override { Log("ZoomWindow"); }
    void PanView() override { Log("PanView"); }
    void MeasureDistance() override { Log("MeasureDistance"); }
    void AddDimension(std::int16_t kind) override { Log("AddDimension " + std::to_string(kind)); }
    void RemoveDimension() override { Log("RemoveDimension"); }
    void RemoveAllDimensions() override { Log("RemoveAllDimensions"); }
    void PrinterSetup() override { Log("PrinterSetup"); }
    void PrintDrawing() override { Log("PrintDrawing"); }
    void SelectPrintFrames() override { Log("SelectPrintFrames"); }
    void SetupPrintFrames() override { Log("SetupPrintFrames"); }
    void Export(const std::string& fileName, std::int16_t exportType) override {
        Log("Export " + std::to_string(exportType) + " " + fileName);
    }
    void SaveFile(const std::string& path) override {
        Log("SaveFile " + path);
        if (onSaveFile) onSaveFile();
    }
    bool LoadFile(const std::string& path) override {
        Log("LoadFile " + path + " as " + Caption());
        return loadSucceeds;
    }
    void CloseForm() override {
        Log("CloseForm");
        if (parentWidget()) parentWidget()->close();
    }
    std::string Caption() const override { return windowTitle().toStdString(); }
    void SetCaption(const std::string& caption) override { setWindowTitle(QString::fromStdString(caption)); }
    bool QueryClose() override {
        Log("QueryClose " + Caption());
        if (!modelValid) return true;
        const MsgAnswer a = MsgBox("Save parameter file for " + Caption(), MsgButtons::YesNoCancel, MsgIcon::Question);
        if (a == MsgAnswer::Cancel) return false;
        if (a == MsgAnswer::Yes) SaveFile(Caption());
        return true;
    }
    int HelpContextId() const override { return helpContextId; }

    std::string category;
    double lastZoomFactor = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!QueryClose()) event->ignore();
    }
};

// Answers for the picture menu: the next item name to click ("" closes it without a click).
inline std::deque<std::string>& MenuChoices() {
    static std::deque<std::string> choices;
    return choices;
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest() : dialogs_([this](QDialog& d) { return PlayDialog(d); }), files_([this](const FileDialogRequest& r) {
        fileRequests_.push_back(r);
        if (fileAnswers_.empty()) return std::optional<std::string>();
        auto a = fileAnswers_.front();
        fileAnswers_.pop_front();
        return a;
    }) {
        testing::App();
        QStandardPaths::setTestModeEnabled(true);  // the export folder start-up makes stays out of the user's
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
        previousCreator_ = SetPrinterSettingsCreator([this] {
            printerQueried_ = true;
            return printerName_;
        });
        CallLog().clear();
        MenuChoices().clear();
        // The program's own windows are registered first (as Main does once), so that the
        // fakes stand in for them whichever test runs first; they come back afterwards.
        InstallProgramParts();
        for (const char* name : kFakedWindows) {
            replacedFactories_.emplace_back(name, FindItemWindowFactory(name));
            RegisterItemWindow(name, [this] { return Track(new FakeItemWindow()); });
        }
        KeepAnItemWithoutWindow();
    }
    ~ShellTest() override {
        ReleaseMainForm();
        for (auto& [name, factory] : replacedFactories_) {
            if (factory) RegisterItemWindow(name, std::move(factory));
            else UnregisterItemWindow(name);
        }
        SetPrinterSettingsCreator(std::move(previousCreator_));
        std::filesystem::current_path(previousDir_);
    }

    // Once every item of the picture menu has its window, the last of them that is not
    // faked is taken out for the test (and comes back afterwards), so that the tests of an
    // item this version cannot open still have one (ItemWithoutWindow).
    void KeepAnItemWithoutWindow() {
        const auto& catalogue = ItemCatalogue();
        for (const CatalogueEntry& e : catalogue)
            if (!e.hidden && !HasItemWindow(e.window)) return;
        for (auto it = catalogue.rbegin(); it != catalogue.rend(); ++it) {
            const bool faked = std::any_of(std::begin(kFakedWindows), std::end(kFakedWindows),
                                           [&](const char* name) { return it->window == std::string(name); });
            if (it->hidden || faked) continue;
            replacedFactories_.emplace_back(it->window, FindItemWindowFactory(it->window));
            UnregisterItemWindow(it->window);
            return;
        }
    }

    FakeItemWindow* Track(FakeItemWindow* w) {
        windows_.push_back(w);
        return w;
    }

    // Plays the user's part: the splash and About windows are closed, the picture menu
    // clicks the next queued item name.
    int PlayDialog(QDialog& d) {
        shownDialogs_.push_back(d.objectName().toStdString());
        if (auto* menu = qobject_cast<frmCategoryMenu*>(&d)) {
            std::string choice = MenuChoices().empty() ? "" : MenuChoices().front();
            if (!MenuChoices().empty()) MenuChoices().pop_front();
            if (showPictureMenu_) {
                // On the screen while the user chooses, as in the program: the main window
                // loses the focus to it and gets it back when it goes.
                menu->show();
                QApplication::setActiveWindow(menu);
                QCoreApplication::processEvents();
            }
            for (auto* t : menu->Picture1)
                if (t->toolTip().toStdString() == choice) menu->Choose(t->Index());
            return menu->result();
        }
        if (onDialog_) return onDialog_(d);
        return QDialog::Accepted;
    }

    // Starts the program as main() does (without the event loop), then lets the first
    // activation run.
    void Start() {
        Main();
        QCoreApplication::processEvents();
    }

    // Opens an item window through File > New with the picture menu.
    FakeItemWindow* OpenItem(const std::string& name) {
        MenuChoices().push_back(name);
        const size_t before = windows_.size();
        gMainForm->RunCommand(MainCommand::New);
        return windows_.size() > before ? windows_.back() : nullptr;
    }

    int Count(const std::string& dialog) const {
        return static_cast<int>(std::count(shownDialogs_.begin(), shownDialogs_.end(), dialog));
    }

    static constexpr const char* kFakedWindows[] = {"frmRightCone1", "frmRightCylinder"};
    std::vector<std::pair<std::string, ItemWindowFactory>> replacedFactories_;
    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    PrinterSettingsCreator previousCreator_;
    std::string printerName_ = "Office Printer";
    bool printerQueried_ = false;
    std::vector<std::string> shownDialogs_;
    std::function<int(QDialog&)> onDialog_;
    std::vector<FileDialogRequest> fileRequests_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::vector<FakeItemWindow*> windows_;  // every fake created (may be deleted since)
    bool showPictureMenu_ = false;          // the picture menu shows on the screen
};

} // namespace tessaro::test
