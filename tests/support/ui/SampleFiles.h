#pragma once
// The sample parameter files shipped in samples/ with the program: one for each item that
// the picture menu does not offer and that therefore opens only from a parameter file.
// They are written by the program's own writer: each item's window is opened, its boxes
// are filled, the chosen view is drawn and the window's SaveFile writes the file. The
// make_samples tool writes them into samples/; a test writes them again and compares.

#include <string>
#include <utility>
#include <vector>

namespace tessaro::testing {

struct SampleFile {
    std::string item;  // the catalogue's item name
    std::string file;  // the file name in samples/
    // The texts typed into the dimension boxes of the first type, by box index.
    std::vector<std::pair<int, std::string>> boxes;
    int view;          // the view button pressed before saving (9: the pattern)
    bool hasPattern;   // the item develops a pattern
};

// The shipped samples, in catalogue order.
const std::vector<SampleFile>& SampleFiles();

// What writing one sample found.
struct SampleWritten {
    std::string path;
    bool drawn = false;                 // the view was drawn with a valid model
    std::vector<std::string> messages;  // every message box shown meanwhile (none expected)
};

// Writes every sample into folder with the program's default options (settings.ini is
// neither read nor written), each through a new window of its item. Needs the
// application object.
std::vector<SampleWritten> WriteSampleFiles(const std::string& folder);

// The lines of a parameter file (without line ends).
std::vector<std::string> FileLines(const std::string& path);

// The lines of a parameter file in which the zoom and pan of its saved view stand (the
// view zoomed to the extents in the writer's graphics box, whose size follows the
// window's layout); 0-based.
std::vector<int> ViewZoomLines(const std::vector<std::string>& lines);

}  // namespace tessaro::testing
