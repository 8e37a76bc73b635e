/*
 * Drives the main window through an item's whole workflow in a test: create, draw, save, export
 * DXF, reopen and close. The constructor moves the working directory and QSettings storage into a
 * temporary folder, routes each modal dialog to Play and answers each file dialog from a queue of
 * paths. Every command that asks for a file needs its path pushed onto fileAnswers_ first, and
 * paths are taken in order. The checks are gtest assertions, so a fatal failure returns from the
 * helper early; the destructor releases the main form and restores the directory.
 */
#include "support/ui/ItemEndToEnd.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <map>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "settings/AppContext.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/ui/TestApplication.h"

namespace tessaro::testing {

std::vector<std::string> FirstLines(const std::string& path, int n) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < n && std::getline(in, line)) {
        // Drops a trailing carriage return so files with CRLF line ends compare equal; a short or
        // missing file gives fewer lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

BoxDrawing DrawingInBox(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    std::map<QRgb, int> count;
    // Sampling every third pixel finds the background as the most frequent colour; on a tie the
    // lowest QRgb wins, since the map is ordered and only a strictly larger count replaces it.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) ++count[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, n] : count)
        if (n > most) most = n, background = colour;
    BoxDrawing d;
    d.box = image.size();
    std::vector<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != background) {
                ++d.pixels;
                d.bounds |= QRect(x, y, 1, 1);
            }
            // Distinct colours, background included, are counted up to 8 only.
            if (seen.size() < 8 && std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
        }
    d.colours = static_cast<int>(seen.size());
    return d;
}

int DrawnPixels(frmItem& w) { return DrawingInBox(w).pixels; }

CutFoldCounts CountCutFold(const testsupport::DxfReadBack& read) {
    CutFoldCounts n;
    for (const auto& [type, layers] : read.counts) {
        for (const auto& [layer, count] : layers) {
            // Counts are summed over all entity types by layer name; if both option layers share
            // one name, each count adds to both.
            if (layer == gOptions.DXFCutLayer) n.cut += count;
            if (layer == gOptions.DXFFoldLayer) n.fold += count;
        }
    }
    return n;
}

ItemEndToEnd::ItemEndToEnd()
    : dialogs_([this](QDialog& d) { return Play(d); }),
      files_([this](const FileDialogRequest&) -> std::optional<std::string> {
          // An empty queue gives no path.
          if (fileAnswers_.empty()) return std::nullopt;
          auto a = fileAnswers_.front();
          fileAnswers_.pop_front();
          return a;
      }) {
    App();
    EXPECT_TRUE(dir_.isValid());
    // The previous directory is kept for the destructor; relative paths in the test then resolve
    // inside the scratch folder.
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());
    // Both settings formats point into the scratch folder, so settings stored outside it are
    // neither read nor changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
}

ItemEndToEnd::~ItemEndToEnd() {
    // The main form is released before the working directory is restored.
    ReleaseMainForm();
    std::filesystem::current_path(previousDir_);
}

std::string ItemEndToEnd::Path(const std::string& name) const {
    return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
}

int ItemEndToEnd::Play(QDialog& d) {
    // Chooses each tool whose tooltip equals item_ and expects it enabled; if none matches,
    // nothing is chosen and the menu's result is returned as it stands.
    if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
        for (auto* t : menu->Picture1) {
            if (t->toolTip() == QString::fromStdString(item_)) {
                EXPECT_TRUE(t->isEnabled());
                menu->Choose(t->Index());
            }
        }
        return menu->result();
    }
    if (auto* dxf = dynamic_cast<frmDXFOptions*>(&d)) {
        dxf->btnOK->click();
        return dxf->result();
    }
    return QDialog::Accepted;  // the splash: "Continue"
}

frmItem* ItemEndToEnd::Active() const {
    QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
    // nullptr when no subwindow is active or its widget is not an frmItem.
    return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
}

void ItemEndToEnd::StartNew(const std::string& item, frmItem*& w) {
    item_ = item;
    Main();
    // Lets pending events run so the main form exists before the command.
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    gMainForm->RunCommand(MainCommand::New);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), item);
}

void ItemEndToEnd::DrawPattern(frmItem& w) {
    messages_->Clear();
    w.btnView[9]->click();
    // Checks that the model is valid, then that no message was shown, then that more than 500
    // pixels differ from the background.
    ASSERT_TRUE(w.ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawnPixels(w), 500);
}

void ItemEndToEnd::DrawModel(frmItem& w) {
    w.btnView[0]->click();
    EXPECT_TRUE(w.ModelValid());
    EXPECT_GT(DrawnPixels(w), 500);
}

void ItemEndToEnd::SaveAs(const std::string& tsr, const std::string& item, int type) {
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));
    // The file must start with the header line, the item name and the type number.
    EXPECT_EQ(FirstLines(tsr, 3), (std::vector<std::string>{"Tessaro Development-3.3.3", item, std::to_string(type)}));
}

void ItemEndToEnd::ExportDxf(const std::string& dxf, testsupport::DxfReadBack& read) {
    fileAnswers_.push_back(dxf);
    gMainForm->RunCommand(MainCommand::ExportDXF);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    read = testsupport::ReadBackDxf(dxf);
    // read.output carries the checker's error text into the failure message.
    ASSERT_TRUE(read.ok) << read.output;
    EXPECT_EQ(read.auditErrors, 0);
}

void ItemEndToEnd::ExportPatternDxf(frmItem& w, const std::string& dxf) {
    // Clicks view button 9 before exporting, then requires at least one entity on each of the cut
    // and fold layers.
    w.btnView[9]->click();
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(dxf, read));
    const CutFoldCounts counts = CountCutFold(read);
    EXPECT_GT(counts.cut, 0);
    EXPECT_GT(counts.fold, 0);
}

void ItemEndToEnd::AnswerNoIfAsked(MainCommand command) {
    // A window that holds nothing its file lacks closes without the question: the No
    // must not stay behind for a later box.
    const size_t waiting = messages_->answers.size();
    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(command);
    QCoreApplication::processEvents();
    // If the No is still queued, no box asked, so it is removed.
    if (messages_->answers.size() > waiting) messages_->answers.pop_back();
}

void ItemEndToEnd::CloseWithoutSaving() {
    AnswerNoIfAsked(MainCommand::Close);
    // Closing must leave no subwindow.
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

void ItemEndToEnd::Reopen(const std::string& tsr, frmItem*& w) {
    fileAnswers_.push_back(tsr);
    // Messages are cleared so only those shown while opening are checked.
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

void ItemEndToEnd::ExitWithoutSaving() { AnswerNoIfAsked(MainCommand::Exit); }

}  // namespace tessaro::testing
