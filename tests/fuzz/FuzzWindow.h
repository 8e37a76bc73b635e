/*
 * Gives the parameter-file target an in-memory item window. Parameter boxes are a vector of
 * strings indexed from 0, and option arrays are a map from array to button states. Every other
 * accessor hands back a field the window owns, so the code under test can read it or replace it in
 * place. FuzzDisplay stores the file state it is given and returns it, along with a dimensions
 * pointer that is left unset. Drawing, showing, zooming and panel visibility do nothing, and the
 * model always reports valid.
 */
#pragma once
// A plain item window and display for the parameter-file target and its seeds: three
// dimension boxes and every option array a window can have.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/ItemWindowAccess.h"
#include "settings/PatternSettings.h"

namespace tessaro::fuzz {

class FuzzDisplay : public DisplayFileAccess {
public:
    DisplayFileState state;
    DimensionsPtr dimensions;
    DisplayFileState FileState() const override { return state; }
    void SetFileState(const DisplayFileState& s) override { state = s; }
    DimensionsPtr DisplayDimensions() const override { return dimensions; }
};

class FuzzWindow : public ItemWindowAccess {
public:
    // Three boxes, so ParameterCount is 3; an index outside 0 to 2 throws from at().
    std::vector<std::string> boxes{"600", "200", "450"};
    // Only these four arrays exist. HasOptionArray is false for any other array, while
    // OptionCount, OptionChosen and ChooseOption reach it through at() and throw
    // std::out_of_range.
    std::map<OptionArray, std::vector<bool>> options{{OptionArray::optTopAngle, {true, false}},
                                                     {OptionArray::optBaseAngle, {false, true}},
                                                     {OptionArray::optPatternSelect, {true, false, false}},
                                                     {OptionArray::optFlushSide, {true, false}}};
    std::string caption = "Development 1";
    FuzzDisplay display;
    ViewListPtr views = NewViewList();
    std::shared_ptr<CPatternSettings> settings = std::make_shared<CPatternSettings>();
    DimensionsPtr dims = NewDimensions();
    LabelsPtr labels = NewLabels();
    std::int16_t dtype = 0;
    std::string comment1, comment2;

    int ParameterCount() const override { return static_cast<int>(boxes.size()); }
    std::string ParameterText(int i) const override { return boxes.at(static_cast<size_t>(i)); }
    void SetParameterText(int i, const std::string& t) override { boxes.at(static_cast<size_t>(i)) = t; }
    bool HasOptionArray(OptionArray a) const override { return options.count(a) != 0; }
    int OptionCount(OptionArray a) const override { return static_cast<int>(options.at(a).size()); }
    bool OptionChosen(OptionArray a, int i) const override { return options.at(a).at(static_cast<size_t>(i)); }
    // Acts like radio buttons: choosing a button first clears all of them, so optPatternSelect
    // {true,false,false} with ChooseOption(…, 2, true) becomes {false,false,true}. Unchoosing
    // clears only that button and can leave none chosen.
    void ChooseOption(OptionArray a, int i, bool chosen) override {
        auto& buttons = options.at(a);
        if (chosen)
            for (auto&& b : buttons) b = false;
        buttons.at(static_cast<size_t>(i)) = chosen;
    }
    int DiagramPanelCount() const override { return 4; }
    void SetDiagramPanelVisible(int, bool) override {}
    void SetTypeLabel(const std::string&) override {}
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void Show() override {}
    DisplayFileAccess& Display() override { return display; }
    // These return references, so the code under test can swap the shared pointers themselves, not
    // only their contents.
    ViewListPtr& ViewList() override { return views; }
    std::shared_ptr<CPatternSettings>& PatternSettings() override { return settings; }
    DimensionsPtr& DimensionList() override { return dims; }
    LabelsPtr& LabelList() override { return labels; }
    std::int16_t& Dtype() override { return dtype; }
    std::string Category() const override { return "Right Cone"; }
    std::string& Comment1() override { return comment1; }
    std::string& Comment2() override { return comment2; }
    bool ModelValid() const override { return true; }
    void RefreshDrawing() override {}
    void ZoomExtents() override {}
};

} // namespace tessaro::fuzz
