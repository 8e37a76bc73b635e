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

std::string CTransferReader::ReadLine() {
    std::string line;
    if (!std::getline(in_, line)) throw TessaroError(ErrorKind::Io, "Input past end of file");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return DecodeDxfUnicode(Cp1252ToUtf8(line));
}

TransferPair CTransferReader::ReadPair() {
    if (unread_) {
        TransferPair pair = std::move(*unread_);
        unread_.reset();
        return pair;
    }
    TransferPair pair;
    pair.code = Trim(ReadLine());
    pair.value = ReadLine();
    // The writer makes a line break inside a name or text a blank; a carriage return
    // left alone inside a value means the same here.
    for (char& c : pair.value)
        if (c == '\r') c = ' ';
    return pair;
}

void CTransferReader::Unread(TransferPair pair) { unread_ = std::move(pair); }

double CTransferReader::ReadNumber() {
    const TransferPair pair = ReadPair();
    auto v = ParseNumber(pair.value);
    if (!v) throw TessaroError(ErrorKind::InvalidArgument, "Type mismatch: \"" + pair.value + "\" is not a number");
    return *v;
}

std::string CTransferReader::NextEntityName() {
    for (;;) {
        TransferPair pair = ReadPair();
        if (pair.code == "0") return pair.value;
    }
}

C3DPoint CTransferReader::ReadPoint() {
    C3DPoint p;
    p.x = ReadNumber();
    p.y = ReadNumber();
    p.z = ReadNumber();
    return p;
}

TransferLine CTransferReader::ReadLineEntity() {
    TransferLine e;
    e.layer = ReadPair().value;
    e.p1 = ReadPoint();
    e.p2 = ReadPoint();
    return e;
}

TransferArc CTransferReader::ReadArcEntity() {
    TransferArc e;
    e.layer = ReadPair().value;
    e.centre = ReadPoint();
    e.radius = ReadNumber();
    e.startAngle = ReadNumber();
    e.endAngle = ReadNumber();
    return e;
}

TransferText CTransferReader::ReadTextEntity() {
    TransferText e;
    e.layer = ReadPair().value;
    e.point = ReadPoint();
    e.height = ReadNumber();
    TransferPair pair = ReadPair();
    if (pair.code == "11") {
        // The second alignment point replaces the first, then the justification.
        Unread(std::move(pair));
        e.point = ReadPoint();
        e.justification = ReadNumber();
        pair = ReadPair();
    }
    e.text = pair.value;
    e.rotation = ReadNumber();
    return e;
}

TransferPolyline CTransferReader::ReadPolylineEntity() {
    TransferPolyline e;
    // The polyline's own pairs: its layer, the vertices-follow flag, the elevation and,
    // for a mesh, the flag 16 followed by the two vertex counts.
    TransferPair pair = ReadPair();
    while (pair.code != "0") {
        if (pair.code == "70" && pair.value == "16") {
            e.mesh = true;
            e.m = ToInt16(ReadNumber());
            e.n = ToInt16(ReadNumber());
        }
        pair = ReadPair();
    }
    // Each vertex: its layer and point by position; any further pairs of it (the mesh
    // flag) up to the next name pair are passed over.
    while (pair.value == "VERTEX") {
        e.layer = ReadPair().value;
        e.points.Add(ReadPoint());
        pair = ReadPair();
        while (pair.code != "0") pair = ReadPair();
    }
    // The closing record and its layer belong to the polyline.
    if (pair.value == "SEQEND") {
        pair = ReadPair();
        while (pair.code != "0") pair = ReadPair();
    }
    Unread(std::move(pair));
    return e;
}

} // namespace tessaro
