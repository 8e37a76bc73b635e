// Every dimension box of every item window, typed as 1e10, 1e300, 1e-10 and -1e10 into an
// otherwise drawable set of entries, then the pattern view pressed: the view shows a
// drawing or a message says why not. Never an empty view without a word.
//
// The drawable entries are found per window and type from the windows' own checks: every
// box of the type starts at 100 and a box a check refuses is put right from its message
// (greater than, less than, whole number, ...) until the pattern view draws.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "kernel/NumberText.h"
#include "settings/ItemCatalogue.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

// Pixels of the graphics box that differ from its first pixel.
int InkPixels(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) ++n;
    return n;
}

std::unique_ptr<frmItem> OpenWindow(const CatalogueEntry& e) {
    const ItemWindowFactory make = FindItemWindowFactory(e.window);
    if (!make) return nullptr;
    std::unique_ptr<frmItem> w(dynamic_cast<frmItem*>(make()));
    if (!w) return nullptr;
    w->SetCaption("Development 1");
    w->SetCategory(e.name);
    w->resize(1000, 700);
    w->show();
    return w;
}

std::vector<int> BoxesOfType(frmItem& w, int type) {
    std::vector<int> out;
    for (size_t i = 0; i < w.txtParameter.size(); ++i) {
        QWidget* box = w.txtParameter[i];
        QWidget* page = w.Picture1.at(static_cast<size_t>(type));
        QWidget* more = static_cast<size_t>(type) < w.pboxMore.size() ? w.pboxMore[static_cast<size_t>(type)] : nullptr;
        if ((page && page->isAncestorOf(box)) || (more && more->isAncestorOf(box))) out.push_back(static_cast<int>(i));
    }
    return out;
}

// The limit a check's message ends in.
bool TrailingNumber(const std::string& text, double& v) {
    const auto at = text.find_last_of(' ');
    if (at == std::string::npos) return false;
    const auto n = ParseNumber(text.substr(at + 1));
    if (!n) return false;
    v = *n;
    return true;
}

std::string Text(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// Opens the window at the type and puts its entries right until the pattern view draws.
// Answers the window, drawn, or nothing.
std::unique_ptr<frmItem> DrawableWindow(const CatalogueEntry& e, int type, ScriptedMessages& messages,
                                        std::vector<std::string>& base, std::string& why) {
    auto w = OpenWindow(e);
    if (!w) return nullptr;
    for (int k = 0; k < 10 && w->Dtype() > 0; ++k) w->btnPoint[1]->click();
    for (int k = 0; k < type; ++k) w->btnPoint[0]->click();
    if (w->Dtype() != type) return nullptr;
    const std::vector<int> boxes = BoxesOfType(*w, type);
    if (const auto it = w->Options.find(OptionArray::optPatternSelect); it != w->Options.end() && !it->second.empty())
        it->second.front()->click();
    for (int i : boxes) w->SetParameterText(i, "100");
    for (int attempt = 0; attempt < 40; ++attempt) {
        for (QLineEdit* b : w->txtParameter) b->deselect();
        messages.Clear();
        w->btnView[9]->click();
        if (w->ModelValid()) {
            base.clear();
            for (QLineEdit* b : w->txtParameter) base.push_back(b->text().toStdString());
            return w;
        }
        if (messages.shown.empty()) {
            why = "no message";
            return nullptr;
        }
        const std::string m = messages.shown.front().prompt;
        int bad = -1;
        for (int i : boxes)
            if (w->focusWidget() == w->txtParameter[static_cast<size_t>(i)]) bad = i;
        if (bad < 0) {
            why = "no box: " + m;
            return nullptr;
        }
        const double v = ParseNumber(w->txtParameter[static_cast<size_t>(bad)]->text().toStdString()).value_or(0);
        double limit = 0;
        double next = v;
        const bool hasLimit = TrailingNumber(m, limit);
        if (m.find("greater than 0") != std::string::npos) next = 10;
        else if (m.find("greater than") != std::string::npos && hasLimit) next = limit + std::max(10.0, std::fabs(limit) * 0.5);
        else if (m.find("equal to or less than") != std::string::npos && hasLimit) next = limit > 0 ? limit * 0.8 : limit - 1;
        else if (m.find("less than") != std::string::npos && hasLimit) next = limit > 0 ? limit * 0.5 : limit - 10;
        else if (m.find("cannot be equal to") != std::string::npos) next = v + 7;
        else if (m.find("integer") != std::string::npos) next = std::round(v);
        else if (m.find("material thickness") != std::string::npos) next = v * 2 + 10;
        else if (m.find("cannot be 0") != std::string::npos) next = 10;
        else {
            why = m;
            return nullptr;
        }
        w->SetParameterText(bad, Text(next));
    }
    return nullptr;
}

TEST(EntrySweep, EveryBoxTypedHugeTinyOrNegativeDrawsOrSaysWhy) {
    testing::App();
    ScopedScriptedMessages messages;
    RegisterItemWindows();
    const char* values[] = {"1e10", "1e300", "1e-10", "-1e10"};
    int silent = 0, entries = 0, windowTypes = 0, skipped = 0;
    std::ostringstream report;
    const auto start = std::chrono::steady_clock::now();
    for (const CatalogueEntry& e : ItemCatalogue()) {
        const std::string name = e.name;
        // Their pattern view is empty by design; the mesh comes from a file.
        if (name == "Bends" || name == "Rectangular Tee" || name == "Imported Mesh") continue;
        auto probe = OpenWindow(e);
        if (!probe) {
            report << name << ": no window\n";
            continue;
        }
        const int types = static_cast<int>(probe->Picture1.size());
        probe.reset();
        for (int type = 0; type < types; ++type) {
            std::vector<std::string> base;
            std::string why;
            auto w = DrawableWindow(e, type, *messages, base, why);
            if (!w) {
                ++skipped;
                report << name << " type " << type + 1 << ": no drawable entries found (" << why << ")\n";
                continue;
            }
            ++windowTypes;
            for (int i : BoxesOfType(*w, type)) {
                for (const char* v : values) {
                    ++entries;
                    w->SetParameterText(i, v);
                    messages->Clear();
                    w->btnView[9]->click();
                    const bool said = !messages->shown.empty();
                    if (!said && InkPixels(*w) == 0) {
                        ++silent;
                        report << name << " type " << type + 1 << " box " << i << " = " << v << "\n";
                    }
                    w->SetParameterText(i, base[static_cast<size_t>(i)]);
                }
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << report.str() << "window types swept " << windowTypes << ", not drawable " << skipped << ", entries "
              << entries << ", silent empty views " << silent << ", " << seconds << " s\n";
    EXPECT_EQ(silent, 0);
}

}  // namespace
}  // namespace tessaro
