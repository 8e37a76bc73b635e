/*
 * Builds the expected lines of a DXF ENTITIES section as vectors of strings, each group code
 * followed by its value, so tests can write a transfer file by hand or compare against the
 * writer's output. Each entity builder returns only its own code/value pairs; File joins Head, the
 * entities in order and optionally Tail; WriteLines puts each string out followed by CRLF. The
 * fixture points the transfer folder at a per-test temporary directory in SetUp and restores
 * gTransferFolder and gTransferFile in TearDown, so WriteTransfer belongs between the two.
 */
#pragma once
// Transfer files written by hand, line by line, in the DXF writer's layout, and a fixture
// that keeps the transfer folder in a temporary directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/TransferFile.h"
#include "kernel/NumberText.h"

namespace tessaro::transfertest {

using Lines = std::vector<std::string>;

// Every number in these builders passes through PrintedForm, so its text is whatever that function
// prints for the value rather than a fixed format.
inline std::string P(double v) { return PrintedForm(v); }

// Group code 0 starts an item and code 2 names the section; a file built without Tail lacks ENDSEC
// and EOF.
inline Lines Head() { return {"0", "SECTION", "2", "ENTITIES"}; }
inline Lines Tail() { return {"0", "ENDSEC", "0", "EOF"}; }

// Group 8 is the layer, 10/20/30 the first point and 11/21/31 the second.
inline Lines Line(const std::string& layer, C3DPoint a, C3DPoint b) {
    return {"0", "LINE", "8", layer, "10", P(a.x), "20", P(a.y), "30", P(a.z),
            "11", P(b.x), "21", P(b.y), "31", P(b.z)};
}

// Radius goes under 40, start and end angles under 50 and 51, in degrees exactly as given with no
// conversion.
inline Lines Arc(const std::string& layer, C3DPoint c, double r, double startDeg, double endDeg) {
    return {"0", "ARC", "8", layer, "10", P(c.x), "20", P(c.y), "30", P(c.z),
            "40", P(r), "50", P(startDeg), "51", P(endDeg)};
}

// A TEXT as the writer lays it out: the second alignment point is the first one.
inline Lines Text(const std::string& layer, C3DPoint p, double height, int justification, const std::string& text,
                  double rotationDeg) {
    // The justification also goes through P, so group 72 carries the printed form of the number
    // rather than a bare integer.
    return {"0", "TEXT", "8", layer, "10", P(p.x), "20", P(p.y), "30", P(p.z), "40", P(height),
            "11", P(p.x), "21", P(p.y), "31", P(p.z), "72", P(justification), "1", text, "50", P(rotationDeg)};
}

inline Lines Polyline(const std::string& layer, const std::vector<C3DPoint>& points) {
    // The header's point is always zero and 66 is "1"; each vertex repeats the layer and SEQEND
    // closes the run, so an empty list gives a POLYLINE directly followed by SEQEND.
    Lines out{"0", "POLYLINE", "8", layer, "66", "1", "10", P(0), "20", P(0), "30", P(0)};
    for (const C3DPoint& p : points) {
        Lines v{"0", "VERTEX", "8", layer, "10", P(p.x), "20", P(p.y), "30", P(p.z)};
        out.insert(out.end(), v.begin(), v.end());
    }
    Lines end{"0", "SEQEND", "8", layer};
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

inline Lines Mesh(const std::string& layer, const std::vector<C3DPoint>& a, const std::vector<C3DPoint>& b) {
    // Groups 70, 71 and 72 carry "16", "2" and the size of a; the vertex count in 72 comes from a
    // alone.
    Lines out{"0", "POLYLINE", "8", layer, "66", "1", "10", P(0), "20", P(0), "30", P(0),
              "70", "16", "71", "2", "72", std::to_string(a.size())};
    // Looping over pointers to the two vectors puts every vertex of a before any vertex of b.
    for (const auto* row : {&a, &b})
        for (const C3DPoint& p : *row) {
            Lines v{"0", "VERTEX", "8", layer, "10", P(p.x), "20", P(p.y), "30", P(p.z), "70", "64"};
            out.insert(out.end(), v.begin(), v.end());
        }
    Lines end{"0", "SEQEND", "8", layer};
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

// The head, the entities and, unless `withEof` is false, the tail.
inline Lines File(const std::vector<Lines>& entities, bool withEof = true) {
    Lines out = Head();
    for (const Lines& e : entities) out.insert(out.end(), e.begin(), e.end());
    if (withEof) {
        Lines t = Tail();
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

inline void WriteLines(const std::string& path, const Lines& lines) {
    // Binary mode keeps "\r\n" unchanged on every platform; the last line ends with CRLF too.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps the transfer folder in a fresh temporary directory for each test.
class TransferFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Value-parameterised test names contain '/', which would otherwise nest extra directories
        // under the temporary folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id and test name keep concurrent runs of the suite from sharing a folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("tessaro-transfer-" + std::to_string(::getpid()) + "-" + name);
        // Clearing first removes whatever an earlier run with the same pid and name left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Saved before SetTransferFolder changes them, so TearDown can put both globals back.
        savedFolder_ = gTransferFolder;
        savedFile_ = gTransferFile;
        SetTransferFolder(dir_.string());
    }
    void TearDown() override {
        gTransferFolder = savedFolder_;
        gTransferFile = savedFile_;
        // The globals are restored before the directory is deleted.
        std::filesystem::remove_all(dir_);
    }
    // Writes wherever gTransferFile points once SetUp has run.
    void WriteTransfer(const Lines& lines) { WriteLines(gTransferFile, lines); }
    std::string InDir(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;

private:
    std::string savedFolder_, savedFile_;
};

} // namespace tessaro::transfertest
