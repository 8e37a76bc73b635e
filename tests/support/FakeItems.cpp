/*
 * Builds test surfaces, fake items that create them on demand, and a harness that draws an item
 * onto a recording device. Each FakeItem builder is a std::function called anew by ConstructModel
 * or DevelopModel, so every call yields fresh surfaces. DisplayPass wires a CObjectDisplay to a
 * RecordingDevice once; Run must come before the query methods, which only filter what the last
 * pass recorded.
 */
#include "support/FakeItems.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Triangulation.h"
#include "settings/PatternSettings.h"

namespace tessaro::testing {

SurfPtr MakeStrip(const std::vector<std::int16_t>& flags, double step, double width, double x0, double y0) {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Zero-based index i sits at x0 + i*step: flags {1,0,1} with step 10 give x 0, 10 and 20,
        // both edges sharing each x and flag; empty flags give two empty lists.
        const double x = x0 + static_cast<double>(i) * step;
        s->List1->Add(x, y0, 0, flags[i]);
        s->List2->Add(x, y0 + width, 0, flags[i]);
    }
    return s;
}

SurfPtr MakeCylinderModel(double radius, double height, std::int32_t segs) {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    const std::int32_t n = 2 * segs + 1;
    for (std::int32_t k = 1; k <= n; ++k) {
        // The angle steps by TWO_PI/(2*segs), so point 1 and point n fall at 0 and TWO_PI; with
        // segs 2, n is 5, the angles go from 0 to TWO_PI in quarters and the flags are 1,0,1,0,1.
        const double a = (k - 1) * TWO_PI / (2 * segs);
        const std::int16_t flag = (k % 2 == 1) ? 1 : 0;
        s->List1->Add(radius * std::cos(a), radius * std::sin(a), 0, flag);
        s->List2->Add(radius * std::cos(a), radius * std::sin(a), height, flag);
    }
    return s;
}

SurfPtr DevelopByTriangulation(const SurfPtr& model) {
    CTriangulation t;
    // ModelSurface must be set before DevelopSurface; the result is read from Pattern.
    t.ModelSurface = model;
    t.DevelopSurface();
    return t.Pattern;
}

void FakeItem::ConstructModel() {
    // The counter goes up before the failure check, so failed calls are counted too.
    ++constructCalls;
    if (failConstruct) throw TessaroError(ErrorKind::DivisionByZero, "Division by zero");
    // An unset builder stores nullptr, clearing any surface left from an earlier call.
    modelSurface_ = model ? model() : nullptr;
    modelSurfaceList_ = modelList ? modelList() : nullptr;
}

void FakeItem::DevelopModel() {
    ++developCalls;
    if (failDevelop) throw TessaroError(ErrorKind::DivisionByZero, "Division by zero");
    patternSurface_ = pattern ? pattern() : nullptr;
    patternSurfaceList_ = patternList ? patternList() : nullptr;
}

std::shared_ptr<FakeItem> StripItem(const std::vector<std::int16_t>& flags, double step, double width, double x0,
                                    double y0) {
    auto item = std::make_shared<FakeItem>();
    item->model = [=] { return MakeStrip(flags, step, width, x0, y0); };
    // Copies the builder, so the pattern is a separate strip equal to the model, built anew on
    // each call.
    item->pattern = item->model;
    return item;
}

std::shared_ptr<FakeItem> CylinderItem(double radius, double height, std::int32_t segs) {
    auto item = std::make_shared<FakeItem>();
    item->model = [=] { return MakeCylinderModel(radius, height, segs); };
    // Builds its own model each time and develops that, so no surface is shared with the model.
    item->pattern = [=] { return DevelopByTriangulation(MakeCylinderModel(radius, height, segs)); };
    return item;
}

std::shared_ptr<FakeItem> MultiItem(std::vector<std::function<SurfPtr()>> surfaces) {
    auto item = std::make_shared<FakeItem>();
    // Captures the builders by value; each call makes a new list, calling every builder once in
    // order.
    item->modelList = [=] {
        auto list = std::make_shared<CRuleSurfs>();
        for (const auto& make : surfaces) list->Add(make());
        return list;
    };
    item->patternList = item->modelList;
    return item;
}

DisplayPass::DisplayPass(std::shared_ptr<CItem> item, bool patternView, bool multiple)
    : device(std::make_shared<RecordingDevice>(800, 600)) {
    display.TextSize = 2;
    display.Decimals = 2;
    display.Multiple = multiple;
    display.DisplayDevice = device;
    display.PatternSettings = std::make_shared<CPatternSettings>();
    display.NewObject = std::move(item);
    display.DimensionList = NewDimensions();
    display.LabelList = NewLabels();
    display.ViewList = NewViewList();
    display.RotationPoint = std::make_shared<C3DPoint>();
    display.MovePoint1 = std::make_shared<C3DPoint>();
    display.MovePoint2 = std::make_shared<C3DPoint>();
    CViewPoint v;
    v.ZoomFactor = 1;
    v.Patternview = patternView;
    v.FromXY = HALF_PI;  // the model view from straight above
    display.ViewList->Add(v);
}

void DisplayPass::Run() {
    // Clearing first makes the queries see only this pass.
    device->Forget();
    display.DisplayObject();
}

std::vector<RecordedPolyline> DisplayPass::PolylinesOfType(std::int16_t lineType) const {
    std::vector<RecordedPolyline> out;
    for (const auto& p : device->polylines)
        if (p.lineType == lineType) out.push_back(p);
    return out;
}

std::vector<RecordedText> DisplayPass::TextsStartingWith(const std::string& prefix) const {
    std::vector<RecordedText> out;
    for (const auto& t : device->texts)
        if (t.text.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

const RecordedText* DisplayPass::FindText(const std::string& text) const {
    // Returns the first exact match as a pointer into the device's record, usable only until that
    // record changes; nullptr if none matches.
    for (const auto& t : device->texts)
        if (t.text == text) return &t;
    return nullptr;
}

} // namespace tessaro::testing
