#pragma once
// Small stand-in items for tests of the display and of anything that draws an item:
// a flat strip with chosen fold flags, and a cylinder modelled as the round items model
// it and developed by triangulation. A FakeItem builds new surfaces on every call, as
// real item classes do, counts its calls and can be told to fail.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/ObjectDisplay.h"
#include "display/RecordingDevice.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro::testing {

// A flat strip in the x-y plane: ruling i runs from (x0 + (i-1)*step, y0) to
// (x0 + (i-1)*step, y0 + width); point i of both edge lists carries flags[i-1].
SurfPtr MakeStrip(const std::vector<std::int16_t>& flags, double step = 10, double width = 50, double x0 = 0,
                  double y0 = 0);

// A right cylinder's model as the round items build it: 2*segs+1 points round the base
// circle (List1, z 0) and the top circle (List2, z height) from angle 0, the odd-numbered
// points flagged 1.
SurfPtr MakeCylinderModel(double radius, double height, std::int32_t segs);

// The flat pattern of a surface developed by triangulation.
SurfPtr DevelopByTriangulation(const SurfPtr& model);

class FakeItem : public CItem {
public:
    // Builders of the surfaces; an unset builder leaves that surface absent.
    std::function<SurfPtr()> model;
    std::function<SurfPtr()> pattern;
    std::function<SurfsPtr()> modelList;
    std::function<SurfsPtr()> patternList;

    int constructCalls = 0;
    int developCalls = 0;
    bool failConstruct = false;  // ConstructModel raises
    bool failDevelop = false;    // DevelopModel raises

    void ConstructModel() override;
    void DevelopModel() override;
};

// An item whose model and pattern are both the strip of MakeStrip.
std::shared_ptr<FakeItem> StripItem(const std::vector<std::int16_t>& flags, double step = 10, double width = 50,
                                    double x0 = 0, double y0 = 0);
// An item whose model is MakeCylinderModel and whose pattern its triangulated development.
std::shared_ptr<FakeItem> CylinderItem(double radius, double height, std::int32_t segs);
// An item of several surfaces: each builder gives one surface, used for model and pattern.
std::shared_ptr<FakeItem> MultiItem(std::vector<std::function<SurfPtr()>> surfaces);

// A display set up as an item window's redraw sets it, over a recording device of
// 800 x 600 pixels with one current view (the pattern view or the view from above).
struct DisplayPass {
    std::shared_ptr<RecordingDevice> device;
    CObjectDisplay display;

    explicit DisplayPass(std::shared_ptr<CItem> item, bool patternView = true, bool multiple = false);

    // Forgets what was recorded and runs one drawing pass.
    void Run();

    // What the last pass recorded.
    std::vector<RecordedPolyline> PolylinesOfType(std::int16_t lineType) const;
    std::vector<RecordedText> TextsStartingWith(const std::string& prefix) const;
    const RecordedText* FindText(const std::string& text) const;
};

} // namespace tessaro::testing
