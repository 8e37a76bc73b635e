#include "items/bends/ui/BendsWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "items/bends/Bends.h"
#include "items/bends/BendsParams.h"
#include "items/bends/ui/BendWindowParts.h"
#include "items/common/ui/WindowInput.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {

namespace {

constexpr double kColumns[3] = {960, 1560, 2160};               // x, y, radius
constexpr double kRows[6] = {780, 1080, 1380, 1680, 1980, 2280};  // start, bends 1 to 4, end

struct TableCaption {
    const char* text;
    double left;
    double top;
    double width;
};

constexpr TableCaption kCaptions[10] = {
    {"X", 1200, 540, 300},         {"Y", 1740, 540, 300},         {"Radius", 2160, 540, 560},
    {"Start Point", 60, 780, 880}, {"Bend 1", 60, 1080, 880},     {"Bend 2", 60, 1380, 880},
    {"Bend 3", 60, 1680, 880},     {"Bend 4", 60, 1980, 880},     {"End Point", 60, 2280, 880},
    {"Width", 0, 180, 880},
};

} // namespace

frmBends::frmBends() : frmItem(Spec()) {
    for (size_t i = 0; i < Label1.size(); ++i) {
        const TableCaption& c = kCaptions[i];
        Label1[i] = new QLabel(c.text, Picture1[0]);
        // the column headings end where the first row of boxes begins
        PlaceInTwips(*Label1[i], c.left, c.top, c.width, 240);
        // A caption keeps to its place in the table: a smaller font where it would run
        // under the boxes.
        QFont font = Label1[i]->font();
        while (QFontMetrics(font).horizontalAdvance(c.text) > Label1[i]->width() && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        Label1[i]->setFont(font);
    }
    // The strip starts at the origin: the start point cannot be moved, and neither end
    // has a radius.
    txtParameter[1]->setEnabled(false);
    txtParameter[2]->setEnabled(false);
    txtParameter[3]->hide();
    txtParameter[18]->hide();
    Load();
}

ItemWindowSpec frmBends::Spec() {
    ItemWindowSpec spec;
    spec.types = {{"", "", false}};
    spec.boxes.push_back(bend_windows::At(0, 900, 120));  // plate width
    for (double top : kRows)
        for (double left : kColumns) spec.boxes.push_back(bend_windows::At(0, left, top));
    return spec;
}

std::shared_ptr<CItem> frmBends::NewItem() { return std::make_shared<CBends>(); }

void frmBends::InitDisplay() {
    Dtype() = 0;
    HelpContextID = 2510;
    DiagonalsAvailable = true;
    PatternSettings()->JoinAngleDisable = false;
    PatternSettings()->LapEnable = 7;
    Multiple = false;
    ResetTurnAndMove();
}

bool frmBends::ReadParameters() {
    const WindowInput in(*this, Dtype(), false);
    const BendsReading reading = ReadBendsParameters(in.Input());
    for (const std::string& line : reading.lines) AddLabelLine(line);
    ApplyBends(reading.members, ItemAs<CBends>());
    return true;
}

void RegisterBendsWindow() {
    RegisterItemWindow("frmBends", [] { return new frmBends(); });
}

} // namespace tessaro
