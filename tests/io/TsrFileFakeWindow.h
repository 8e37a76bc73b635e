/*
 * Stands in for an item window and its display so that parameter files can be saved from and
 * loaded into plain fields without a user interface, and gives tests a scratch folder and
 * whole-file read and write helpers. The file code reaches the window only through the
 * ItemWindowAccess overrides and the display only through FakeDisplay, so every call lands in a
 * public field a test sets beforehand and inspects afterward. Counters record shows, redraws and
 * zooms, and clicks records each option the code chooses.
 */
#pragma once
// A plain item window and display for the parameter-file tests, plus a scratch folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "io/ItemWindowAccess.h"
#include "settings/PatternSettings.h"

namespace tessaro::test {

// FileState hands out a copy of state and SetFileState overwrites it whole; dimensions starts
// null, which is how a display without a dimension list looks.
class FakeDisplay : public DisplayFileAccess {
public:
    DisplayFileState state;
    DimensionsPtr dimensions;

    // The rotation and move points start non-null because a save throws when one of them is
    // missing.
    FakeDisplay() {
        state.RotationPoint = std::make_shared<C3DPoint>();
        state.MovePoint1 = std::make_shared<C3DPoint>();
        state.MovePoint2 = std::make_shared<C3DPoint>();
    }
    DisplayFileState FileState() const override { return state; }
    void SetFileState(const DisplayFileState& s) override { state = s; }
    DimensionsPtr DisplayDimensions() const override { return dimensions; }
};

class FakeWindow : public ItemWindowAccess {
public:
    std::vector<std::string> boxes;
    // Only arrays with a key here exist: HasOptionArray checks the key, while OptionCount and
    // OptionChosen use at() and throw std::out_of_range for any other array.
    std::map<OptionArray, std::vector<bool>> options;  // arrays the window has
    std::vector<bool> panels = std::vector<bool>(4, false);
    std::string typeLabel;
    // Failed saves must leave this default caption in place, which tests compare against.
    std::string caption = "Development 1";
    int shown = 0;
    int redraws = 0;
    int zooms = 0;
    bool modelValid = true;
    std::vector<std::pair<OptionArray, int>> clicks;  // buttons chosen by program

    FakeDisplay display;
    ViewListPtr views = NewViewList();
    std::shared_ptr<CPatternSettings> settings = std::make_shared<CPatternSettings>();
    DimensionsPtr dims = NewDimensions();
    LabelsPtr labels = NewLabels();
    std::int16_t dtype = 0;
    std::string category = "Right Cone";
    std::string comment1, comment2;

    // ParameterCount is the size of boxes, and the accessors use at(), so an index past the end
    // throws instead of growing the list.
    explicit FakeWindow(std::vector<std::string> b = {"", "", ""}) : boxes(std::move(b)) {}

    int ParameterCount() const override { return static_cast<int>(boxes.size()); }
    std::string ParameterText(int i) const override { return boxes.at(i); }
    void SetParameterText(int i, const std::string& t) override { boxes.at(i) = t; }

    bool HasOptionArray(OptionArray a) const override { return options.count(a) != 0; }
    int OptionCount(OptionArray a) const override { return static_cast<int>(options.at(a).size()); }
    bool OptionChosen(OptionArray a, int i) const override { return options.at(a).at(i); }
    // Choosing clears the whole array and records the click; unchoosing clears one button and
    // records nothing. Choosing 1 in {true, false} gives {false, true} and adds (array, 1) to
    // clicks.
    void ChooseOption(OptionArray a, int i, bool chosen) override {
        auto& arr = options.at(a);
        if (chosen) {
            for (auto&& b : arr) b = false;
            clicks.emplace_back(a, i);
        }
        arr.at(i) = chosen;
    }

    int DiagramPanelCount() const override { return static_cast<int>(panels.size()); }
    void SetDiagramPanelVisible(int i, bool v) override { panels.at(i) = v; }
    void SetTypeLabel(const std::string& t) override { typeLabel = t; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void Show() override { ++shown; }

    DisplayFileAccess& Display() override { return display; }
    // These return references, so a load may reseat the pointers; tests keep the old pointer to
    // tell replacement from change in place.
    ViewListPtr& ViewList() override { return views; }
    std::shared_ptr<CPatternSettings>& PatternSettings() override { return settings; }
    DimensionsPtr& DimensionList() override { return dims; }
    LabelsPtr& LabelList() override { return labels; }
    std::int16_t& Dtype() override { return dtype; }
    std::string Category() const override { return category; }
    std::string& Comment1() override { return comment1; }
    std::string& Comment2() override { return comment2; }
    bool ModelValid() const override { return modelValid; }
    void RefreshDrawing() override { ++redraws; }
    void ZoomExtents() override { ++zooms; }
};

// A window like the rectangle-to-round one: both angle arrays and a pattern choice.
inline FakeWindow WindowWithOptions() {
    FakeWindow w({"1200", "800", "600"});
    w.options[OptionArray::optTopAngle] = {true, false};
    w.options[OptionArray::optBaseAngle] = {false, true};
    w.options[OptionArray::optPatternSelect] = {false, true, false};
    return w;
}

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    // The process id and a per-process counter give each object its own folder, and any leftover
    // of that name is removed first.
    ScratchDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tsr_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& path) {
    // Binary mode keeps CR LF ends exactly, which byte-for-byte comparisons need.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Joins lines with CR LF after each.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    // Every line, the last included, gets CR LF: {"a", " "} gives "a\r\n \r\n"; an empty list
    // gives "".
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

} // namespace tessaro::test
