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
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;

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

class MiscEndToEnd : public testing::ItemEndToEndWithParam<RunCase> {
protected:
};

TEST_P(MiscEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(run.item, w));
    EXPECT_EQ(w->Dtype(), 0);
    for (int i = 0; i < run.type; ++i) w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);

    // the pattern
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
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
    DrawModel(*w);
    EXPECT_EQ(Models(*w), run.models);

    // Save As
    const std::string tsr = Path("item.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, run.item, run.type));

    // Export DXF, read back by a strict reader: the cut outline and the fold lines
    w->btnView[9]->click();
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("item.dxf"), read));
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
    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item());
    EXPECT_EQ(Models(*w), run.models);  // the model view it was saved in

    ExitWithoutSaving();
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
