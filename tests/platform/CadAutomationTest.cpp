// The fixed commands of the CAD link: the message a command carries stays inside its
// quoted string, whatever characters it holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CadAutomation.h"

namespace tessaro {
namespace {

TEST(CadCommandTextTest, MessagesAreQuotedAndTheUcsCommandTakesNone) {
    EXPECT_EQ(CadCommandText(CadCommand::WorldUcs, "ignored"), "_ucs w ");
    EXPECT_EQ(CadCommandText(CadCommand::ProgressText, "Working..."), "(princ \"Working...\") ");
    EXPECT_EQ(CadCommandText(CadCommand::TransferComplete, "Done"), "(alert \"Done\") ");
    EXPECT_EQ(CadCommandText(CadCommand::TransferComplete, ""), "(alert \"\") ");
}

TEST(CadCommandTextTest, QuotesAndBackslashesInAMessageCannotEndItsString) {
    EXPECT_EQ(CadCommandText(CadCommand::ProgressText, "say \"hi\") (command \"_erase\""),
              "(princ \"say \\\"hi\\\") (command \\\"_erase\\\"\") ");
    EXPECT_EQ(CadCommandText(CadCommand::TransferComplete, "C:\\temp\\"), "(alert \"C:\\\\temp\\\\\") ");
}

TEST(CadCommandTextTest, TheRecordingCadRecordsTheCommandWithItsMessage) {
    RecordingCad cad;
    ScopedRecordingCad running(cad);
    auto app = GetRunningCadApplication("AutoCAD.Application.15");
    ASSERT_TRUE(app);
    auto doc = app->ActiveDocument();
    doc->SendCommand(CadCommand::WorldUcs, "");
    doc->SendCommand(CadCommand::ProgressText, "Busy \"now\"");
    EXPECT_EQ(cad.commands, (std::vector<CadCommand>{CadCommand::WorldUcs, CadCommand::ProgressText}));
    EXPECT_EQ(cad.commandTexts, (std::vector<std::string>{"_ucs w ", "(princ \"Busy \\\"now\\\"\") "}));
}

} // namespace
} // namespace tessaro
