#include "io/TransferFile.h"

#include <filesystem>
#include <system_error>

#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/Error.h"
#include "kernel/NumberText.h"

namespace tessaro {

std::string gTransferFolder;
std::string gTransferFile = kTransferFileName;

void SetTransferFolder(const std::string& folder) {
    gTransferFolder = folder;
    gTransferFile = TransferFolderFile(kTransferFileName);
}

std::string TransferFolderFile(const std::string& name) {
    if (gTransferFolder.empty()) return name;
    return (std::filesystem::path(gTransferFolder) / name).string();
}

std::string PlotFilePath() { return TransferFolderFile(kPlotFileName); }

bool TransferFileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

CTransferReader::CTransferReader(const std::string& path) : in_(path, std::ios::binary), path_(path) {
    if (!in_) throw TessaroError(ErrorKind::Io, "Cannot open " + path);
}

bool CTransferReader::AtEnd() { return in_.peek() == std::char_traits<char>::eof(); }

std::string CTransferReader::ReadLine() {
    std::string line;
    if (!std::getline(in_, line)) throw TessaroError(ErrorKind::Io, "Input past end of file");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return DecodeDxfUnicode(Cp1252ToUtf8(line));
}

double CTransferReader::ReadNumber() {
    std::string line = ReadLine();
    auto v = ParseNumber(line);
    if (!v) throw TessaroError(ErrorKind::InvalidArgument, "Type mismatch: \"" + line + "\" is not a number");
    return *v;
}

void CTransferReader::SkipHead() {
    for (int i = 0; i < 5 && !AtEnd(); ++i) ReadLine();
}

C3DPoint CTransferReader::ReadPoint() {
    C3DPoint p;
    ReadLine();
    p.x = ReadNumber();
    ReadLine();
    p.y = ReadNumber();
    ReadLine();
    p.z = ReadNumber();
    return p;
}

TransferLine CTransferReader::ReadLineEntity() {
    TransferLine e;
    ReadLine();
    e.layer = ReadLine();
    e.p1 = ReadPoint();
    e.p2 = ReadPoint();
    return e;
}

TransferArc CTransferReader::ReadArcEntity() {
    TransferArc e;
    ReadLine();
    e.layer = ReadLine();
    e.centre = ReadPoint();
    ReadLine();
    e.radius = ReadNumber();
    ReadLine();
    e.startAngle = ReadNumber();
    ReadLine();
    e.endAngle = ReadNumber();
    return e;
}

TransferText CTransferReader::ReadTextEntity() {
    TransferText e;
    ReadLine();
    e.layer = ReadLine();
    e.point = ReadPoint();
    ReadLine();
    e.height = ReadNumber();
    std::string code = ReadLine();
    if (code == "11") {
        e.point.x = ReadNumber();
        ReadLine();
        e.point.y = ReadNumber();
        ReadLine();
        e.point.z = ReadNumber();
        ReadLine();
        e.justification = ReadNumber();
        ReadLine();
    }
    e.text = ReadLine();
    ReadLine();
    e.rotation = ReadNumber();
    return e;
}

TransferPolyline CTransferReader::ReadPolylineEntity() {
    TransferPolyline e;
    std::string line = ReadLine();
    while (line != "VERTEX") {
        if (line == "70") {
            line = ReadLine();
            if (line == "16") {
                e.mesh = true;
                ReadLine();
                e.m = ToInt16(ReadNumber());
                ReadLine();
                e.n = ToInt16(ReadNumber());
                line = ReadLine();
            }
            continue;
        }
        line = ReadLine();
    }
    while (line == "VERTEX") {
        ReadLine();
        e.layer = ReadLine();
        C3DPoint p = ReadPoint();
        ReadLine();
        line = ReadLine();
        if (e.mesh) {
            ReadLine();
            line = ReadLine();
        }
        e.points.Add(p);
    }
    return e;
}

} // namespace tessaro
