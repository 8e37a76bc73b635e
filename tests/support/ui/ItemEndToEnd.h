#pragma once
// The shared frame of the offscreen end-to-end tests of the item windows: the whole program
// in a temporary folder with its settings kept there, message boxes, dialogs and file
// dialogs scripted, and the steps every run repeats (File > New through the picture menu,
// Save As, Export DXF read back strictly, close, Open, exit). A step that fails fatally
// returns at once: call it through ASSERT_NO_FATAL_FAILURE.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "shell/MainMenuTable.h"
#include "shell/ui/FileDialogs.h"
#include "support/DxfReader.h"

class QDialog;

namespace tessaro {
class frmItem;
}

namespace tessaro::testing {

// The first n lines of a text file, without line ends.
std::vector<std::string> FirstLines(const std::string& path, int n);

// What the item window's graphics box shows: the box's size, and against its background
// (the colour most of the box has) the pixels that differ, their bounding box and how many
// colours the box holds (counted up to 8, the background's included).
struct BoxDrawing {
    QSize box;
    QRect bounds;
    int pixels = 0;
    int colours = 0;
};
BoxDrawing DrawingInBox(frmItem& w);

// Pixels of the item window's graphics box that differ from its background.
int DrawnPixels(frmItem& w);

// Entities of a read-back DXF on the cut and on the fold layer.
struct CutFoldCounts {
    int cut = 0;
    int fold = 0;
};
CutFoldCounts CountCutFold(const testsupport::DxfReadBack& read);

class ItemEndToEnd : public ::testing::Test {
protected:
    ItemEndToEnd();
    ~ItemEndToEnd() override;

    std::string Path(const std::string& name) const;

    // The user's part on every modal dialog: the picture menu picks item_, the DXF options
    // are taken as they are, anything else (the splash) is continued.
    virtual int Play(QDialog& d);

    // The item window that is active, if any.
    frmItem* Active() const;

    // Starts the program and opens item from the picture menu (File > New).
    void StartNew(const std::string& item, frmItem*& w);
    // The pattern view drawn without a message.
    void DrawPattern(frmItem& w);
    // A model view drawn.
    void DrawModel(frmItem& w);
    // Save As to tsr; the file starts with the program's line, item and its type.
    void SaveAs(const std::string& tsr, const std::string& item, int type);
    // Export DXF to dxf and read it back strictly: no audit errors.
    void ExportDxf(const std::string& dxf, testsupport::DxfReadBack& read);
    // The pattern view of w, then ExportDxf to dxf: entities on the cut and on the fold layer.
    void ExportPatternDxf(frmItem& w, const std::string& dxf);
    // Close the active window, not saving: no window is left.
    void CloseWithoutSaving();
    // Runs the command, answering No should a save question come.
    void AnswerNoIfAsked(MainCommand command);
    // File > Open of tsr without a message: w is the reopened window.
    void Reopen(const std::string& tsr, frmItem*& w);
    // File > Exit, not saving.
    void ExitWithoutSaving();

    std::string item_;
    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

// The same frame for a table of runs.
template <class Case>
class ItemEndToEndWithParam : public ItemEndToEnd, public ::testing::WithParamInterface<Case> {};

}  // namespace tessaro::testing
