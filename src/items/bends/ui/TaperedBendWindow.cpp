#include "items/bends/ui/TaperedBendWindow.h"

#include <QLabel>

#include "items/bends/SegBendTapered.h"
#include "items/bends/TaperedBendParams.h"
#include "items/bends/ui/BendWindowParts.h"
#include "items/common/ui/PatternNote.h"
#include "items/common/ui/WindowInput.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

using bend_windows::At;
using bend_windows::Diagram;

FrmSegBendTapered::FrmSegBendTapered() : frmItem(Spec()) {
    Text1 = AddPatternNote(*this, "Note: All pieces of this shape are developed as they are cut from a single cone.\n");
    Load();
}

ItemWindowSpec FrmSegBendTapered::Spec() {
    ItemWindowSpec spec;
    // (The "More" page of the design holds no box and is never shown: none is made.)
    spec.types = {{Diagram("tapered_bend_1"), "", false}, {Diagram("tapered_bend_2"), "", false}};
    spec.boxes = {
        // Type 1: base diameter, top diameter, bend radius, number of pieces
        At(0, 1620, 2040), At(0, 120, 680), At(0, 1680, 360), At(0, 2160, 60),
        // Type 2: base diameter, top diameter, bend radius, bend angle, number of pieces
        At(1, 1620, 2040), At(1, 360, 600), At(1, 1680, 360), At(1, 120, 1980), At(1, 2160, 60),
    };
    spec.labels = {{0, 1140, 60, "Segments", 960}, {0, 360, 2100, "90", 500}, {1, 1140, 60, "Segments", 960}};
    spec.tabOrder = {2, 1, 0, 3, 5, 4, 6, 7, 8};
    return spec;
}

std::shared_ptr<CItem> FrmSegBendTapered::NewItem() { return std::make_shared<CSegBendTapered>(); }

void FrmSegBendTapered::InitDisplay() {
    StartMultiPieceDisplay(2);
    HelpContextID = 2340;
    PatternSettings()->KerfEnabled = true;
}

bool FrmSegBendTapered::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const auto reading = ReadTaperedBendParameters(in.Input());
    if (!reading) return false;
    for (const std::string& line : reading->lines) AddLabelLine(line);
    ApplyTaperedBend(reading->members, ItemAs<CSegBendTapered>());
    return true;
}

void RegisterTaperedBendWindow() {
    RegisterItemWindow("FrmSegBendTapered", [] { return new FrmSegBendTapered(); });
}

} // namespace tessaro
