// The program as users in other countries meet it, offscreen through a real right cone
// window: numbers typed and shown with the decimal separator of the user's locale while
// every file keeps "."; comments with Western characters saved, opened and exported in
// the files' code page (Windows-1252), and a character the files cannot hold refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "display/ui/GraphicsBox.h"
#include "display/ui/frmLabelDialog.h"
#include "io/ui/frmDXFOptions.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;

const std::string kNotANumber = "Not a valid number";
const std::string kJob = "\xC3\x98 600 Stahl \xC3\xBC";            // "Ø 600 Stahl ü"
const std::string kSigns = "45\xC2\xB0 m\xC2\xB2 12\xE2\x82\xAC";  // "45° m² 12€"

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The whole program started in a fresh folder with a right cone window open.
class UserProgram : public ::testing::Test {
protected:
    UserProgram()
        : dialogs_([this](QDialog& d) { return Play(d); }),
          files_([this](const FileDialogRequest&) -> std::optional<std::string> {
              if (fileAnswers_.empty()) return std::nullopt;
              auto a = fileAnswers_.front();
              fileAnswers_.pop_front();
              return a;
          }) {
        App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
    }
    ~UserProgram() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
        QLocale::setDefault(QLocale::c());
        SetDecimalSeparator(".");
    }

    // Starts the program for a user of the locale and opens a right cone, type 2
    // (base diameter box 3, top diameter box 4, height box 5).
    frmItem* Start(const char* locale) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        Main();
        QCoreApplication::processEvents();
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        EXPECT_TRUE(w);
        if (w) {
            EXPECT_EQ(w->Dtype(), 1);
        }
        messages_->Clear();
        return w;
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1)
                if (t->toolTip() == "Right Cone") menu->Choose(t->Index());
            return menu->result();
        }
        if (auto* label = dynamic_cast<frmLabelDialog*>(&d)) return onLabel_ ? onLabel_(*label) : 0;
        if (auto* dxf = dynamic_cast<frmDXFOptions*>(&d)) {
            dxf->btnOK->click();
            return dxf->result();
        }
        return QDialog::Accepted;  // the splash: "Continue"
    }

    frmItem* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    // A click in the middle of the graphics box.
    static void ClickInTheMiddle(frmItem& w) {
        QWidget* box = w.pboxGraphicWindow;
        const QPointF at = QRectF(box->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, box->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
        }
    }

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::function<int(frmLabelDialog&)> onLabel_;
};

// ---- numbers in the user's locale -------------------------------------------------------------

struct LocaleCase {
    const char* locale;
    const char* separator;  // the user's decimal separator
    const char* foreign;    // the separator of the other kind, which is no number here
};

class NumbersInTheUsersLocale : public UserProgram, public ::testing::WithParamInterface<LocaleCase> {
protected:
    std::string N(const std::string& whole, const std::string& fraction) const {
        return whole + GetParam().separator + fraction;
    }
};

TEST_P(NumbersInTheUsersLocale, TypedShownAndSavedWithTheRightSeparator) {
    const LocaleCase& c = GetParam();
    frmItem* w = Start(c.locale);
    ASSERT_TRUE(w);
    EXPECT_EQ(DecimalSeparator(), c.separator);
    gOptions.Decimals = 2;

    // Unfinished entries pass silently while typing, whatever the locale.
    for (const char* unfinished : {"", "-", ".", ","}) w->txtParameter[5]->setText(unfinished);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();

    // Numbers in the user's form: the limit message shows the user's separator.
    w->txtParameter[3]->setText(QString::fromStdString(N("26", "57")));
    w->txtParameter[4]->setText("30");
    w->txtParameter[5]->setText(QString::fromStdString(N("12", "5")));
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    w->btnView[9]->click();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be less than " + N("26", "57")});
    EXPECT_FALSE(w->ModelValid());

    messages_->Clear();
    w->txtParameter[4]->setText(QString::fromStdString(N("10", "25")));
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    // The description lines show the entries as typed.
    EXPECT_EQ(w->LabelList()->Item(3).LabelString, "Base diameter = " + N("26", "57"));

    // The file keeps ".", and opens again in the user's form.
    const std::string tsr = Path("cone.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    const std::string file = ReadAll(tsr);
    EXPECT_TRUE(Contains(file, "\r\n26.57\r\n10.25\r\n12.5\r\n")) << file;
    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::Open);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ParameterText(3), N("26", "57"));
    EXPECT_EQ(w->ParameterText(4), N("10", "25"));
    EXPECT_EQ(w->ParameterText(5), N("12", "5"));
    EXPECT_TRUE(w->ModelValid()) << messages_->Last();

    // The separator of the other kind is no number here: refused while typing and at
    // the next drawing.
    messages_->Clear();
    w->txtParameter[5]->setText(QString::fromStdString(std::string("12") + c.foreign + "5"));
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{kNotANumber});
    messages_->Clear();
    w->btnView[9]->click();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{kNotANumber});
}

INSTANTIATE_TEST_SUITE_P(Locales, NumbersInTheUsersLocale,
                         ::testing::Values(LocaleCase{"C", ".", ","}, LocaleCase{"en_US", ".", ","},
                                           LocaleCase{"de_DE", ",", "."}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             std::string name = info.param.locale;
                             for (char& ch : name)
                                 if (ch == '_') ch = 'x';
                             return name;
                         });

// ---- comments in the files' code page ---------------------------------------------------------

TEST_F(UserProgram, CommentsGoThroughTheParameterFileAndTheDxfInTheCodePage) {
    frmItem* w = Start("de_DE");
    ASSERT_TRUE(w);
    w->txtParameter[3]->setText("600");
    w->txtParameter[4]->setText("200");
    w->txtParameter[5]->setText("600");
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();

    // A character no Western code page holds is refused, naming it; the dialog stays
    // open until the comment is one the file can hold.
    int okClicks = 0;
    std::vector<std::string> refusals;
    onLabel_ = [&](frmLabelDialog& d) {
        d.txtLabelItem[0]->setText(QString::fromStdString(kJob));
        d.txtLabelItem[1]->setText(QString::fromUtf8("\xCE\xA9 = 5"));  // "Ω = 5"
        d.chkDisplayLabel->setChecked(true);
        d.btnOK->click();
        ++okClicks;
        refusals = messages_->Prompts();
        EXPECT_NE(d.lblStatus, "OK");
        d.txtLabelItem[1]->setText(QString::fromStdString(kSigns));
        d.btnOK->click();
        ++okClicks;
        return d.result();
    };
    messages_->Clear();
    w->PlaceLabel();
    ASSERT_EQ(okClicks, 2);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(Contains(refusals[0], "\"\xCE\xA9\" (U+03A9)")) << refusals[0];
    EXPECT_EQ(w->Comment1(), kJob);
    EXPECT_EQ(w->Comment2(), kSigns);
    ClickInTheMiddle(*w);  // the label block's place
    ASSERT_TRUE(w->ObjectDisplay().LabelPoint);

    // Saved in the code page, one byte per character.
    const std::string tsr = Path("stahl.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    const std::string file = ReadAll(tsr);
    EXPECT_TRUE(Contains(file, "Start Comments\r\n\xD8 600 Stahl \xFC\r\n45\xB0 m\xB2 12\x80\r\n")) << file;

    // Exported: an independent reader finds the texts as typed.
    const std::string dxf = Path("stahl.dxf");
    fileAnswers_.push_back(dxf);
    gMainForm->RunCommand(MainCommand::ExportDXF);
    const auto read = testsupport::ReadBackDxfTexts(dxf);
    ASSERT_TRUE(read.ok) << read.output;
    std::vector<std::string> texts;
    for (const auto& t : read.texts) texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), kJob), texts.end()) << read.output;
    EXPECT_NE(std::find(texts.begin(), texts.end(), kSigns), texts.end()) << read.output;

    // Opened again, the comments come back unchanged.
    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    fileAnswers_.push_back(tsr);
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(w->Comment1(), kJob);
    EXPECT_EQ(w->Comment2(), kSigns);
    ASSERT_GE(w->LabelList()->Count(), 2);
    EXPECT_EQ(w->LabelList()->Item(1).LabelString, kJob);
}

} // namespace
} // namespace tessaro
