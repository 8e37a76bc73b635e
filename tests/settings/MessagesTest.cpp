/*
 * Tests the numbered message table against a full expected copy. It also tests the language rule
 * that decides whether any text is available, and the entries built from the window title. Message
 * returns an optional text for a number, and MessageText turns a missing one into an empty string.
 * Both depend on gOptions.Language and gAppTitle, which tests set directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "settings/Comments.h"
#include "settings/Messages.h"
#include "SettingsFixture.h"

using namespace tessaro;

namespace {

// The whole table as the program must show it.
const std::map<int, std::string>& Table() {
    // The table is sparse: numbers between listed ones, such as 30 to 33, have no text. Number 82
    // is present with an empty text, which differs from an absent number for Message but not for
    // MessageText. Entries 2 and 110 contain the application title, so they match only while
    // gAppTitle holds its starting value.
    static const std::map<int, std::string> table = {
        {1, "DXF created"},
        {2, "Tessaro Development"},
        {3, "DXF File location = "},
        {4, " "},
        {5, "This dimension must be less than "},
        {6, "This dimension cannot be 0"},
        {7, "This dimension must be 0 or greater"},
        {8, "This dimension must be greater than "},
        {9, "Not a valid number"},
        {10, "This dimension must be greater than 0"},
        {11, "Help file not available"},
        {12, "This dimension must be equal to or greater than "},
        {13, "This dimension must be equal to or less than "},
        {14, "This dimension must be between "},
        {15, "This dimension cannot be equal to "},
        {16, " and less than "},
        {17, "This dimension must be increased to allow for material thickness"},
        {18, "This dimension must be an integer (whole number)"},
        {19, "Half pattern not applicable to this item"},
        {20, "Half pattern"},
        {21, "Full pattern"},
        {22, "Thickness = "},
        {23, "X or Y axis of rotation must be selected"},
        {24, "A lap join has been requested but no 'Lap Size' is specified"},
        {25, "Lap join along seam may be too large"},
        {26, "A pattern must be selected"},
        {27, "Dimensions are based on the "},
        {28, "Top lap is too large"},
        {29, "Either the branch pipe diameter or the offset distance is too large.\r\n\r\n"
             "This may also be due to the values for material thickness and Set-In/Set-On."},
        {34, "Thickness of branch pipe = "},
        {35, "Thickness of trunk pipe = "},
        {38, "Branch type is Set IN"},
        {39, "Branch type is Set ON"},
        {40, "Branch type is Mean to Mean"},
        {50, "No help for this item"},
        {51, "Insufficient lblLabelItems on frmLabelDialog"},
        {52, "Unable to initializing printer settings"},
        {70, "No view selected"},
        {71, "This option is only available in pattern view"},
        {72, "No label to remove"},
        {73, "Position label"},
        {74, "No frame to remove"},
        {75, "Nothing to window"},
        {76, "Operation cannot be carried out at this time"},
        {77, "No coordinate grid to remove"},
        {78, "No true length dimensions to remove"},
        {79, "No diagonal dimensions to remove"},
        {80, "No coordinate table to remove"},
        {81, "Exceeded maximum zoom"},
        {82, ""},
        {83, "Create or update pattern"},
        {84, "Select dimension for removal"},
        {85, "The item has no extents"},
        {86, "Press left mouse button down at first point and release at second point"},
        {87, "Press left mouse button down at first rotation reference point and release at second point"},
        {100, "Save parameter file"},
        {101, "Nothing to save!"},
        {102, "Sorry, no help for this item!"},
        {103, "Settings"},
        {104, "Global Options"},
        {105, "DXF successfully saved to: "},
        {106, "Exporting unfolded pattern"},
        {107, "Exporting wire-frame model"},
        {108, "This file is already open by another process"},
        {109, "Error loading parameter file"},
        {110, "Not a valid Tessaro Development File"},
        {111, "A problem has occured creating the DXF file"},
        {112, "The currently selected paper size was not supported by this printer. \r\n"
              "Using the default paper size for this printer"},
        {113, "No printer were settings retrieved!"},
        {114, "Nothing to print!"},
        {115, "This printer driver doesn't allow orientation or paper size to be set by this method. \r\n"
              "Using the default paper size for this printer"},
        {116, "The Settings.ini file is being updated.\r\nThe global settings will revert to default values."},
        {117, "Printer Error"},
        {118, "No Printer available"},
        {140, "Could not locate an active AutoCAD 2000 drawing."},
        {141, "Pick the insertion point on the AutoCAD screen"},
        {142, "Transfer to AutoCAD complete"},
        {143, "Transferring to AutoCAD, please wait..."},
        {150, "Unsuitable DXF: "},
        {151, "No ENTITIES Section"},
        {152, "No suitable mesh found.  (see Help for more information)"},
        {153, "Suitable mesh located"},
        {154, "Mesh must have at least two vertices in the M direction"},
        {155, "Select a mesh object from the AutoCAD screen"},
        {156, "This mesh is a closed surface.  That is, it has no start or end edges. "
              "See help for further information"},
        {157, "The 3D polygon mesh cannot be transfered to a drawing layout, only to model space"},
        {158, "The drawing is too large to show at any zoom. Check the dimensions for a value far too large."},
        {159, "The drawing is too small to show at any zoom. Check the dimensions for a value far too small."},
        {160, "These dimensions give points that cannot be worked out, so nothing can be drawn. Check the "
              "dimensions."},
        {161, "The item cannot be worked out from these dimensions, so nothing can be drawn. A value may be far "
              "too large or too small: check the dimensions."},
        {164, "The number of sides must be a whole number from 3 to 32766"},
        {165, "The number of segments must be a whole number from 2 to 32767"},
    };
    // The function-local static builds the map once, on the first call, and every later call
    // reuses it.
    return table;
}

} // namespace

using MessageTable = SettingsTest;

TEST_F(MessageTable, EveryNumberGivesItsExactTextOrNothing) {
    // 92 is the count of entries above, so adding or removing a message means changing this figure
    // as well.
    ASSERT_EQ(Table().size(), 92u);
    // Starting below 1 and ending past kLastMessageNumber checks that negative numbers, zero and
    // numbers beyond the table all give nothing.
    for (int n = -2; n <= kLastMessageNumber + 3; ++n) {
        auto it = Table().find(n);
        auto m = Message(n);
        // For an absent number both forms must agree: no optional value, and an empty string from
        // MessageText.
        if (it == Table().end()) {
            EXPECT_FALSE(m.has_value()) << "message " << n;
            EXPECT_EQ(MessageText(n), "") << n;
        } else {
            ASSERT_TRUE(m.has_value()) << "message " << n;
            EXPECT_EQ(*m, it->second) << "message " << n;
        }
    }
}

// Texts exist only for the exact language string "English". Any difference in case or spacing,
// another language, or an empty string leaves every message absent, including 82, whose text is
// empty.
TEST_F(MessageTable, OnlyExactlyEnglishHasTexts) {
    struct Case { const char* language; bool texts; };
    const Case cases[] = {{"English", true}, {"english", false}, {"English ", false}, {" English", false},
                          {"French", false}, {"", false}, {"ENGLISH", false}};
    for (const Case& c : cases) {
        gOptions.Language = c.language;
        EXPECT_EQ(Message(9).has_value(), c.texts) << '"' << c.language << '"';
        EXPECT_EQ(Message(82).has_value(), c.texts) << '"' << c.language << '"';
        EXPECT_EQ(Message(116).has_value(), c.texts) << '"' << c.language << '"';
        // For other languages MessageText gives an empty string, which is why the dimension check
        // showed an empty prompt in French.
        if (!c.texts) {
            EXPECT_EQ(MessageText(9), "");
        }
    }
}

// Messages 2 and 110 follow gAppTitle as soon as it changes, and 110 places the title inside its
// surrounding words.
TEST_F(MessageTable, BuiltEntriesFollowTheWindowTitle) {
    gAppTitle = "Other Title";
    EXPECT_EQ(MessageText(2), "Other Title");
    EXPECT_EQ(MessageText(110), "Not a valid Other Title File");
}

// The version strings are fixed constants compared as exact text.
TEST(VersionConstants, Values) {
    EXPECT_EQ(VersionNumber(), "3.3.3");
    EXPECT_EQ(VersionDate(), "20.01.2002");
    EXPECT_EQ(IniFileVersion(), "3.b");
}
