// The whole program, offscreen, with the "Offset Cone" window: File > New and the picture
// menu, the type step, entries, pattern and model views, Save As, Export DXF (read back by a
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
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/cones_branches/OffsetCone.h"
#include "kernel/Constants.h"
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
#include "support/ui/TestApplication.h"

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

double EdgeLength(const C3DPoints& l, std::int32_t points) {
    double s = 0;
    for (std::int32_t i = 2; i <= points; ++i)
        s += std::hypot(l.Item(i).x - l.Item(i - 1).x, l.Item(i).y - l.Item(i - 1).y);
    return s;
}

using Entries = std::vector<std::pair<int, const char*>>;

class OffsetConeEndToEnd : public ::testing::Test {
protected:
    OffsetConeEndToEnd()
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
    ~OffsetConeEndToEnd() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1) {
                if (t->toolTip() == "Offset Cone") {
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

    // Opens the item, steps to the type, enters the boxes, draws the pattern (whose base
    // edge is as long as the base circle of diameter D, thickness 0), a model view, saves,
    // exports, closes, opens the file again and exits.
    void Run(int typeSteps, const Entries& entries, double D, const std::string& file) {
        Main();
        QCoreApplication::processEvents();
        ASSERT_TRUE(gMainForm);
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), "Offset Cone");
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
        w->PatternSettings()->JoinAngle = 30;
        w->PatternSettings()->JoinType = 1;
        w->PatternSettings()->LapSize1 = 8;

        messages_->Clear();
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_GT(DrawnPixels(*w), 500);
        auto* cone = dynamic_cast<COffsetCone*>(w->Item().get());
        ASSERT_TRUE(cone);
        EXPECT_NEAR(cone->JoinAngle, 30 * PI / 180, 1e-12);
        const SurfPtr pattern = cone->PatternSurface();
        ASSERT_TRUE(pattern && pattern->List2);
        const std::int32_t points = 2 * cone->segs + 1;
        ASSERT_EQ(pattern->List2->Count(), points + 1);  // and the seam tab
        EXPECT_NEAR(EdgeLength(*pattern->List2, points), PI * D, 1e-9 * D);

        w->btnView[0]->click();
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        const std::string tsr = Path(file + ".Tsr");
        fileAnswers_.push_back(tsr);
        gMainForm->RunCommand(MainCommand::SaveAs);
        ASSERT_TRUE(std::filesystem::exists(tsr));
        EXPECT_EQ(FirstLines(tsr, 3),
                  (std::vector<std::string>{"Tessaro Development-3.3.3", "Offset Cone", std::to_string(typeSteps)}));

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
        EXPECT_EQ(w->Category(), "Offset Cone");
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_EQ(w->PatternSettings()->JoinAngle, 30);
        EXPECT_EQ(w->PatternSettings()->LapSize1, 8);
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
};

TEST_F(OffsetConeEndToEnd, Type1WithAnOffset) {
    Run(0, {{0, "600"}, {1, "250"}, {2, "400"}, {3, "-150"}}, 600, "offset_cone_1");
}

TEST_F(OffsetConeEndToEnd, Type2WithOneSideVertical) { Run(1, {{4, "500"}, {5, "300"}, {6, "350"}}, 500, "offset_cone_2"); }

}  // namespace
}  // namespace tessaro
