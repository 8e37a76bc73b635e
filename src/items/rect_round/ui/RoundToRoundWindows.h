#pragma once
// The two item windows on CRoundToRound: "Round to Round" (frmRoundToRound, three types)
// and "Offset Cylinder" (frmOffsetCylinder, two types). Each is the item-window template
// with its diagrams and dimension boxes; the readings live in
// items/rect_round/RoundToRoundParams.h.

#include <functional>
#include <memory>
#include <optional>

#include "items/rect_round/RoundToRoundParams.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

// What the two windows share: the item class, the start-up settings and the reading
// hand-over; each window brings its reading and help number.
class RoundToRoundWindow : public frmItem {
protected:
    using Reader = std::function<std::optional<RoundToRoundReading>(const ParameterInput&)>;
    RoundToRoundWindow(const ItemWindowSpec& spec, Reader read, int helpContext);

    std::shared_ptr<CItem> NewItem() override;
    bool ReadParameters() override;
    void InitDisplay() override;

private:
    Reader read_;
    int helpContext_;
};

class frmRoundToRound : public RoundToRoundWindow {
    Q_OBJECT
public:
    frmRoundToRound();
    static ItemWindowSpec Spec();
};

class frmOffsetCylinder : public RoundToRoundWindow {
    Q_OBJECT
public:
    frmOffsetCylinder();
    static ItemWindowSpec Spec();
};

// Registers the two windows with the item-window catalogue.
void RegisterRoundToRoundWindows();

} // namespace tessaro
