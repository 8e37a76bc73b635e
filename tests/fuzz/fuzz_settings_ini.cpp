// "settings.ini": any file is read without a crash into values the options dialog accepts;
// written and read again it gives the same values, silently.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ErrorModule.h"
#include "settings/Options.h"
#include "settings/PatternSettings.h"

using namespace tessaro;
using tessaro::fuzz::PropertyFailed;

namespace {

// Stops at the first field outside the options dialog's limits, naming it and showing the settings
// as read. Tests are written as !(v > 0) so that NaN fails them too, and isfinite rejects the
// infinities.
void CheckAccepted(const COptions& o) {
    auto fail = [&](const char* what) {
        PropertyFailed(std::string("settings read outside the dialog's range: ") + what + "\n" + o.IniFileText());
    };
    if (o.DefaultSegs < kLeastFoldLines || o.DefaultSegs > kMostFoldLines) fail("fold lines");
    if (o.Decimals < 0 || o.Decimals > kMostDecimals) fail("decimals");
    if (!(o.DisplayTextSize > 0) || !std::isfinite(o.DisplayTextSize)) fail("display text size");
    if (!(o.DXFTextSize > 0) || !std::isfinite(o.DXFTextSize)) fail("DXF text size");
    for (std::int32_t c : {o.DisplayBorderColor, o.DisplayDimensionColor, o.DisplayTextColor, o.DisplayBackColor,
                           o.DisplayFoldColor, o.DisplayCutColor})
        if (c < 0 || c > kLargestColour) fail("colour");
    // A layer name must be non-empty, unchanged by Trim (no surrounding blanks) and free of line
    // ends.
    for (const std::string* layer :
         {&o.DXFDimensionLayer, &o.DXFBorderLayer, &o.DXFTextLayer, &o.DXFFoldLayer, &o.DXFCutLayer})
        if (layer->empty() || Trim(*layer) != *layer || layer->find_first_of("\r\n") != std::string::npos)
            fail("layer name");
    if (o.PolyMode != 0 && o.PolyMode != 1) fail("profile mode");
    if (o.PrintOrientation != 1 && o.PrintOrientation != 2) fail("orientation");
    if (o.PrintUnits != 5 && o.PrintUnits != 6) fail("units");
    if (!std::isfinite(o.PrintScale)) fail("scale");
    if (!(o.PrintXCalibration > 0) || !(o.PrintYCalibration > 0) || !std::isfinite(o.PrintXCalibration) ||
        !std::isfinite(o.PrintYCalibration))
        fail("calibration");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The scratch path is made once per process; every run overwrites the same file with its
    // input.
    static const std::string path = fuzz::ScratchFile("settings.ini");
    fuzz::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));

    // The message boxes of this scope are recorded rather than shown, so a bad file never waits
    // for an answer.
    ScopedScriptedMessages boxes;
    COptions first;
    first.IniFileName = path;
    first.ReadIniFile();
    CheckAccepted(first);
    // Whatever was read shows as a number.
    gOptions.Decimals = first.Decimals;
    if (!ParseNumber(FormatNumber(12.34))) PropertyFailed("FormatNumber gives \"" + FormatNumber(12.34) + "\"");

    // The write goes to the same path, replacing the fuzz input, so the second read sees exactly
    // what the first options wrote.
    if (!first.WriteIniFile()) PropertyFailed("the settings could not be written");
    // Messages from the first read are dropped, since any input may bring them; only the second
    // read must be silent.
    boxes->Clear();
    COptions second;
    second.IniFileName = path;
    second.ReadIniFile();
    if (!boxes->shown.empty())
        PropertyFailed("the file just written was refused: " + boxes->Last() + "\n" + first.IniFileText());
    // Compared as whole file texts, so every field, not only those CheckAccepted checks, must
    // survive the round trip.
    if (second.IniFileText() != first.IniFileText())
        PropertyFailed("read back differently:\n" + first.IniFileText() + "---\n" + second.IniFileText());
    return 0;
}
