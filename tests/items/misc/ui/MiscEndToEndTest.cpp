// The whole program, offscreen, with the Auger and Elliptical Hole windows: File > New, the
// picture menu, entries, pattern and model views, Save As, Export DXF (read back strictly),
// close and Open again. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/misc/Auger.h"
#include "items/misc/Baffle.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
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

// Pixels of the graphics box that differ from its background.
int DrawnPixels(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

struct RunCase {
    const char* item;
    std::int16_t type;                                  // the type the run draws
    std::vector<std::pair<int, const char*>> entries;  // its boxes
    int patterns;                                       // pattern surfaces drawn
    int models;                                         // model surfaces drawn
    bool folds;                                         // the pattern has fold lines
};

// The pattern surfaces the item made last.
std::vector<const CRuleSurf*> Patterns(frmItem& w) {
    std::vector<const CRuleSurf*> out;
    if (w.Multiple) {
        if (const SurfsPtr list = w.Item()->PatternSurfaceList())
            for (const CRuleSurf& s : *list) out.push_back(&s);
    } else if (w.Item()->PatternSurface()) {
        out.push_back(w.Item()->PatternSurface().get());
    }
    return out;
}

// The model surfaces the item made last.
int Models(frmItem& w) {
    if (!w.Multiple) return w.Item()->ModelSurface() ? 1 : 0;
    const SurfsPtr list = w.Item()->ModelSurfaceList();
    return list ? list->Count() : 0;
}

class MiscEndToEnd : public ::testing::TestWithParam<RunCase> {
protected:
    MiscEndToEnd()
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
    ~MiscEndToEnd() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1) {
                if (t->toolTip().toStdString() == GetParam().item) {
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

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

TEST_P(MiscEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);

    gMainForm->RunCommand(MainCommand::New);
    frmItem* w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), 0);
    for (int i = 0; i < run.type; ++i) w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);

    // the pattern
    messages_->Clear();
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item());
    const auto patterns = Patterns(*w);
    ASSERT_EQ(static_cast<int>(patterns.size()), run.patterns);
    for (const CRuleSurf* p : patterns) {
        for (const C3DPoints* l : {p->List1.get(), p->List2.get(), p->List3.get()}) {
            if (!l) continue;
            for (const C3DPoint& q : *l) {
                EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
                EXPECT_EQ(q.z, 0);
            }
        }
    }

    // a model view
    w->btnView[0]->click();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    EXPECT_EQ(Models(*w), run.models);

    // Save As
    const std::string tsr = Path("item.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));
    EXPECT_EQ(FirstLines(tsr, 3),
              (std::vector<std::string>{"Tessaro Development-3.3.3", run.item, std::to_string(run.type)}));

    // Export DXF, read back by a strict reader: the cut outline and the fold lines
    w->btnView[9]->click();
    const std::string dxf = Path("item.dxf");
    fileAnswers_.push_back(dxf);
    gMainForm->RunCommand(MainCommand::ExportDXF);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const auto read = testsupport::ReadBackDxf(dxf);
    ASSERT_TRUE(read.ok) << read.output;
    EXPECT_EQ(read.auditErrors, 0);
    int cut = 0, fold = 0;
    for (const auto& [type, layers] : read.counts) {
        for (const auto& [layer, count] : layers) {
            if (layer == gOptions.DXFCutLayer) cut += count;
            if (layer == gOptions.DXFFoldLayer) fold += count;
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_EQ(fold > 0, run.folds);

    // close without saving, open again: the type, the boxes and the drawing come back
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
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item());
    EXPECT_EQ(Models(*w), run.models);  // the model view it was saved in

    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Exit);
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MiscEndToEnd,
    ::testing::Values(RunCase{"Auger", 1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}}, 4, 4, true},
                      RunCase{"Elliptical Hole",
                              0,
                              {{0, "100"}, {1, "60"}, {2, "300"}, {3, "200"}, {4, "150"}, {5, "100"}},
                              1,
                              1,
                              false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.index == 0 ? "Auger" : "EllipticalHole"; });

}  // namespace
}  // namespace tessaro
