#pragma once
// The item parameter file ("*.Tsr"): one object serves one save, one load or one
// header check. The file is plain text in the Windows-1252 code page, one value per
// line (CR LF), written and read in one fixed order of sections; readers find each
// section by its Start line and then take values by position. Numbers keep "." as
// decimal separator, also those of the window's boxes, which the user types with the
// separator of the locale.

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "io/ItemWindowAccess.h"
#include "kernel/Points.h"
#include "kernel/Records.h"

namespace tessaro {

class CPatternSettings;

class CTsrFile {
public:
    CTsrFile() = default;
    ~CTsrFile() = default;  // an open file is closed with the object
    CTsrFile(const CTsrFile&) = delete;
    CTsrFile& operator=(const CTsrFile&) = delete;

    std::string Comment2;
    std::string Comment1;
    std::string Version;                 // version text of the header line ("3.3.3")
    std::int16_t VersionNo = 0;          // its first character
    std::int16_t SubVersion = 0;         // its third character
    std::int16_t SubVersionIndex = 0;    // its fifth character
    DimensionsPtr DimensionList;         // unset: no dimensions
    bool TrueLengthsRequested = false;
    bool CoordTableRequested = false;
    bool CoordGridRequested = false;
    bool DiagonalsRequested = false;
    PointPtr LabelPoint;                 // unset: no label position
    bool FrameRequested = false;
    PointPtr MovePoint1;
    PointPtr MovePoint2;
    PointPtr RotationPoint;
    double RotationAngle = 0;            // radians
    std::string Product;                 // product part of the header line
    std::string Category;                // the item name
    std::shared_ptr<CPatternSettings> PatternSettings;
    ViewPointPtr ViewPoint;
    std::int16_t Dtype = 0;              // dimensioning variant, counted from 0
    ItemWindowAccess* FormName = nullptr;
    std::string FileName;                // full path of the file

    // Writes the whole file from the properties and the window's boxes and option
    // buttons, then sets the window's caption to FileName. The file is written to a
    // temporary file beside it and renamed into place, so a failed save leaves any
    // earlier file untouched. Raises TessaroError on the first failure (a needed
    // property unset, the file not writable).
    void SaveFile();

    // Reads the whole file into the properties and into the window's boxes and option
    // buttons, then shows the window. Raises TessaroError on the first failure (a
    // value line that does not convert, the header refused or unreadable).
    void LoadFile();

    // The next line (in UTF-8) with blanks removed at both ends; the empty text at the
    // end of the file. Raises when no file is open.
    std::string ReadLine();

    // Reads and checks the header of the open file. A foreign product line shows
    // message 110 and closes the file; a header that cannot be read shows the header
    // error and closes the file. Never raises.
    void ReadHeader();

    // True once ReadHeader has read a header of this program completely.
    bool HeaderValid() const { return headerValid_; }

    // Opens FileName for reading; raises TessaroError when it cannot.
    void OpenInFile();
    // Closes the file; closing a file that is not open does nothing.
    void CloseFile();

    // The file's text for the current properties and window, as SaveFile writes it but
    // in UTF-8 (SaveFile converts it to the file's code page).
    std::string FileText() const;

private:
    bool AtEnd();
    void SkipTo(const std::string& startLine);
    double ReadDouble();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    bool ReadBool();

    void ReadViewPoint();
    void ReadPatternSettings();
    void ReadTextBoxes();
    void ReadOptionArray(OptionArray array, const std::string& endLine, bool& stop);
    void ReadAngleOptions();
    void ReadPatternSelectOptions();
    void ReadFlushSideOptions();
    void ReadRotation();
    void ReadMove();
    void ReadRequests();
    void ReadLabelPoint();
    void ReadDimensions();
    void ReadComments();

    std::ifstream in_;
    bool headerValid_ = false;
};

// Reads the header of a parameter file for File > Open: the item name when the file
// is a parameter file of this program whose item name is in the item catalogue;
// otherwise nothing, after the message that says why (message 110 for a foreign file
// or an unknown item name, the header error for an unreadable header). Nothing is
// created or called by the name read.
std::optional<std::string> ReadParameterFileItemName(const std::string& path);

} // namespace tessaro
