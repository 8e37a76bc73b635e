#pragma once
// Reads a DXF file back with an independent reader (ezdxf's strict readfile, run through
// tests/io/dxf_check.py) and reports what it found: entity counts by type and layer.

#include <map>
#include <string>
#include <vector>

namespace tessaro::testsupport {

struct DxfReadBack {
    bool ok = false;       // the reader accepted the file
    std::string output;    // what the checker printed (its error text on failure)
    std::map<std::string, std::map<std::string, int>> counts;  // type -> layer -> count
    int meshes = 0;        // polylines read as 3-D polygon meshes
    int vertices = 0;      // vertices of all polylines
    int auditErrors = 0;   // errors the reader's audit found

    int Count(const std::string& type) const;
    int Count(const std::string& type, const std::string& layer) const;
    int Total() const;
};

// Runs the checker on the file (no shell: the interpreter is started with an argument vector).
DxfReadBack ReadBackDxf(const std::string& path);

// The texts of a DXF file as ezdxf reads them (tests/io/dxf_texts.py), in UTF-8 with the
// DXF escapes "\U+XXXX" decoded.
struct DxfTexts {
    bool ok = false;          // the reader accepted the file
    std::string output;       // what the script printed
    std::string encoding;     // the code page ezdxf read the file in
    struct Text {
        std::string layer, text;
    };
    std::vector<Text> texts;  // every TEXT of the model space, in file order
};
DxfTexts ReadBackDxfTexts(const std::string& path);

} // namespace tessaro::testsupport
