#include "support/ui/SampleFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QToolButton>
#include <QWidget>
#include <fstream>
#include <memory>

#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ItemCatalogue.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmItem.h"

namespace tessaro::testing {

const std::vector<SampleFile>& SampleFiles() {
    static const std::vector<SampleFile> samples = {
        // A right-angled elbow of a duct 250 wide and 200 deep: both side walls and the
        // cheek developed.
        {"Mitre Elbow",
         "Mitre Elbow.Tsr",
         {{0, "250"}, {1, "500"}, {2, "400"}, {3, "90"}, {4, "200"}},
         9,
         true},
        // A square tee: a stem 200 wide into a run 250 wide, 200 deep.
        {"Rectangular Tee",
         "Rectangular Tee.Tsr",
         {{0, "200"}, {1, "450"}, {2, "400"}, {3, "400"}, {4, "250"}, {5, "250"}, {6, "200"}},
         0,
         false},
        // A strip 150 wide bent into a hat: down, along, up and on, every bend of radius 100.
        {"Bends",
         "Bends.Tsr",
         {{0, "150"},
          {4, "500"},
          {5, "0"},
          {6, "100"},
          {7, "500"},
          {8, "-400"},
          {9, "100"},
          {10, "1000"},
          {11, "-400"},
          {12, "100"},
          {13, "1000"},
          {14, "0"},
          {15, "100"},
          {16, "1500"},
          {17, "0"}},
         0,
         false},
        // A quarter-round of radius 150 along an offset path: up 300 over 400, 600 level,
        // down 300 over 400.
        {"Tavlin Mitre",
         "Tavlin Mitre.Tsr",
         {{0, "150"}, {1, "600"}, {2, "400"}, {3, "400"}, {4, "300"}},
         9,
         true},
    };
    return samples;
}

namespace {

// Keeps the program-wide values a sample is written with and puts the caller's back.
class WriterContext {
public:
    WriterContext() : options_(gOptions), title_(gAppTitle) {
        InstallProgramParts();
        gOptions = COptions();
        gOptions.WindowState = 0;  // the window as placed, not maximised
        gAppTitle = "Tessaro Development";
    }
    ~WriterContext() {
        gOptions = options_;
        gAppTitle = title_;
    }
    WriterContext(const WriterContext&) = delete;
    WriterContext& operator=(const WriterContext&) = delete;

private:
    COptions options_;
    std::string title_;
};

SampleWritten WriteSample(const SampleFile& sample, const std::string& folder, ScriptedMessages& messages) {
    SampleWritten out;
    out.path = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(sample.file)).toStdString();
    messages.shown.clear();
    const auto entry = FindCatalogueItem(sample.item);
    const ItemWindowFactory factory = entry ? FindItemWindowFactory(entry->window) : ItemWindowFactory();
    if (!factory) {
        out.messages.push_back("no window for " + sample.item);
        return out;
    }
    std::unique_ptr<QWidget> widget(factory());
    auto* w = dynamic_cast<frmItem*>(widget.get());
    if (!w) {
        out.messages.push_back(sample.item + " is no item window");
        return out;
    }
    // As the main window opens an item window.
    w->SetCaption("Development 1");
    w->SetCategory(sample.item);
    w->resize(1000, 700);
    w->show();
    for (const auto& [index, text] : sample.boxes) w->SetParameterText(index, text);
    w->btnView[static_cast<size_t>(sample.view)]->click();
    out.drawn = w->ModelValid();
    if (out.drawn) w->SaveFile(out.path);
    for (const MessageBoxRequest& m : messages.shown) out.messages.push_back(m.prompt);
    return out;
}

} // namespace

std::vector<SampleWritten> WriteSampleFiles(const std::string& folder) {
    const WriterContext context;
    ScopedScriptedMessages messages;
    std::vector<SampleWritten> written;
    for (const SampleFile& sample : SampleFiles()) written.push_back(WriteSample(sample, folder, *messages));
    return written;
}

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<int> ViewZoomLines(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // "Start ViewPoint", AroundZ, FromXY, PanX, PanY, ZoomFactor, Patternview
        if (lines[i] == "Start ViewPoint") return {static_cast<int>(i) + 3, static_cast<int>(i) + 4, static_cast<int>(i) + 5};
    }
    return {};
}

}  // namespace tessaro::testing
