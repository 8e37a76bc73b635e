#include "io/TsrFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Constants.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Comments.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "settings/ItemCatalogue.h"

namespace tessaro {

namespace {

const std::string kEndHeader = "End Header";
const std::string kStartViewPoint = "Start ViewPoint";
const std::string kEndViewPoint = "End ViewPoint";
const std::string kStartPatternSettings = "Start Pattern Settings";
const std::string kEndPatternSettings = "End Pattern Settings";
const std::string kStartTextBoxes = "Start Standard TextBoxes";
const std::string kEndTextBoxes = "End Standard TextBoxes";
const std::string kStartAngleOptions = "Start Angle Option Buttons";
const std::string kEndAngleOptions = "End Angle Option Buttons";
const std::string kStartPatternSelect = "Start Pattern Select Option Buttons";
const std::string kEndPatternSelect = "End Pattern Select Option Buttons";
const std::string kStartFlushSide = "Start Flush Side Option Buttons";
const std::string kEndFlushSide = "End Flush Side Option Buttons";
const std::string kStartRotation = "Start Rotation";
const std::string kEndRotation = "End Rotation";
const std::string kStartMove = "Start Move";
const std::string kEndMove = "End Move";
const std::string kStartRequests = "Start Requests";
const std::string kEndRequests = "End Requests";
const std::string kStartLabelPoint = "Start LabelPoint";
const std::string kEndLabelPoint = "End LabelPoint";
const std::string kStartDimensions = "Start Dimensions";
const std::string kEndDimensions = "End Dimensions";
const std::string kStartComments = "Start Comments";
const std::string kEndComments = "End Comments";

[[noreturn]] void TypeMismatch() { throw TessaroError(ErrorKind::InvalidArgument, "Type mismatch"); }

[[noreturn]] void ObjectNotSet() { throw TessaroError(ErrorKind::AbsentObject, "Object variable not set"); }

// The file's lines, each ended by CR LF. A line break inside a value would shift every
// line after it, so any CR or LF in a value becomes a blank.
class LineWriter {
public:
    void Line(std::string_view text) {
        out_ += OneLine(text);
        out_ += "\r\n";
    }
    void Line(double v) { Line(TextForm(v)); }
    void Line(std::int16_t v) { Line(std::to_string(v)); }
    void Line(std::int32_t v) { Line(std::to_string(v)); }
    void Line(bool v) { Line(std::string_view(v ? "True" : "False")); }
    void Line(const char* text) { Line(std::string_view(text)); }
    void Line(const std::string& text) { Line(std::string_view(text)); }
    std::string& Text() { return out_; }

private:
    std::string out_;
};

template <typename T>
const T& Need(const std::shared_ptr<T>& p) {
    if (!p) ObjectNotSet();
    return *p;
}

// Closes a C file on every path.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

std::string ErrnoText(int err) { return std::strerror(err); }

// Writes the whole text into an open file, puts it on disk and closes the file; false
// (with errno telling why) when any step fails. cutToLength: the file is cut to the
// text's length afterwards (a file written over in place).
bool WriteAndClose(std::FILE* raw, const std::string& text, bool cutToLength) {
    std::unique_ptr<std::FILE, FileCloser> f(raw);
    bool ok = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    ok = ok && std::fflush(f.get()) == 0;
    ok = ok && (!cutToLength || ::ftruncate(::fileno(f.get()), static_cast<off_t>(text.size())) == 0);
    ok = ok && ::fsync(::fileno(f.get())) == 0;
    const int err = errno;
    ok = (std::fclose(f.release()) == 0) && ok;
    if (!ok && err) errno = err;
    return ok;
}

// The folder does not let us add or rename an entry.
bool FolderRefused(int err) { return err == EACCES || err == EPERM; }

// Writes the text over an existing file in place: the file is opened without being cut
// short (one that cannot be opened stays as it was), the whole text written, then the
// file cut to its length. For a folder that refuses the temporary file but holds a file
// we may write.
void WriteFileInPlace(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) throw TessaroError(ErrorKind::Io, "Cannot write " + path + ": " + ErrnoText(errno));
    if (!WriteAndClose(f, text, true))
        throw TessaroError(ErrorKind::Io, "Cannot write " + path + ": " + ErrnoText(errno));
}

// Writes text to a temporary file beside path and renames it into place: the earlier
// file stays whole until the new one is completely on disk. An earlier file that is
// read-only (no write permission at all, or none for this user) is refused as writing
// over it in place would be; otherwise the new file keeps the earlier one's permissions,
// and a symbolic link is followed, so the link stays and its target gets the new text.
// Where the folder refuses the temporary file or the rename (a read-only folder holding
// a writable file), the earlier file is written in place instead.
void WriteFileReplacing(const std::string& requested, const std::string& text) {
    if (requested.empty()) throw TessaroError(ErrorKind::Io, "Bad file name or number");
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string path = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path target = fs::weakly_canonical(requested, ec);
        if (!ec) path = target.string();
    }
    std::optional<fs::perms> earlierPerms;
    const fs::file_status earlier = fs::status(path, ec);
    const bool earlierFile = !ec && fs::is_regular_file(earlier);
    if (earlierFile) {
        const fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if ((earlier.permissions() & anyWrite) == fs::perms::none || ::access(path.c_str(), W_OK) != 0)
            throw TessaroError(ErrorKind::Io, "Permission denied: " + path + " is read-only");
        earlierPerms = earlier.permissions() & fs::perms::all;
    }
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        const int err = errno;
        if (earlierFile && FolderRefused(err)) return WriteFileInPlace(path, text);
        throw TessaroError(ErrorKind::Io, "Cannot create " + temp + ": " + ErrnoText(err));
    }
    if (earlierPerms) fs::permissions(temp, *earlierPerms, ec);
    if (!WriteAndClose(f, text, false)) {
        const int err = errno;
        std::remove(temp.c_str());
        throw TessaroError(ErrorKind::Io, "Cannot write " + temp + ": " + ErrnoText(err));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(temp.c_str());
        if (earlierFile && FolderRefused(err)) return WriteFileInPlace(path, text);
        throw TessaroError(ErrorKind::Io, "Cannot replace " + path + ": " + ErrnoText(err));
    }
}

// A version character as a number: a digit, nothing else.
std::int16_t DigitValue(const std::string& c) {
    if (c.size() != 1 || c[0] < '0' || c[0] > '9') TypeMismatch();
    return static_cast<std::int16_t>(c[0] - '0');
}

bool IsTrueFalse(const std::string& line) { return line == "True" || line == "False"; }

} // namespace

// ---- Writing ----------------------------------------------------------------

std::string CTsrFile::FileText() const {
    if (!FormName) ObjectNotSet();
    ItemWindowAccess& window = *FormName;
    const CViewPoint& view = Need(ViewPoint);
    const CPatternSettings& ps = Need(PatternSettings);
    const C3DPoint& rot = Need(RotationPoint);
    const C3DPoint& move1 = Need(MovePoint1);
    const C3DPoint& move2 = Need(MovePoint2);

    LineWriter w;
    // Header.
    w.Line(gAppTitle + "-" + VersionNumber());
    w.Line(Category);
    w.Line(Dtype);
    w.Line(kEndHeader);
    w.Line(" ");

    w.Line(kStartViewPoint);
    w.Line(view.AroundZ);
    w.Line(view.FromXY);
    w.Line(view.PanX);
    w.Line(view.PanY);
    w.Line(view.ZoomFactor);
    w.Line(view.Patternview);
    w.Line(kEndViewPoint);
    w.Line(" ");

    w.Line(kStartPatternSettings);
    w.Line(ps.Thickness);
    w.Line(ps.segs);
    w.Line(ps.JoinAngle);
    w.Line(ps.JoinAngleDisable);
    w.Line(ps.NoOfSides);
    w.Line(ps.HalfPattern);
    w.Line(ps.InOutMean);
    w.Line("200");
    w.Line("150");
    w.Line("No Border");
    w.Line(" ");
    w.Line(ps.LapEnable);
    w.Line(ps.JoinType);
    w.Line(ps.LapSize0);
    w.Line(ps.LapSize1);
    w.Line(ps.LapSize2);
    w.Line(ps.KerfSpacing);
    w.Line(ps.KerfEnabled);
    w.Line(ps.PositionString);
    w.Line(ps.TemplateType);
    w.Line(ps.TemplateTypeEnabled);
    w.Line(kEndPatternSettings);
    w.Line(" ");

    w.Line(kStartTextBoxes);
    const int boxes = window.ParameterCount();
    // The boxes hold numbers as the user types them; the file keeps ".".
    for (int i = 0; i < boxes; ++i) w.Line(UserToFileNumberText(window.ParameterText(i)));
    w.Line(kEndTextBoxes);
    w.Line(" ");

    // Option buttons: a button the window lacks writes nothing, and a failing step is
    // skipped so that the sections after it still follow.
    auto writeButton = [&](OptionArray array, int index) {
        try {
            if (window.HasOptionArray(array) && index < window.OptionCount(array))
                w.Line(window.OptionChosen(array, index));
        } catch (const std::exception&) {
        }
    };
    auto writeArray = [&](OptionArray array) {
        try {
            if (!window.HasOptionArray(array)) return;
            const int n = window.OptionCount(array);
            for (int i = 0; i < n; ++i) writeButton(array, i);
        } catch (const std::exception&) {
        }
    };
    w.Line(kStartAngleOptions);
    writeButton(OptionArray::optTopAngle, 0);
    writeButton(OptionArray::optTopAngle, 1);
    writeButton(OptionArray::optBaseAngle, 0);
    writeButton(OptionArray::optBaseAngle, 1);
    w.Line(kEndAngleOptions);
    w.Line(" ");
    w.Line(kStartPatternSelect);
    writeArray(OptionArray::optPatternSelect);
    w.Line(kEndPatternSelect);
    w.Line(" ");
    w.Line(kStartFlushSide);
    writeArray(OptionArray::optFlushSide);
    w.Line(kEndFlushSide);
    w.Line(" ");

    w.Line(kStartRotation);
    w.Line(rot.x);
    w.Line(rot.y);
    w.Line(rot.z);
    w.Line(RotationAngle);
    w.Line(kEndRotation);
    w.Line(" ");

    w.Line(kStartMove);
    w.Line(move1.x);
    w.Line(move1.y);
    w.Line(move1.z);
    w.Line(move2.x);
    w.Line(move2.y);
    w.Line(move2.z);
    w.Line(kEndMove);
    w.Line(" ");

    w.Line(kStartRequests);
    w.Line(CoordGridRequested);
    w.Line(CoordTableRequested);
    w.Line(DiagonalsRequested);
    w.Line(FrameRequested);
    w.Line(TrueLengthsRequested);
    w.Line(kEndRequests);
    w.Line("");

    w.Line(kStartLabelPoint);
    if (LabelPoint) {
        w.Line(LabelPoint->x);
        w.Line(LabelPoint->y);
        w.Line(LabelPoint->z);
    }
    w.Line(kEndLabelPoint);
    w.Line(" ");

    w.Line(kStartDimensions);
    if (DimensionList) {
        for (const CDimension& d : *DimensionList) {
            w.Line(d.PointNo1);
            w.Line(d.PointNo2);
            w.Line(d.ListNo1);
            w.Line(d.ListNo2);
            w.Line(d.SurfaceNo1);
            w.Line(d.SurfaceNo2);
        }
    }
    w.Line(kEndDimensions);
    w.Line(" ");

    w.Line(kStartComments);
    w.Line(Comment1);
    w.Line(Comment2);
    w.Line(kEndComments);
    w.Line(" ");
    return std::move(w.Text());
}

void CTsrFile::SaveFile() {
    const std::string text = Utf8ToCp1252(FileText());
    WriteFileReplacing(FileName, text);
    FormName->SetCaption(FileName);
}

// ---- Reading ----------------------------------------------------------------

void CTsrFile::OpenInFile() {
    CloseFile();
    in_.open(FileName, std::ios::in | std::ios::binary);
    if (!in_.is_open()) throw TessaroError(ErrorKind::Io, "File not found: " + FileName);
}

void CTsrFile::CloseFile() {
    if (in_.is_open()) in_.close();
    in_.clear();
}

bool CTsrFile::AtEnd() {
    return !in_.is_open() || in_.peek() == std::char_traits<char>::eof();
}

std::string CTsrFile::ReadLine() {
    if (!in_.is_open()) throw TessaroError(ErrorKind::Io, "Bad file name or number");
    if (AtEnd()) return std::string();
    std::string line;
    std::getline(in_, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The writer makes a line break inside a value a blank; a carriage return left alone
    // inside a line means the same here.
    return Trim(Cp1252ToUtf8(OneLine(line)));
}

void CTsrFile::SkipTo(const std::string& startLine) {
    while (true) {
        const std::string line = ReadLine();
        if (line == startLine || AtEnd()) return;
    }
}

double CTsrFile::ReadDouble() {
    const auto v = ParseNumber(ReadLine());
    if (!v) TypeMismatch();
    return *v;
}

std::int16_t CTsrFile::ReadInt16() { return ToInt16(ReadDouble()); }

std::int32_t CTsrFile::ReadInt32() { return ToInt32(ReadDouble()); }

bool CTsrFile::ReadBool() {
    const std::string line = ReadLine();
    std::string lower;
    for (char c : line) lower += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    const auto v = ParseNumber(line);
    if (!v) TypeMismatch();
    return *v != 0;
}

void CTsrFile::ReadHeader() {
    headerValid_ = false;
    try {
        const std::string first = ReadLine();
        const int n = CharCount(gAppTitle);
        const int length = CharCount(first);
        if (length > n) {
            // The rest after the title and the one character that follows it.
            Version = first.substr(MidText(first, 1, n + 1).size());
            Product = MidText(first, 1, n);
            VersionNo = DigitValue(MidText(Version, 1, 1));
            SubVersion = DigitValue(MidText(Version, 3, 1));
            SubVersionIndex = DigitValue(MidText(Version, 5, 1));
        } else {
            VersionNo = 0;
            SubVersion = 0;
            SubVersionIndex = 0;
        }
        if (Product != gAppTitle) {
            MsgBox(MessageText(110), MsgButtons::OK, MsgIcon::None, "");
            CloseFile();
            return;
        }
        Category = ReadLine();
        Dtype = ReadInt16();
        headerValid_ = true;
    } catch (const std::exception& e) {
        CloseFile();
        MsgBox(std::string("Error in CTSRFile:ReadHeader  ") + e.what(), MsgButtons::OK, MsgIcon::None, "");
    }
}

void CTsrFile::ReadViewPoint() {
    CViewPoint& view = *ViewPoint;
    SkipTo(kStartViewPoint);
    view.AroundZ = ReadDouble();
    // Files store a plan view's azimuth as 0; it has always been read back as -pi/2.
    if (view.AroundZ == 0) view.AroundZ = 0 - HALF_PI;
    view.FromXY = ReadDouble();
    view.PanX = ReadDouble();
    view.PanY = ReadDouble();
    view.ZoomFactor = ReadDouble();
    view.Patternview = ReadBool();
}

void CTsrFile::ReadPatternSettings() {
    CPatternSettings& ps = *PatternSettings;
    SkipTo(kStartPatternSettings);
    ps.Thickness = ReadDouble();
    ps.segs = ReadInt32();
    ps.JoinAngle = ReadDouble();
    ps.JoinAngleDisable = ReadBool();
    ps.NoOfSides = ReadInt16();
    ps.HalfPattern = ReadBool();
    ps.InOutMean = ReadInt16();
    for (int i = 0; i < 4; ++i) ReadLine();
    ps.LapEnable = ReadInt16();
    ps.JoinType = ReadInt16();
    // Files before 3.3 hold one lap size for all three laps. The digits are compared
    // one by one, as files have always been told apart.
    if (VersionNo < 3 || SubVersion < 3) {
        ps.LapSize0 = ReadDouble();
        ps.LapSize1 = ps.LapSize0;
        ps.LapSize2 = ps.LapSize0;
    } else {
        ps.LapSize0 = ReadDouble();
        ps.LapSize1 = ReadDouble();
        ps.LapSize2 = ReadDouble();
    }
    ps.KerfSpacing = ReadDouble();
    ps.KerfEnabled = ReadBool();
    ps.PositionString = ReadLine();
    ps.TemplateType = ReadInt16();
    ps.TemplateTypeEnabled = ReadBool();
}

void CTsrFile::ReadTextBoxes() {
    SkipTo(kStartTextBoxes);
    const int boxes = FormName->ParameterCount();
    for (int i = 0; i < boxes; ++i) FormName->SetParameterText(i, FileToUserNumberText(ReadLine()));
}

// Reads the buttons of one array, one line each, until the section's End line or a
// line that is neither "True" nor "False" (which sets stop). A window without the
// array still has one line read and tested. A button that cannot be set is skipped.
void CTsrFile::ReadOptionArray(OptionArray array, const std::string& endLine, bool& stop) {
    ItemWindowAccess& window = *FormName;
    int count = 1;
    bool present = false;
    try {
        present = window.HasOptionArray(array);
        if (present) count = window.OptionCount(array);
    } catch (const std::exception&) {
        present = false;
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        const std::string line = ReadLine();
        if (line == endLine || !IsTrueFalse(line)) {
            stop = true;
            return;
        }
        if (!present) continue;
        try {
            window.ChooseOption(array, i, line == "True");
        } catch (const std::exception&) {
        }
    }
}

void CTsrFile::ReadAngleOptions() {
    SkipTo(kStartAngleOptions);
    bool stop = false;
    ReadOptionArray(OptionArray::optTopAngle, kEndAngleOptions, stop);
    if (!stop) ReadOptionArray(OptionArray::optBaseAngle, kEndAngleOptions, stop);
}

void CTsrFile::ReadPatternSelectOptions() {
    SkipTo(kStartPatternSelect);
    bool stop = false;
    ReadOptionArray(OptionArray::optPatternSelect, kEndPatternSelect, stop);
}

void CTsrFile::ReadFlushSideOptions() {
    SkipTo(kStartFlushSide);
    bool stop = false;
    ReadOptionArray(OptionArray::optFlushSide, kEndFlushSide, stop);
}

void CTsrFile::ReadRotation() {
    RotationPoint = std::make_shared<C3DPoint>();
    SkipTo(kStartRotation);
    RotationPoint->x = ReadDouble();
    RotationPoint->y = ReadDouble();
    RotationPoint->z = ReadDouble();
    RotationAngle = ReadDouble();
}

void CTsrFile::ReadMove() {
    SkipTo(kStartMove);
    MovePoint1 = std::make_shared<C3DPoint>();
    MovePoint2 = std::make_shared<C3DPoint>();
    MovePoint1->x = ReadDouble();
    MovePoint1->y = ReadDouble();
    MovePoint1->z = ReadDouble();
    MovePoint2->x = ReadDouble();
    MovePoint2->y = ReadDouble();
    MovePoint2->z = ReadDouble();
}

void CTsrFile::ReadRequests() {
    SkipTo(kStartRequests);
    CoordGridRequested = ReadBool();
    CoordTableRequested = ReadBool();
    DiagonalsRequested = ReadBool();
    FrameRequested = ReadBool();
    TrueLengthsRequested = ReadBool();
}

void CTsrFile::ReadLabelPoint() {
    SkipTo(kStartLabelPoint);
    const auto x = ParseNumber(ReadLine());
    if (!x) return;
    auto p = std::make_shared<C3DPoint>();
    p->x = *x;
    p->y = ReadDouble();
    p->z = ReadDouble();
    LabelPoint = p;
}

void CTsrFile::ReadDimensions() {
    SkipTo(kStartDimensions);
    std::string line = ReadLine();
    if (line == kEndDimensions) return;
    auto list = NewDimensions();
    DimensionList = list;
    while (line != kEndDimensions) {
        const auto first = ParseNumber(line);
        if (!first) TypeMismatch();
        CDimension d;
        d.PointNo1 = ToInt16(*first);
        d.PointNo2 = ReadInt16();
        d.ListNo1 = ReadInt16();
        d.ListNo2 = ReadInt16();
        d.SurfaceNo1 = ReadInt16();
        d.SurfaceNo2 = ReadInt16();
        list->Add(d);
        line = ReadLine();
    }
}

void CTsrFile::ReadComments() {
    SkipTo(kStartComments);
    Comment1 = ReadLine();
    Comment2 = ReadLine();
}

void CTsrFile::LoadFile() {
    if (!FormName) ObjectNotSet();
    PatternSettings = std::make_shared<CPatternSettings>();
    ViewPoint = std::make_shared<CViewPoint>();
    OpenInFile();
    ReadHeader();
    // A refused or unreadable header has been reported and has closed the file: the
    // load ends here, nothing of the file reaches the window.
    if (!headerValid_) throw TessaroError(ErrorKind::Io, "The parameter file header could not be read");
    try {
        ReadViewPoint();
        ReadPatternSettings();
        ReadTextBoxes();
        ReadAngleOptions();
        ReadPatternSelectOptions();
        ReadFlushSideOptions();
        ReadRotation();
        ReadMove();
        ReadRequests();
        ReadLabelPoint();
        ReadDimensions();
        ReadComments();
    } catch (...) {
        CloseFile();
        throw;
    }
    CloseFile();
    FormName->Show();
}

// ---- File > Open ------------------------------------------------------------

std::optional<std::string> ReadParameterFileItemName(const std::string& path) {
    CTsrFile file;
    file.FileName = path;
    try {
        file.OpenInFile();
    } catch (const std::exception& e) {
        MsgBox(std::string("Error in CTSRFile:OpenInFile  ") + e.what(), MsgButtons::OK, MsgIcon::None, "");
        return std::nullopt;
    }
    file.ReadHeader();
    file.CloseFile();
    if (!file.HeaderValid()) return std::nullopt;
    if (!FindCatalogueItem(file.Category)) {
        MsgBox(MessageText(110), MsgButtons::OK, MsgIcon::None, "");
        return std::nullopt;
    }
    return file.Category;
}

} // namespace tessaro
