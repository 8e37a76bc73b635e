#pragma once
// The item windows of the two cone-and-pipe elbows: "Cone to Pipe Elbow"
// (frmElbowPipeCone1, a cone standing on its base, the pipe leaving its upper end) and
// "Pipe to Cone Elbow" (frmElbowPipeCone2, a pipe standing on its open end, the cone
// leaving its upper end). One window made twice over: each is the shared window with its
// diagrams, box places, help topic and reading orientation. Both have two types (the axes
// at 90 degrees, or at an entered angle), and the option buttons "Cone" and "Pipe" in the
// pattern frame choose the piece the pattern view develops. The readings live in
// items/elbows/ElbowPipeToConeParams.h.

#include <memory>
#include <string>
#include <vector>

#include "items/elbows/ElbowPipeToConeParams.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

class ElbowPipeConeWindow : public frmItem {
    Q_OBJECT
public:
    // What makes one of the two windows.
    struct Setup {
        PipeConeOrientation orientation = PipeConeOrientation::ConeToPipe;
        int helpContext = 0;
    };

protected:
    ElbowPipeConeWindow(const ItemWindowSpec& spec, Setup setup);
    // The ItemWindowSpec of both windows: the two diagrams, the boxes at the given places (Type 1's
    // four, then Type 2's five), "90" beside Type 1's angle and the two option buttons.
    struct BoxPlace {
        double left, top;
    };
    static ItemWindowSpec SpecOf(const std::string& diagramStem, const std::vector<BoxPlace>& boxes,
                                 BoxPlace fixedAngle);

    // "Cone" and "Pipe" in a row under the text size, after the window's Load().
    void PlacePieceOptions();

    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;

private:
    Setup setup_;
};

class frmElbowPipeCone1 : public ElbowPipeConeWindow {
    Q_OBJECT
public:
    frmElbowPipeCone1();
    static ItemWindowSpec Spec();
};

class frmElbowPipeCone2 : public ElbowPipeConeWindow {
    Q_OBJECT
public:
    frmElbowPipeCone2();
    static ItemWindowSpec Spec();
};

// Registers the two windows with the item-window catalogue.
void RegisterElbowPipeConeWindows();

} // namespace tessaro
