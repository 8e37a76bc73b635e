// Writes the seed corpus of every fuzz target with the program's own writers:
//   fuzz_seeds FOLDER  ->  FOLDER/<target>/<seed>
// "settings.ini" files of several option sets, parameter files of several window states,
// number texts, and transfer files of several drawings.

#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzWindow.h"
#include "MeshDxfSeeds.h"
#include "TransferDrawing.h"
#include "io/DXF.h"
#include "io/TsrFile.h"
#include "kernel/Constants.h"
#include "kernel/NumberText.h"
#include "settings/AppContext.h"
#include "settings/Options.h"

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// The output folder from the command line; main sets it before any seed is written, and every seed
// path is built under it.
fs::path gRoot;

// Writes one seed as gRoot/target/name, creating the target's folder and any missing parents
// first, so each target gets its own folder.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path dir = gRoot / target;
    fs::create_directories(dir);
    fuzz::WriteBytes((dir / name).string(), bytes);
}

// One COptions is changed step by step, so each seed keeps the changes of the one before:
// "extremes" still has the language, layers and print settings of "changed". The language with a
// trailing blank and a fold layer named "EOF" give the reader texts that are not plain words.
void SettingsSeeds() {
    COptions o;
    Seed("settings_ini", "defaults", o.IniFileText());
    o.DefaultSegs = 48;
    o.Decimals = 3;
    o.Language = "English ";
    o.DisplayTextSize = 2.5;
    o.DisplayCutColor = 16711680;
    o.DXFCutLayer = "Cut Lines";
    o.DXFFoldLayer = "EOF";
    o.DXFTextSize = 0.25;
    o.PolyMode = 1;
    o.PrintOrientation = 2;
    o.PrintScale = -0.5;
    o.PrintUnits = 5;
    o.PrintXCalibration = 0.985;
    o.PrintYCalibration = 1.0125;
    Seed("settings_ini", "changed", o.IniFileText());
    // The largest double, the smallest subnormal, a tiny negative scale and a huge calibration put
    // the number texts at their edges.
    o.DefaultSegs = 16380;
    o.Decimals = 5;
    o.DisplayTextSize = 1.7976931348623157e308;
    o.DXFTextSize = 4.9406564584124654e-324;
    o.PrintScale = -1e-300;
    o.PrintXCalibration = 1e300;
    Seed("settings_ini", "extremes", o.IniFileText());
}

// The title is set as the parameter-file target sets it before loading, so the seeds are written
// under the same title the target reads them with.
void ParameterFileSeeds() {
    gAppTitle = "Tessaro Development";
    int n = 0;
    // Each seed starts from the same state: a window and a file with every shared member made,
    // then `set` changes it; n numbers the seeds item1.Tsr to item3.Tsr.
    auto save = [&](const std::function<void(CTsrFile&, fuzz::FuzzWindow&)>& set) {
        fuzz::FuzzWindow window;
        CTsrFile f;
        f.FormName = &window;
        f.Category = "Right Cone";
        f.Dtype = 1;
        f.ViewPoint = std::make_shared<CViewPoint>();
        f.ViewPoint->ZoomFactor = 1;
        f.PatternSettings = std::make_shared<CPatternSettings>();
        f.RotationPoint = std::make_shared<C3DPoint>();
        f.MovePoint1 = std::make_shared<C3DPoint>();
        f.MovePoint2 = std::make_shared<C3DPoint>();
        set(f, window);
        Seed("parameter_file", "item" + std::to_string(++n) + ".Tsr", f.FileText());
    };
    // The base state alone.
    save([](CTsrFile&, fuzz::FuzzWindow&) {});
    save([](CTsrFile& f, fuzz::FuzzWindow& w) {
        w.boxes = {"1200", "800.5", "Job 17"};
        w.options[OptionArray::optPatternSelect] = {false, true, false};
        f.ViewPoint->AroundZ = 0.785398163397448;
        f.ViewPoint->FromXY = -0.5;
        f.ViewPoint->Patternview = true;
        CPatternSettings& ps = *f.PatternSettings;
        ps.Thickness = 1.5;
        ps.segs = 36;
        ps.JoinAngle = 22.5;
        ps.HalfPattern = true;
        ps.InOutMean = 2;
        ps.PositionString = "outside";
        ps.LapEnable = 7;
        ps.JoinType = 1;
        ps.LapSize0 = 10;
        ps.LapSize1 = 12.5;
        ps.LapSize2 = 0.25;
        ps.KerfSpacing = 2.5;
        ps.KerfEnabled = true;
        f.RotationPoint = std::make_shared<C3DPoint>(10, 20.5, 0);
        f.RotationAngle = 1.5;
        f.MovePoint2 = std::make_shared<C3DPoint>(-35.5, 12, 0);
        f.CoordGridRequested = f.FrameRequested = true;
        f.LabelPoint = std::make_shared<C3DPoint>(5, 6, 0);
        f.DimensionList = NewDimensions();
        f.DimensionList->Add(CDimension{1, 2, 1, 2, 1, 1});
        f.Comment1 = "First line";
        f.Comment2 = "Start Comments";
    });
    save([](CTsrFile& f, fuzz::FuzzWindow& w) {
        // Box texts a parser must take: an exponent, a negative zero and no leading digit.
        w.boxes = {"1E+300", "-0", ".5"};
        f.PatternSettings->segs = 16380;
        f.PatternSettings->Thickness = 1.7976931348623157e308;
        f.RotationAngle = -PI;
    });
}

// Each of the ten values gives two seeds, its TextForm and its PrintedForm, named n1 to n20; they
// include zero, the largest double, the smallest subnormal and the smallest normal double.
void NumberSeeds() {
    int n = 0;
    for (double v : {0.0, 12.5, -0.25, 1e-6, 1e16, 1.7976931348623157e308, 4.9406564584124654e-324, 0.985,
                     2.2250738585072014e-308, -123456789012345.0})
        for (const std::string& text : {TextForm(v), PrintedForm(v)})
            Seed("number_text", "n" + std::to_string(++n), text);
}

// Each byte vector is fuzz input as FillDrawing reads it, so the seeds are drawings the transfer
// target rebuilds from the same bytes.
void TransferSeeds() {
    const std::vector<std::vector<std::uint8_t>> drawings = {
        {4, 'C', 'u', 't', 0, 0, 0, 0x19, 0, 1, 0, 0, 3, 10, 0, 0x40, 0, 0x30, 0x01, 0, 0, 0x20, 10, 0},
        {3, 'E', 'O', 'F', 4, 'L', 'I', 'N', 'E', 4, 'T', 'E', 'X', 'T', 3, 'A', 'R', 'C', 0x7f, 0x0f, 2, 3, 1, 8},
        {0, 0, 0, 0, 0x06, 0, 1, 1, 5, 1, 20, 0x10, 0, 0x20, 0, 0x05, 0, 0x08, 0x00, 0x30, 0x10, 0, 0, 2},
        {6, 'J', 'o', 'b', '\r', '1', '7', 0, 0, 0, 0x61, 0, 2, 2, 0, 0, 12, 2, 0, 0, 0, 0, 1, 'x', 2, 1, 1, 1, 1},
    };
    // n counts only the seeds written, so a refused drawing leaves no gap in the names; its
    // message shows the number the next seed would take.
    int n = 0;
    // One scratch file serves every drawing; its text is read back right after each write, before
    // the next drawing overwrites it.
    const std::string path = fuzz::ScratchFile("seed.tmp");
    for (const auto& d : drawings) {
        fuzz::ByteSource bytes(d.data(), d.size());
        CDXF writer;
        fuzz::FillDrawing(writer, bytes);
        writer.FileName = path;
        // A drawing the writer refuses is reported and skipped; the remaining drawings are still
        // written.
        try {
            writer.WriteDXF();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "transfer seed %d not written: %s\n", n + 1, e.what());
            continue;
        }
        Seed("transfer_file", "drawing" + std::to_string(++n), fuzz::ReadBytes(path));
    }
}

} // namespace

// Exits with 2 unless exactly one folder is given; each seed writer then fills its own target's
// folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    gRoot = argv[1];
    SettingsSeeds();
    ParameterFileSeeds();
    NumberSeeds();
    TransferSeeds();
    // The mesh seeds come from a callback, so they land under "mesh_dxf" through the same Seed as
    // the others.
    fuzz::MeshDxfSeeds([](const std::string& name, const std::string& bytes) { Seed("mesh_dxf", name, bytes); });
    return 0;
}
