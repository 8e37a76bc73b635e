// The whole program, offscreen, once with each transition window: File > New and the
// picture menu, entries, pattern and model views, Save As, Export DXF (read back by a
// strict reader), close, Open and exit. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ui/TestApplication.h"
#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/transitions/Transition.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"

namespace tessaro {
namespace {

using testing::App;

std::vector<std::string> FirstLines(const std::string& path, int n) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < n && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int DrawnPixels(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

using Entries = std::vector<std::pair<int, const char*>>;

class TransitionEndToEnd : public ::testing::Test {
protected:
    TransitionEndToEnd()
        : dialogs_([this](QDialog& d) { return Play(d); }),
          files_([this](const FileDialogRequest&) -> std::optional<std::string> {
              if (fileAnswers_.empty()) return std::nullopt;
              auto a = fileAnswers_.front();
              fileAnswers_.pop_front();
              return a;
          }) {
        App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
    }
    ~TransitionEndToEnd() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1) {
                if (t->toolTip().toStdString() == item_) {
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

    frmItem* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
    }

    // Opens the item, steps to the type, enters the boxes, draws, saves, exports, closes,
    // opens the file again and exits.
    void Run(const std::string& item, int typeSteps, const Entries& entries, const std::string& file) {
        item_ = item;
        Main();
        QCoreApplication::processEvents();
        ASSERT_TRUE(gMainForm);
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), item);
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);

        messages_->Clear();
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_GT(DrawnPixels(*w), 500);
        auto* t = dynamic_cast<CTransition*>(w->Item().get());
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->PatternSurface() && t->PatternSurface()->List1);
        EXPECT_EQ(t->PatternSurface()->List1->Count(), t->ModelSurface()->List1->Count());

        w->btnView[0]->click();
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        const std::string tsr = Path(file + ".Tsr");
        fileAnswers_.push_back(tsr);
        gMainForm->RunCommand(MainCommand::SaveAs);
        ASSERT_TRUE(std::filesystem::exists(tsr));
        EXPECT_EQ(FirstLines(tsr, 3),
                  (std::vector<std::string>{"Tessaro Development-3.3.3", item, std::to_string(typeSteps)}));

        w->btnView[9]->click();
        const std::string dxf = Path(file + ".dxf");
        fileAnswers_.push_back(dxf);
        gMainForm->RunCommand(MainCommand::ExportDXF);
        ASSERT_TRUE(std::filesystem::exists(dxf));
        const auto read = testsupport::ReadBackDxf(dxf);
        ASSERT_TRUE(read.ok) << read.output;
        EXPECT_EQ(read.auditErrors, 0);
        bool cut = false, fold = false;
        for (const auto& [type, layers] : read.counts) {
            for (const auto& [layer, count] : layers) {
                if (layer == gOptions.DXFCutLayer && count > 0) cut = true;
                if (layer == gOptions.DXFFoldLayer && count > 0) fold = true;
            }
        }
        EXPECT_TRUE(cut);
        EXPECT_TRUE(fold);

        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);

        fileAnswers_.push_back(tsr);
        messages_->Clear();
        gMainForm->RunCommand(MainCommand::Open);
        w = Active();
        ASSERT_TRUE(w);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_EQ(w->Category(), item);
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Exit);
        QCoreApplication::processEvents();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::string item_;
};

TEST_F(TransitionEndToEnd, RectangleToRound) {
    Run("Rectangle to Round", 0, {{0, "500"}, {1, "1000"}, {2, "600"}, {3, "400"}}, "rect_round");
}

TEST_F(TransitionEndToEnd, RectangleRadiusToRoundOffsetAndTilted) {
    Run("Rectangle (Radius) to Round", 1,
        {{4, "400"}, {5, "600"}, {6, "500"}, {7, "40"}, {8, "-30"}, {11, "50"}, {9, "300"}, {12, "10"}, {13, "-5"}},
        "rect_radius_round");
}

TEST_F(TransitionEndToEnd, RectangleToEllipse) {
    Run("Rectangle to Ellipse", 0, {{0, "400"}, {12, "200"}, {1, "600"}, {2, "500"}, {10, "50"}, {3, "300"}},
        "rect_ellipse");
}

TEST_F(TransitionEndToEnd, RectangleToRectangleFoldedOffset) {
    Run("Rectangle to Rectangle (folded)", 1,
        {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {12, "40"}, {14, "-30"}, {9, "250"}, {15, "20"}, {11, "30"}},
        "rect_rect_folded");
}

TEST_F(TransitionEndToEnd, OvalToOval) {
    Run("Oval to Oval", 0, {{0, "600"}, {1, "300"}, {2, "300"}, {3, "120"}, {10, "400"}}, "oval_to_oval");
}

}  // namespace
}  // namespace tessaro
