// The whole program, offscreen, with the three windows the picture menu does not offer:
// "Bends", "Mitre Elbow" and "Rectangular Tee" open only from parameter files. Each run
// writes a parameter file by hand, opens it with File > Open, draws model and pattern
// views, exports the model to DXF (read back by a strict reader), saves it under a new
// name, closes, opens that file again and checks every box came back.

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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/bends/Bends.h"
#include "items/elbows/MitreElbow.h"
#include "items/misc/RectTee.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;
using testing::DrawnPixels;

// A parameter file as the program writes one: the item, its type, a model view from the
// front, 8 segments and nothing else set, the boxes' texts, two comment lines.
void WriteParameterFile(const std::string& path, const std::string& item, int dtype,
                        const std::vector<std::string>& boxes) {
    std::vector<std::string> lines = {
        "Tessaro Development-3.3.3", item, std::to_string(dtype), "End Header", " ",
        "Start ViewPoint", "0.785398163397448", "0.5", "0", "0", "1", "False", "End ViewPoint", " ",
        "Start Pattern Settings", "0", "8", "0", "False", "0", "False", "0", "200", "150", "No Border", " ",
        "7", "0", "0", "0", "0", "0", "False", "mean", "0", "False", "End Pattern Settings", " ",
        "Start Standard TextBoxes"};
    lines.insert(lines.end(), boxes.begin(), boxes.end());
    for (const char* l : {"End Standard TextBoxes", " ", "Start Angle Option Buttons", "End Angle Option Buttons",
                          " ", "Start Pattern Select Option Buttons", "End Pattern Select Option Buttons", " ",
                          "Start Flush Side Option Buttons", "End Flush Side Option Buttons", " ", "Start Rotation",
                          "0", "0", "0", "0", "End Rotation", " ", "Start Move", "0", "0", "0", "0", "0", "0",
                          "End Move", " ", "Start Requests", "False", "False", "False", "False", "False",
                          "End Requests", "", "Start LabelPoint", "End LabelPoint", " ", "Start Dimensions",
                          "End Dimensions", " ", "Start Comments", "from a file", "", "End Comments", " "})
        lines.push_back(l);
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

struct FileRun {
    std::string item;
    int dtype;
    std::vector<std::string> boxes;
    bool hasPattern;
    std::function<void(frmItem&)> checkItem;  // after the file is opened
};

class FileOnlyItems : public ::testing::Test {
protected:
    FileOnlyItems()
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
    ~FileOnlyItems() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    int Play(QDialog& d) {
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

    frmItem* OpenFile(const std::string& path) {
        fileAnswers_.push_back(path);
        messages_->Clear();
        gMainForm->RunCommand(MainCommand::Open);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        return Active();
    }

    void ExpectBoxes(frmItem& w, const FileRun& r) {
        ASSERT_EQ(w.ParameterCount(), static_cast<int>(r.boxes.size()));
        for (size_t i = 0; i < r.boxes.size(); ++i) EXPECT_EQ(w.ParameterText(static_cast<int>(i)), r.boxes[i]) << i;
    }

    void Go(const FileRun& r) {
        Main();
        QCoreApplication::processEvents();
        ASSERT_TRUE(gMainForm);
        const std::string file = Path("written.Tsr");
        WriteParameterFile(file, r.item, r.dtype, r.boxes);

        frmItem* w = OpenFile(file);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), r.item);
        EXPECT_EQ(w->Caption(), file);
        EXPECT_EQ(w->Dtype(), r.dtype);
        ExpectBoxes(*w, r);
        EXPECT_EQ(w->PatternSettings()->segs, 8);
        ASSERT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 200);
        ASSERT_TRUE(w->Item());
        r.checkItem(*w);

        // The pattern view: the pieces, or for a modelled-only item an empty drawing area.
        messages_->Clear();
        w->btnView[9]->click();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_TRUE(w->ModelValid());
        if (r.hasPattern) {
            EXPECT_GT(DrawnPixels(*w), 200);
        } else {
            EXPECT_EQ(DrawnPixels(*w), 0);
        }
        gMainForm->RunCommand(MainCommand::ZoomExtents);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        if (!r.hasPattern) {
            // An empty drawing exports as an empty drawing, not as the model drawn before.
            const std::string empty = Path("pattern.dxf");
            fileAnswers_.push_back(empty);
            gMainForm->RunCommand(MainCommand::ExportDXF);
            const auto read = testsupport::ReadBackDxf(empty);
            ASSERT_TRUE(read.ok) << read.output;
            EXPECT_EQ(read.Total(), 0);
        }

        // The model, exported.
        w->btnView[2]->click();
        EXPECT_GT(DrawnPixels(*w), 200);
        const std::string dxf = Path("model.dxf");
        fileAnswers_.push_back(dxf);
        messages_->Clear();
        gMainForm->RunCommand(MainCommand::ExportDXF);
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"DXF successfully saved to: " + dxf});
        ASSERT_TRUE(std::filesystem::exists(dxf));
        const auto read = testsupport::ReadBackDxf(dxf);
        ASSERT_TRUE(read.ok) << read.output;
        EXPECT_EQ(read.auditErrors, 0);
        EXPECT_GT(read.Total(), 0);

        // Saved under a new name, closed, opened again.
        const std::string saved = Path("saved.Tsr");
        fileAnswers_.push_back(saved);
        gMainForm->RunCommand(MainCommand::SaveAs);
        ASSERT_TRUE(std::filesystem::exists(saved));
        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);

        w = OpenFile(saved);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), r.item);
        EXPECT_EQ(w->Dtype(), r.dtype);
        ExpectBoxes(*w, r);
        EXPECT_EQ(w->Comment1(), "from a file");
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 200);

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

TEST_F(FileOnlyItems, Bends) {
    // The start point's boxes and both end radii are not editable, yet a file may fill
    // them: the start point only turns the first leg, the end radius is the end's z.
    Go({"Bends", 0,
        {"2.5", "0", "-50", "7", "300", "0", "30", "300", "-200", "20", "500", "-200", "10", "500", "100", "40",
         "800", "100", "4"},
        false, [](frmItem& w) {
            auto& strip = dynamic_cast<CBends&>(*w.Item());
            EXPECT_EQ(strip.PlateWidth, 2.5);
            EXPECT_EQ(strip.PointsList->Item(1).y, -50);
            EXPECT_EQ(strip.PointsList->Item(1).z, 7);
            const C3DPoints& edge = *strip.ModelSurface()->List1;
            ASSERT_EQ(edge.Count(), 38);
            EXPECT_EQ(edge.Item(38).z, 4);
            EXPECT_EQ(edge.Item(1).x, 0);  // the strip starts at the origin all the same
        }});
}

TEST_F(FileOnlyItems, MitreElbow) {
    Go({"Mitre Elbow", 0, {"50", "100", "120", "90", "30"}, true, [](frmItem& w) {
            auto& elbow = dynamic_cast<CMitreElbow&>(*w.Item());
            EXPECT_EQ(elbow.ModelSurfaceList()->Item(1).List1->Count(), 7);
            EXPECT_EQ(elbow.End2Length, 120);
        }});
}

TEST_F(FileOnlyItems, SquareTee) {
    Go({"Rectangular Tee", 0, {"50", "100", "120", "80", "40", "30", "12", "0", "0", "0", "0", "0", "0", "0"}, false,
        [](frmItem& w) {
            auto& tee = dynamic_cast<CRectTee&>(*w.Item());
            EXPECT_NEAR(tee.ModelSurface()->List1->Item(4).x, 100, 1e-9);
            EXPECT_NEAR(tee.ModelSurface()->List1->Item(4).y, 120, 1e-9);
        }});
}

TEST_F(FileOnlyItems, AngledTee) {
    Go({"Rectangular Tee", 1, {"0", "0", "0", "0", "0", "0", "0", "200", "600", "1000", "900", "150", "60", "25"},
        false, [](frmItem& w) {
            auto& tee = dynamic_cast<CRectTee&>(*w.Item());
            EXPECT_EQ(tee.Dtype, 1);
            EXPECT_EQ(tee.End2RightPlanWidth, 150);
            EXPECT_EQ(tee.ModelSurface()->List1->Count(), 9);
        }});
}

}  // namespace
}  // namespace tessaro
