// The file dialogs of the whole program with a right cone, played on the real file
// dialogs: a saved or exported file gets its type's extension unless the name already
// ends in it, Open offers every file as well, and Open starts among the shipped samples
// until a file was chosen in some folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "io/ui/frmDXFOptions.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// What a file dialog was set up to offer.
struct FileDialogSeen {
    std::string title;
    bool save = false;
    QStringList filters;
    QString defaultSuffix;
    QString folder;  // the folder it showed when it opened
};

class FileDialogsTest : public ::testing::Test {
protected:
    FileDialogsTest() : dialogs_([this](QDialog& d) { return Play(d); }), noFileScript_(nullptr) {
        testing::App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = fs::current_path();
        fs::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
        // A file dialog shown past the dialog seam would wait for a user: it is closed
        // and counted as a failure instead.
        watchdog_.setInterval(2000);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window waited for the user: " << modal->windowTitle().toStdString();
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            }
        });
        watchdog_.start();
    }
    ~FileDialogsTest() override {
        ReleaseMainForm();
        fs::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const { return (dir_.path() + "/").toStdString() + name; }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1)
                if (t->toolTip() == "Right Cone") menu->Choose(t->Index());
            return menu->result();
        }
        if (auto* dxf = dynamic_cast<frmDXFOptions*>(&d)) {
            dxf->btnOK->click();
            return dxf->result();
        }
        if (auto* files = dynamic_cast<QFileDialog*>(&d)) {
            seen_.push_back({files->windowTitle().toStdString(), files->acceptMode() == QFileDialog::AcceptSave,
                             files->nameFilters(), files->defaultSuffix(), files->directory().absolutePath()});
            if (answers_.empty()) return QDialog::Rejected;
            // The user types the name into the dialog's name box and presses its button.
            const QString answer = QString::fromStdString(answers_.front());
            files->selectFile(QDir::isAbsolutePath(answer) ? answer : QString::fromStdString(Path(answers_.front())));
            answers_.pop_front();
            return QDialog::Accepted;
        }
        return QDialog::Accepted;  // the splash: "Continue"
    }

    frmItem* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
    }

    // The program with a right cone drawn as a pattern.
    frmItem* DrawnCone() {
        Main();
        QCoreApplication::processEvents();
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        if (!w) return nullptr;
        w->txtParameter[3]->setText("600");
        w->txtParameter[4]->setText("200");
        w->txtParameter[5]->setText("600");
        w->btnView[9]->click();
        EXPECT_TRUE(w->ModelValid()) << messages_->Last();
        messages_->Clear();
        return w;
    }

    // The file names in the folder (not the settings store's).
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path().toStdString()))
            if (e.is_regular_file() && e.path().filename() != "settings.ini")
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir dir_;
    QTimer watchdog_;
    fs::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript noFileScript_;  // the real file dialogs are shown
    std::deque<std::string> answers_;
    std::vector<FileDialogSeen> seen_;
};

TEST_F(FileDialogsTest, SavedAndExportedFilesGetTheirExtension) {
    frmItem* w = DrawnCone();
    ASSERT_TRUE(w);
    struct Case {
        const char* typed;
        MainCommand command;
        const char* written;
    };
    const Case cases[] = {
        {"cone-job42", MainCommand::SaveAs, "cone-job42.Tsr"},
        {"lower.tsr", MainCommand::SaveAs, "lower.tsr"},
        {"UPPER.TSR", MainCommand::SaveAs, "UPPER.TSR"},
        {"cone 1.5m", MainCommand::SaveAs, "cone 1.5m.Tsr"},  // a dot in the name is no extension
        {"cone-job42", MainCommand::ExportDXF, "cone-job42.dxf"},
        {"Sheet.DXF", MainCommand::ExportDXF, "Sheet.DXF"},
        {"plate.Tsr", MainCommand::ExportDXF, "plate.Tsr.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        answers_ = {c.typed};
        seen_.clear();
        messages_->Clear();
        gMainForm->RunCommand(c.command);
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_TRUE(seen_[0].save);
        EXPECT_TRUE(fs::is_regular_file(Path(c.written)));
        EXPECT_FALSE(fs::exists(Path(c.typed)) && std::string(c.typed) != c.written);
        if (c.command == MainCommand::SaveAs) {
            EXPECT_EQ(w->Caption(), Path(c.written));
            EXPECT_EQ(seen_[0].filters, QStringList{"Tessaro Development Files (*.Tsr)"});
            EXPECT_EQ(seen_[0].defaultSuffix, "Tsr");
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        } else {
            EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"DXF successfully saved to: " + Path(c.written)});
            EXPECT_EQ(seen_[0].filters, QStringList{"Drawing eXchange File (*.DXF)"});
            EXPECT_EQ(seen_[0].defaultSuffix, "dxf");
        }
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"Sheet.DXF", "UPPER.TSR", "cone 1.5m.Tsr", "cone-job42.Tsr",
                                                 "cone-job42.dxf", "lower.tsr", "plate.Tsr.dxf"}));
}

// The dialog asked about the name as typed; a completed name that is taken is asked
// about again, and a No goes back to the dialog.
TEST_F(FileDialogsTest, ACompletedNameThatIsTakenIsAskedAbout) {
    frmItem* w = DrawnCone();
    ASSERT_TRUE(w);
    answers_ = {"job 1.5"};
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(fs::is_regular_file(Path("job 1.5.Tsr")));
    const auto firstSize = fs::file_size(Path("job 1.5.Tsr"));
    messages_->Clear();

    w->txtParameter[5]->setText("700");
    w->btnView[9]->click();
    answers_ = {"job 1.5", "job 1.6"};
    messages_->answers = {MsgAnswer::No};
    seen_.clear();
    gMainForm->RunCommand(MainCommand::SaveAs);
    EXPECT_EQ(seen_.size(), 2u);
    ASSERT_EQ(messages_->Prompts(), std::vector<std::string>{"job 1.5.Tsr already exists.\r\nDo you want to replace it?"});
    EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fs::file_size(Path("job 1.5.Tsr")), firstSize);
    EXPECT_TRUE(fs::is_regular_file(Path("job 1.6.Tsr")));
    EXPECT_EQ(w->Caption(), Path("job 1.6.Tsr"));

    messages_->Clear();
    answers_ = {"job 1.5"};  // Yes replaces it
    gMainForm->RunCommand(MainCommand::SaveAs);
    EXPECT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(w->Caption(), Path("job 1.5.Tsr"));
    EXPECT_EQ(fs::file_size(Path("job 1.5.Tsr")), fs::file_size(Path("job 1.6.Tsr")));
}

// A parameter file kept under a name without the extension still opens: the open dialog
// offers every file besides the parameter files, and adds no extension.
TEST_F(FileDialogsTest, OpenOffersEveryFile) {
    frmItem* w = DrawnCone();
    ASSERT_TRUE(w);
    answers_ = {"cone.Tsr"};
    gMainForm->RunCommand(MainCommand::SaveAs);
    fs::copy_file(Path("cone.Tsr"), Path("cone-copy"));
    messages_->answers = {MsgAnswer::No};
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    ASSERT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);

    answers_ = {"cone-copy"};
    seen_.clear();
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_FALSE(seen_[0].save);
    EXPECT_EQ(seen_[0].title, "Open");
    EXPECT_EQ(seen_[0].filters, (QStringList{"All Files (*.Tsr)", "All files (*)"}));
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), "Right Cone");
    EXPECT_EQ(w->Caption(), Path("cone-copy"));
    EXPECT_EQ(w->ParameterText(5), "600");
    EXPECT_TRUE(w->ModelValid());
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

// A new user's File > Open starts in the folder of samples beside the program; the save
// dialogs start in the current folder. Once a file was opened or saved in a folder,
// every file dialog starts there, also in the next run.
TEST_F(FileDialogsTest, OpenStartsAmongTheSamplesUntilAFolderIsUsed) {
    const QString samples = QDir(QCoreApplication::applicationDirPath()).filePath("samples");
    ASSERT_TRUE(QFileInfo(samples).isDir());
    ASSERT_EQ(SamplesFolder(), samples.toStdString());
    EXPECT_EQ(QDir(samples).entryList({"*.Tsr"}, QDir::Files),
              (QStringList{"Bends.Tsr", "Mitre Elbow.Tsr", "Rectangular Tee.Tsr", "Tavlin Mitre.Tsr"}));
    const QString here = QDir(dir_.path()).canonicalPath();
    auto folderOf = [](const FileDialogSeen& d) { return QDir(d.folder).canonicalPath(); };

    frmItem* w = DrawnCone();
    ASSERT_TRUE(w);
    struct Step {
        const char* name;
        MainCommand command;
        std::string answer;  // "" cancel
        QString startsIn;
    };
    const std::string sample = QDir(samples).filePath("Bends.Tsr").toStdString();
    const Step steps[] = {
        {"Open, cancelled", MainCommand::Open, "", samples},
        {"Save As, cancelled", MainCommand::SaveAs, "", here},
        {"Export, cancelled", MainCommand::ExportDXF, "", here},
        {"Open, cancelled again", MainCommand::Open, "", samples},
        {"a sample opened", MainCommand::Open, sample, samples},
        {"saved elsewhere", MainCommand::SaveAs, Path("job.Tsr"), samples},
        {"Open after the save", MainCommand::Open, "", here},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        seen_.clear();
        answers_.clear();
        if (!s.answer.empty()) answers_.push_back(s.answer);
        messages_->Clear();
        gMainForm->RunCommand(s.command);
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_EQ(folderOf(seen_[0]), QDir(s.startsIn).canonicalPath());
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    }
    EXPECT_TRUE(fs::is_regular_file(Path("job.Tsr")));

    // The next run starts where this one ended.
    ReleaseMainForm();
    Main();
    QCoreApplication::processEvents();
    seen_.clear();
    gMainForm->RunCommand(MainCommand::Open);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(folderOf(seen_[0]), here);
}

} // namespace
} // namespace tessaro
