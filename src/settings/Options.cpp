#include "settings/Options.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Error.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/Comments.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"

namespace tessaro {

namespace {

constexpr int kIniLines = 25;

std::string DefaultIniFileName() {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    if (ec) dir = ".";
    return (dir / "settings.ini").string();
}

// The file's lines, each without its line end (CR LF, or a lone LF), converted from the
// file's code page (Windows-1252). Nothing when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string text = all.str();
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Cp1252ToUtf8(line));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return lines;
}

[[noreturn]] void Damaged(const std::string& what) {
    throw TessaroError(ErrorKind::InvalidArgument, "settings value " + what);
}

double NumberLine(const std::string& line) {
    auto v = ParseNumber(line);
    if (!v) Damaged("is not a number: \"" + line + "\"");
    return *v;
}

// A number line that must be greater than 0 (text sizes, calibrations).
double PositiveLine(const std::string& line) {
    const double v = NumberLine(line);
    if (!(v > 0)) Damaged("is not greater than 0: \"" + line + "\"");
    return v;
}

// A whole-number line (nearest whole number, halves to even) within [least, most].
std::int32_t WholeLine(const std::string& line, std::int32_t least, std::int32_t most) {
    const std::int32_t v = ToInt32(NumberLine(line));
    if (v < least || v > most) Damaged("is out of range: \"" + line + "\"");
    return v;
}

// A whole-number line that must be one of two values (the two options of a choice).
std::int16_t ChoiceLine(const std::string& line, std::int16_t a, std::int16_t b) {
    const std::int32_t v = ToInt32(NumberLine(line));
    if (v != a && v != b) Damaged("is not a choice: \"" + line + "\"");
    return static_cast<std::int16_t>(v);
}

// A colour line: red, green and blue in the three low bytes.
std::int32_t ColourLine(const std::string& line) { return WholeLine(line, 0, kLargestColour); }

// A layer name: blanks around it removed; a carriage return inside it is a blank, as the
// writers of the DXF and the transfer file make it. An empty name is damaged.
std::string LayerLine(const std::string& line) {
    const std::string name = Trim(OneLine(line));
    if (name.empty()) Damaged("is an empty layer name");
    return name;
}

void ShowOutdated() { MsgBox(MessageText(116), MsgButtons::OK, MsgIcon::None, ""); }

} // namespace

COptions::COptions() {
    DefaultSegs = 24;
    Decimals = 1;
    Language = "English";
    DisplayTextSize = 2.0;
    DisplayDimensionColor = 65535;
    DisplayBorderColor = 16776960;
    DisplayFoldColor = 16776960;
    DisplayCutColor = 255;
    DisplayTextColor = 65280;
    DisplayBackColor = 0;
    DXFBorderLayer = "BorderLayer";
    DXFDimensionLayer = "DimensionLayer";
    DXFTextLayer = "TextLayer";
    DXFFoldLayer = "FoldLayer";
    DXFCutLayer = "CutLayer";
    DXFTextSize = 1.0;
    PolyMode = 0;
    PrintUnits = 6;
    PrintScale = 0.0;
    PrintOrientation = 1;
    PrintXCalibration = 1.0;
    PrintYCalibration = 1.0;
    WindowState = -1;
    IniFileName = DefaultIniFileName();
}

std::string COptions::IniFileText() const {
    const std::string values[kIniLines] = {
        IniFileVersion(),
        PrintedForm(DefaultSegs),
        PrintedForm(Decimals),
        Language,
        PrintedForm(DisplayTextSize),
        PrintedForm(DisplayFoldColor),
        PrintedForm(DisplayCutColor),
        PrintedForm(DisplayTextColor),
        PrintedForm(DisplayBackColor),
        PrintedForm(DisplayDimensionColor),
        PrintedForm(DisplayBorderColor),
        DXFTextLayer,
        DXFFoldLayer,
        DXFCutLayer,
        DXFBorderLayer,
        DXFDimensionLayer,
        PrintedForm(DXFTextSize),
        PrintedForm(200.0),
        PrintedForm(150.0),
        PrintedForm(PolyMode),
        PrintedForm(PrintOrientation),
        PrintedForm(PrintScale),
        PrintedForm(PrintUnits),
        PrintedForm(PrintXCalibration),
        PrintedForm(PrintYCalibration),
    };
    std::string text;
    for (const std::string& v : values) text += v + "\r\n";
    return text;
}

bool COptions::WriteIniFile() {
    // Any number that could not be written in the file's form would be refused
    // (a NaN or infinity set through a setter) rather than stored as a broken line.
    std::string text;
    bool ok = true;
    try {
        for (double v : {DisplayTextSize, DXFTextSize, PrintScale, PrintXCalibration, PrintYCalibration})
            Finite(v, "settings value");
        text = IniFileText();
    } catch (const TessaroError&) {
        ok = false;
    }
    if (ok) {
        std::ofstream out(IniFileName, std::ios::binary | std::ios::trunc);
        if (out) {
            out << Utf8ToCp1252(text);
            out.close();
        }
        ok = out.good();
    }
    if (!ok)
        MsgBox("Error in COptions.WriteIniFile\r\nThe settings could not be written to " + IniFileName, MsgButtons::OK,
               MsgIcon::Exclamation, "");
    return ok;
}

bool COptions::CheckIniVersion() {
    std::error_code ec;
    if (!std::filesystem::exists(IniFileName, ec)) return WriteIniFile();
    auto lines = std::filesystem::is_regular_file(IniFileName, ec) ? ReadLines(IniFileName) : std::nullopt;
    if (!lines) {
        MsgBox("Error in COptions.ReadIniFile\r\nThe settings could not be read from " + IniFileName, MsgButtons::OK,
               MsgIcon::Exclamation, "");
        return false;
    }
    if (!lines->empty() && (*lines)[0] == IniFileVersion()) return true;
    ShowOutdated();
    return WriteIniFile();
}

void COptions::ReadIniFile() {
    if (!CheckIniVersion()) return;
    auto lines = ReadLines(IniFileName);
    if (!lines) {
        MsgBox("Error in COptions.ReadIniFile\r\nThe settings could not be read from " + IniFileName, MsgButtons::OK,
               MsgIcon::Exclamation, "");
        return;
    }
    const std::vector<std::string>& l = *lines;
    // The values are read into a copy and taken over only when the whole file
    // converts: a damaged file changes nothing in memory.
    COptions read = *this;
    bool damaged = l.empty() || l[0] != IniFileVersion();
    if (!damaged) {
        try {
            auto line = [&](int n) -> const std::string& {
                if (n > static_cast<int>(l.size()))
                    throw TessaroError(ErrorKind::Io, "settings file ends before line " + std::to_string(n));
                return l[n - 1];
            };
            // Each value must lie within what the options dialog accepts; a value
            // outside it is a damaged line like one that is not a number.
            read.DefaultSegs = WholeLine(line(2), kLeastFoldLines, kMostFoldLines);
            read.Decimals = static_cast<std::int16_t>(WholeLine(line(3), 0, kMostDecimals));
            read.Language = line(4);
            read.DisplayTextSize = PositiveLine(line(5));
            read.DisplayFoldColor = ColourLine(line(6));
            read.DisplayCutColor = ColourLine(line(7));
            read.DisplayTextColor = ColourLine(line(8));
            read.DisplayBackColor = ColourLine(line(9));
            read.DisplayDimensionColor = ColourLine(line(10));
            read.DisplayBorderColor = ColourLine(line(11));
            read.DXFTextLayer = LayerLine(line(12));
            read.DXFFoldLayer = LayerLine(line(13));
            read.DXFCutLayer = LayerLine(line(14));
            read.DXFBorderLayer = LayerLine(line(15));
            read.DXFDimensionLayer = LayerLine(line(16));
            read.DXFTextSize = PositiveLine(line(17));
            (void)line(18);
            (void)line(19);
            if (ParseNumber(line(20))) read.PolyMode = ChoiceLine(line(20), 0, 1);
            read.PrintOrientation = ChoiceLine(line(21), 1, 2);
            read.PrintScale = NumberLine(line(22));
            read.PrintUnits = ChoiceLine(line(23), 6, 5);
            read.PrintXCalibration = PositiveLine(line(24));
            read.PrintYCalibration = PositiveLine(line(25));
        } catch (const TessaroError&) {
            damaged = true;
        }
    }
    if (damaged) {
        // Treated as an outdated file: the user is told, and the values in memory are
        // written over it.
        ShowOutdated();
        WriteIniFile();
        return;
    }
    *this = read;
}

} // namespace tessaro
