#pragma once
// The item windows on CPipeToCone: "Pipe to Cone" (frmPipeToCone, three types: a
// horizontal, a vertical and an angled pipe, each with its offset on a second page) and
// "Cyclone (Cone)" (frmCyclone2, the conical body of a cyclone with its tangential inlet).
// Both develop one piece at a time, chosen with the option buttons of the frame "Select
// Pattern"; the diagram shows the chosen piece solid and the other dashed. The readings
// live in items/cones_branches/PipeToConeParams.h.

#include <QLabel>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/cones_branches/PipeToConeParams.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

// What the two windows share: the item, the piece choice and its diagrams, the reading.
class PipeToConeWindow : public frmItem {
    Q_OBJECT
public:
    using Reader = std::optional<PipeToConeReading> (*)(const ParameterInput&, std::int16_t, bool);
    // A type's diagram with the cone piece chosen and with the pipe piece chosen.
    struct PieceDiagrams {
        std::string cone;
        std::string pipe;
    };
    struct Setup {
        Reader read = nullptr;
        bool checksSwitchPages = false;
        std::vector<PieceDiagrams> diagrams;  // one per type
        int helpContext = 0;
        std::int16_t lapEnable = 0;
    };

protected:
    PipeToConeWindow(const ItemWindowSpec& spec, Setup setup);

    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;
    // The new type's page shows the chosen piece.
    void TypeChanged() override;
    // optPatternSelect_Click: the piece and its diagram; nothing is redrawn.
    void OptionClicked(OptionArray array, int index) override;
    // Every type's page takes the diagram of the chosen piece (the cone for choice 1).
    void ShowDiagram();
    // The piece choice in "Select Pattern"; each derived constructor runs it after Load().
    void FinishLayout();

private:
    Setup setup_;
};

class frmPipeToCone : public PipeToConeWindow {
    Q_OBJECT
public:
    frmPipeToCone();
    static ItemWindowSpec Spec();
};

class frmCyclone2 : public PipeToConeWindow {
    Q_OBJECT
public:
    frmCyclone2();
    static ItemWindowSpec Spec();

    // The panel that holds boxes 6 to 12: never shown; the boxes are validated and
    // stored with the others and read by nothing.
    QLabel* Picture2 = nullptr;
};

// Registers the two windows with the item-window catalogue.
void RegisterPipeToConeWindows();

} // namespace tessaro
