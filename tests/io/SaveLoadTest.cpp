#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "io/SaveLoad.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "TsrFileFakeWindow.h"

namespace tessaro::test {
namespace {

// A window with a drawn, rotated and annotated pattern, ready to be saved.
FakeWindow DrawnWindow() {
    FakeWindow w = WindowWithOptions();
    w.dtype = 2;
    w.views->Add(CViewPoint{0.1, 0.2, 0, 0, 1, false});
    w.views->Add(CViewPoint{0.3, -0.4, 15, -25, 2.5, true});  // the current view
    w.settings->Thickness = 3;
    w.settings->JoinAngle = 90;
    w.settings->segs = 48;
    w.settings->BranchMaterialEnable = true;
    w.settings->ThicknessA = 4;
    auto& s = w.display.state;
    s.RotationAngle = 0.7;
    s.RotationPoint = std::make_shared<C3DPoint>(12, -4, 0);
    s.MovePoint1 = std::make_shared<C3DPoint>(1, 2, 0);
    s.MovePoint2 = std::make_shared<C3DPoint>(31, 42, 0);
    s.FrameRequested = true;
    s.CoordTableRequested = true;
    s.LabelPoint = std::make_shared<C3DPoint>(-8, 9.5, 0);
    w.display.dimensions = NewDimensions();
    w.display.dimensions->Add(CDimension{1, 5, 1, 2, 1, 1});
    w.display.dimensions->Add(CDimension{0, 0, 0, 5, 1, 1});
    AddLabelText("Job 4711", *w.labels);
    AddLabelText("Hood, left side", *w.labels);
    AddLabelText("Thickness = 3", *w.labels);
    return w;
}

class SaveLoadTest : public ::testing::Test {
protected:
    ScratchDir dir;
    ScopedScriptedMessages messages;
    std::string path = dir.File("hood.Tsr");
};

TEST_F(SaveLoadTest, SavedWindowComesBackInAFreshWindow) {
    FakeWindow saved = DrawnWindow();
    ASSERT_TRUE(SaveItemWindow(saved, path));
    ASSERT_TRUE(SaveItemWindow(saved, path));  // a second save replaces the first
    EXPECT_EQ(saved.caption, path);
    EXPECT_EQ(saved.redraws, 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    FakeWindow window = WindowWithOptions();
    window.views->Add(CViewPoint{});
    window.views->Add(CViewPoint{});
    auto oldSettings = window.settings;
    window.dims->Add(CDimension{7, 7, 1, 1, 1, 1});
    ASSERT_TRUE(LoadItemWindow(window, path));
    EXPECT_TRUE(messages->shown.empty());

    // One view: the one current when saved.
    ASSERT_EQ(window.views->Count(), 1);
    const CViewPoint& v = window.views->Item(1);
    EXPECT_EQ((std::vector<double>{v.AroundZ, v.FromXY, v.PanX, v.PanY, v.ZoomFactor}),
              (std::vector<double>{0.3, -0.4, 15, -25, 2.5}));
    EXPECT_TRUE(v.Patternview);

    // The loaded settings replace the window's; what the file does not hold is new.
    EXPECT_NE(window.settings, oldSettings);
    EXPECT_EQ(window.settings->Thickness, 3);
    EXPECT_EQ(window.settings->segs, 48);
    EXPECT_FALSE(window.settings->BranchMaterialEnable);
    EXPECT_EQ(window.settings->ThicknessA, 0);
    EXPECT_EQ(StatusPanelText(1), " Segments = 48 | Thickness = 3 | Join Angle = 90");

    // The pattern stands where it stood: same rotation and move.
    const auto& s = window.display.state;
    EXPECT_EQ((std::vector<double>{s.RotationPoint->x, s.RotationPoint->y, s.RotationAngle}),
              (std::vector<double>{12, -4, 0.7}));
    EXPECT_EQ((std::vector<double>{s.MovePoint1->x, s.MovePoint1->y, s.MovePoint2->x, s.MovePoint2->y}),
              (std::vector<double>{1, 2, 31, 42}));
    EXPECT_EQ((std::vector<bool>{s.CoordGridRequested, s.CoordTableRequested, s.DiagonalsRequested,
                                 s.FrameRequested, s.TrueLengthsRequested}),
              (std::vector<bool>{false, true, false, true, false}));
    ASSERT_TRUE(s.LabelPoint);
    EXPECT_EQ(s.LabelPoint->y, 9.5);

    ASSERT_EQ(window.dims->Count(), 2);
    EXPECT_EQ(window.dims->Item(1).PointNo2, 5);

    // Variant 2: its panel alone is shown, the label counts from 1.
    EXPECT_EQ(window.dtype, 2);
    EXPECT_EQ(window.panels, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(window.typeLabel, "Type 3");

    EXPECT_EQ(window.boxes, saved.boxes);
    EXPECT_EQ(window.options, saved.options);
    EXPECT_EQ(window.comment1, "Job 4711");
    EXPECT_EQ(window.comment2, "Hood, left side");
    EXPECT_EQ(window.caption, path);
    EXPECT_EQ((std::vector<int>{window.shown, window.redraws, window.zooms}), (std::vector<int>{1, 1, 1}));
}

TEST_F(SaveLoadTest, FileWithoutDimensionsKeepsTheWindowsList) {
    FakeWindow saved = DrawnWindow();
    saved.display.dimensions.reset();
    saved.display.state.LabelPoint.reset();
    ASSERT_TRUE(SaveItemWindow(saved, path));

    FakeWindow window = WindowWithOptions();
    auto own = window.dims;
    window.display.state.LabelPoint = std::make_shared<C3DPoint>(1, 1, 0);
    ASSERT_TRUE(LoadItemWindow(window, path));
    EXPECT_EQ(window.dims, own);
    EXPECT_EQ(window.dims->Count(), 0);
    EXPECT_FALSE(window.display.state.LabelPoint);
}

// The text a save would write now, taken without a redraw and without a file: the same
// text as the file just saved, and it follows every change of what the file holds.
TEST_F(SaveLoadTest, ItemFileTextIsWhatASaveWritesNow) {
    FakeWindow w = DrawnWindow();
    ASSERT_TRUE(SaveItemWindow(w, path));
    const int redraws = w.redraws;
    const std::string saved = ItemFileText(w);
    EXPECT_EQ(saved, ReadAll(path));
    EXPECT_EQ(w.redraws, redraws);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    struct Change {
        const char* name;
        std::function<void(FakeWindow&)> change;
        bool same;  // the text stays as saved
    };
    const Change changes[] = {
        {"nothing", [](FakeWindow&) {}, true},
        {"a box", [](FakeWindow& x) { x.boxes[1] = "250"; }, false},
        {"the current view", [](FakeWindow& x) { x.views->Add(CViewPoint{0.3, -0.4, 15, -25, 3, true}); }, false},
        {"an earlier view only", [](FakeWindow& x) {
             x.views->Remove(1);
         }, true},
        {"a display request", [](FakeWindow& x) { x.display.state.DiagonalsRequested = true; }, false},
        {"a comment", [](FakeWindow& x) { x.labels->Item(1).LabelString = "Job 4712"; }, false},
        {"a description line", [](FakeWindow& x) { x.labels->Item(3).LabelString = "Thickness = 4"; }, true},
        {"a setting", [](FakeWindow& x) { x.settings->segs = 36; }, false},
        {"a setting no file holds", [](FakeWindow& x) { x.settings->ThicknessA = 9; }, true},
        {"the caption", [](FakeWindow& x) { x.caption = "elsewhere.Tsr"; }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        FakeWindow x = DrawnWindow();
        ASSERT_TRUE(SaveItemWindow(x, path));
        c.change(x);
        EXPECT_EQ(ItemFileText(x) == saved, c.same);
    }

    // Without a view there is nothing a save could write.
    FakeWindow none = WindowWithOptions();
    EXPECT_THROW(ItemFileText(none), std::exception);
}

TEST_F(SaveLoadTest, SaveWithoutValidModelWritesNothing) {
    FakeWindow window = DrawnWindow();
    window.modelValid = false;
    EXPECT_FALSE(SaveItemWindow(window, path));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->Last(), "Operation cannot be carried out at this time");
    EXPECT_EQ(messages->shown[0].title, "User Error");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(window.redraws, 0);
}

// A load that fails shows message 109 and neither redraws nor zooms; what was read
// before the failure stays in the window.
TEST_F(SaveLoadTest, FailedLoadsReportMessage109) {
    FakeWindow saved = DrawnWindow();
    ASSERT_TRUE(SaveItemWindow(saved, path));
    const std::string good = ReadAll(path);

    struct Case {
        const char* name;
        std::string text;
        std::size_t messages;  // 109 last
        bool boxesRead;
    };
    std::string badDtype = good;
    badDtype.replace(badDtype.find("\r\n2\r\n"), 5, "\r\n7\r\n");
    std::string badHeader = good;
    badHeader.replace(0, badHeader.find("\r\n"), "Tessaro Development-3.x.3");
    for (const Case& c : std::vector<Case>{
             {"truncated", good.substr(0, good.find("Start Move")), 1, true},
             {"empty", "", 2, false},
             {"variant out of range", badDtype, 1, true},
             {"header unreadable", badHeader, 2, false},
         }) {
        messages->Clear();
        WriteAll(path, c.text);
        FakeWindow window;
        window.boxes = {"a", "b", "c"};
        window.dtype = 1;
        EXPECT_FALSE(LoadItemWindow(window, path)) << c.name;
        ASSERT_EQ(messages->shown.size(), c.messages) << c.name;
        EXPECT_EQ(messages->Last(), "Error loading parameter file") << c.name;
        EXPECT_EQ(messages->shown.back().title, kApplicationTitle) << c.name;
        EXPECT_EQ(window.redraws + window.zooms, 0) << c.name;
        EXPECT_EQ(window.dtype, 1) << c.name;
        EXPECT_EQ(window.boxes, c.boxesRead ? saved.boxes : (std::vector<std::string>{"a", "b", "c"})) << c.name;
    }
}

// A save that cannot be written is reported and leaves whatever stood at the path.
// (Tests may run as root, whom file modes do not stop; the failures are made by the
// file system's shape instead.)
TEST_F(SaveLoadTest, SaveFailureIsReportedAndKeepsTheOldFile) {
    const std::string old = "the earlier file\r\n";
    struct Case {
        const char* name;
        std::string target;
        std::function<void(const std::string&)> prepare;
    };
    std::vector<Case> cases = {
        {"target is a folder", dir.File("folder.Tsr"),
         [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"folder does not exist", dir.File("nowhere/item.Tsr"), [](const std::string&) {}},
        {"temporary file cannot be made", dir.File("kept.Tsr"),
         [&](const std::string& p) {
             WriteAll(p, old);
             std::filesystem::create_directory(p + ".part");
         }},
    };
    cases.push_back({"earlier file is read-only", dir.File("locked.Tsr"), [&](const std::string& p) {
                         WriteAll(p, old);
                         ::chmod(p.c_str(), 0444);
                     }});
    if (::geteuid() != 0) {
        cases.push_back({"new file in a read-only folder", dir.File("ro/new.Tsr"), [&](const std::string&) {
                             std::filesystem::create_directory(dir.File("ro"));
                             ::chmod(dir.File("ro").c_str(), 0555);
                         }});
    }
    for (const Case& c : cases) {
        messages->Clear();
        c.prepare(c.target);
        const bool hadOld = std::filesystem::is_regular_file(c.target);
        FakeWindow window = DrawnWindow();
        EXPECT_FALSE(SaveItemWindow(window, c.target)) << c.name;
        ASSERT_EQ(messages->shown.size(), 1u) << c.name;
        EXPECT_EQ(messages->Last().rfind("Error in CTSRFile:SaveFile  ", 0), 0u) << c.name << ": " << messages->Last();
        EXPECT_EQ(window.caption, "Development 1") << c.name;
        if (hadOld) {
            EXPECT_EQ(ReadAll(c.target), old) << c.name;
        }
        ::chmod(dir.File("ro").c_str(), 0755);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.Tsr")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("folder.Tsr.part")));
}

// Saving over an earlier file keeps what the user set on it: its permissions, and a
// symbolic link stays a link whose target gets the new file.
TEST_F(SaveLoadTest, SaveOverAnEarlierFileKeepsItsPermissionsAndLinks) {
    namespace fs = std::filesystem;
    const std::string target = dir.File("shared.Tsr");
    const std::string link = dir.File("link.Tsr");
    WriteAll(target, "the earlier file\r\n");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, link);

    FakeWindow window = DrawnWindow();
    ASSERT_TRUE(SaveItemWindow(window, link));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadAll(target).rfind("Tessaro Development-", 0), 0u);
    EXPECT_FALSE(fs::exists(link + ".part"));
    EXPECT_FALSE(fs::exists(target + ".part"));
}

// Runs the work as a user whom file modes stop and returns its report: in this process
// when it does not run as root; as root, in a child process that has given up root for
// the user "nobody" (root is not stopped by a folder's modes). Nothing when root cannot
// be given up here.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work) {
    if (::geteuid() != 0) return work();
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        std::string report = "no user";
        if (::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() != 0) report = work();
        const ssize_t written = ::write(fds[1], report.data(), report.size());
        ::close(fds[1]);
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report == "no user") return std::nullopt;
    return report;
}

// A folder that refuses new files but holds a file the user may write: the save writes
// that file in place (the same file, its old longer text gone); a file that is not there
// yet cannot be made and is reported as any failed save.
TEST_F(SaveLoadTest, ReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    namespace fs = std::filesystem;
    const std::string folder = dir.File("ro");
    fs::create_directory(folder);
    const std::string kept = folder + "/kept.Tsr";
    const std::string old(20000, 'x');  // longer than the new file
    WriteAll(kept, old);
    struct stat before {};
    ASSERT_EQ(::stat(kept.c_str(), &before), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(kept.c_str(), 65534, 65534), 0);
    }
    ::chmod(folder.c_str(), 0555);

    struct Case {
        const char* name;
        std::string target;
        bool saved;
    };
    const Case cases[] = {{"writable file", kept, true}, {"no file yet", folder + "/new.Tsr", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->Clear();
        const std::optional<std::string> report = RunUnprivileged([&] {
            FakeWindow window = DrawnWindow();
            const bool saved = SaveItemWindow(window, c.target);
            std::string r = std::string(saved ? "saved" : "failed") + "|" + window.caption + "|";
            for (const std::string& m : messages->Prompts()) r += m + "|";
            return r;
        });
        if (!report) {
            ::chmod(folder.c_str(), 0755);
            GTEST_SKIP() << "root cannot be given up here, and root is not stopped by a read-only folder";
        }
        if (c.saved) {
            EXPECT_EQ(*report, "saved|" + c.target + "|");
            // The same text as a save where the folder lets the file be replaced.
            FakeWindow window = DrawnWindow();
            ASSERT_TRUE(SaveItemWindow(window, dir.File("reference.Tsr")));
            const std::string text = ReadAll(c.target);
            EXPECT_EQ(text.rfind("Tessaro Development-", 0), 0u);
            EXPECT_EQ(text, ReadAll(dir.File("reference.Tsr")));
            EXPECT_LT(text.size(), old.size());
            struct stat after {};
            ASSERT_EQ(::stat(c.target.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written in place
        } else {
            EXPECT_EQ(report->rfind("failed|Development 1|Error in CTSRFile:SaveFile  ", 0), 0u) << *report;
            EXPECT_FALSE(fs::exists(c.target));
        }
        EXPECT_FALSE(fs::exists(c.target + ".part"));
    }
    ::chmod(folder.c_str(), 0755);
}

} // namespace
} // namespace tessaro::test
