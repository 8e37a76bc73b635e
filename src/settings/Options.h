#pragma once
// The program-wide options and their file "settings.ini".

#include <cstdint>
#include <string>

namespace tessaro {

// The most decimal places the options dialog offers ("0.00000").
inline constexpr std::int16_t kMostDecimals = 5;
// The largest colour: blue, green and red all 255.
inline constexpr std::int32_t kLargestColour = 16777215;

class COptions {
public:
    // Sets every default; IniFileName becomes the current directory joined with
    // "settings.ini". Does not touch the file.
    COptions();

    std::int16_t PrintOrientation;    // 1 portrait, 2 landscape
    double PrintYCalibration;         // printer calibration factor in y (1: none)
    double PrintXCalibration;         // printer calibration factor in x (1: none)
    std::int16_t PrintUnits;          // 6 millimetres, 5 inches
    double PrintScale;                // 0 fit to page, 1 full size, other: user scale
    std::int16_t PolyMode;            // DXF profiles: 0 arcs, 1 polylines
    std::int16_t WindowState;         // state given to item windows; -1 until set
    std::string Language;             // only "English" has message texts
    std::int32_t DisplayBorderColor;  // colours: red in the low byte, then green, blue
    std::int32_t DisplayDimensionColor;
    std::int32_t DisplayTextColor;
    std::int32_t DisplayBackColor;
    std::int32_t DisplayFoldColor;
    std::int32_t DisplayCutColor;
    std::string IniFileName;          // full path of the settings file
    std::string DXFDimensionLayer;
    std::string DXFBorderLayer;
    std::string DXFTextLayer;
    std::string DXFFoldLayer;
    std::string DXFCutLayer;
    std::int16_t Decimals;            // decimal places of numbers shown to the user
    double DXFTextSize;
    double DisplayTextSize;
    std::int32_t DefaultSegs;         // default number of fold lines of new pattern settings

    // Writes the 25 lines of "settings.ini" (CR LF each; numbers in the printed form,
    // always with "." as decimal separator; text in the Windows-1252 code page, a
    // character it lacks written as "?") over IniFileName. When the file cannot be
    // written the failure is reported in a message box and false is returned; the
    // values in memory stay as they are.
    bool WriteIniFile();

    // Loads IniFileName into the options. A missing file is written with the current
    // values, no message. A file whose first line is not IniFileVersion(), or whose
    // value lines do not convert, or which ends before line 25, is treated as
    // outdated: message 116, the current values are written over it and kept. A file
    // that cannot be read or written is reported once; the values in memory stay.
    // Never throws.
    void ReadIniFile();

    // The 25 lines of the file for the current values, each ended by CR LF (UTF-8).
    std::string IniFileText() const;

private:
    // Makes sure a file of the current version exists. False when it could not
    // (already reported).
    bool CheckIniVersion();
};

} // namespace tessaro
