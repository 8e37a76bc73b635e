/*
 * Drives the pattern-settings dialog through scripted user actions and checks both what it shows
 * and what it writes back into CPatternSettings. Each test builds a CPatternSettings, sets its
 * enable flags and calls Run. Run installs a ScopedDialogScript, so the modal showing inside
 * LoadDialog hands the dialog to a lambda that plays the user instead of waiting for input. SetUp
 * swaps the settings' dialog hooks for empty ones and installs the dialog; TearDown unloads it and
 * restores the earlier hooks, so one dialog window can persist between Run calls within a test but
 * not across tests. Message boxes are recorded by messages_, and Snapshot compares settings before
 * and after to prove nothing was half-applied.
 */
#include <functional>

#include "platform/ui/DialogSeam.h"
#include "settings/PatternSettings.h"
#include "settings/ui/frmOptions.h"
#include "settings/ui/frmPatternSettings.h"
#include "UiTestSupport.h"

using namespace tessaro;

namespace {

// Red text is how an edited number box is marked; the palette's text colour must equal pure red
// exactly.
bool IsRed(const QLineEdit* box) { return box->palette().color(QPalette::Text) == QColor(255, 0, 0); }

// Every member the dialog may write, for comparing before and after.
std::string Snapshot(const CPatternSettings& s) {
    std::ostringstream out;
    // Members are joined with '|' so that one string comparison detects a change to any of them,
    // and a failing comparison prints every value.
    out << s.LapSize0 << '|' << s.LapSize1 << '|' << s.LapSize2 << '|' << s.TemplateType << '|' << s.PositionString
        << '|' << s.KerfSpacing << '|' << s.JoinType << '|' << s.InOutMean << '|' << s.HalfPattern << '|'
        << s.JoinAngle << '|' << s.segs << '|' << s.Thickness << '|' << s.ThicknessA << '|' << s.ThicknessB;
    return out.str();
}

class PatternSettingsDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // SetDialogHooks returns the hooks it replaces; keeping them lets TearDown put them back,
        // so hooks installed outside this fixture survive the test.
        previousHooks_ = CPatternSettings::SetDialogHooks({});
        InstallPatternSettingsDialog();
    }
    void TearDown() override {
        // Steps run in the reverse of SetUp's order: the dialog is unloaded while this test's
        // hooks are still in place, then the saved hooks return, then the base fixture restores
        // the options and title.
        UnloadPatternSettingsDialog();
        CPatternSettings::SetDialogHooks(std::move(previousHooks_));
        DialogTest::TearDown();
    }

    // Shows the settings' dialog with `act` playing the user; true when it closed.
    bool Run(CPatternSettings& settings, const std::function<void(frmPatternSettings&)>& act) {
        // Set only through the finished signal, so it reports whether the dialog actually closed
        // (OK accepted, Cancel or close box) rather than merely whether the script ran.
        bool closed = false;
        ScopedDialogScript script([&](QDialog& d) {
            // A dynamic_cast to a reference throws std::bad_cast if some other dialog reaches this
            // script, which fails the test instead of acting on the wrong window.
            auto& dialog = dynamic_cast<frmPatternSettings&>(d);
            QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
            act(dialog);
            // Returned as the modal result, so whatever the simulated clicks set through accept or
            // reject is passed on to LoadDialog.
            return dialog.result();
        });
        // LoadDialog shows the dialog modally and the script runs inside that call, so closed is
        // final once it returns.
        settings.LoadDialog();
        return closed;
    }

    PatternSettingsDialogHooks previousHooks_;
};

} // namespace

TEST_F(PatternSettingsDialogTest, FlagsDecideWhatCanBeEdited) {
    struct Case {
        const char* what;
        std::function<void(CPatternSettings&)> set;
        std::function<void(frmPatternSettings&)> check;
    };
    // Each case changes only the flags named in its label on a default CPatternSettings; the
    // checks that every case shares are made in the loop below.
    const Case cases[] = {
        {"defaults", [](CPatternSettings&) {},
         [](frmPatternSettings& d) {
             // With default flags the kerf box, the second template type and the lap join option
             // are disabled, while join angle, thickness and both pattern choices stay editable;
             // the plain material frame shows and the branch one is hidden.
             EXPECT_FALSE(d.txtKerfSpacing->isEnabled());
             EXPECT_FALSE(d.optTemplateType[1]->isEnabled());
             EXPECT_TRUE(d.cboJoinAngle->isEnabled());
             EXPECT_TRUE(d.txtThickness->isEnabled());
             EXPECT_TRUE(d.optFullHalf[1]->isEnabled());
             EXPECT_FALSE(d.fraMaterial->isHidden());
             EXPECT_TRUE(d.fraBranchMaterial->isHidden());
             EXPECT_FALSE(d.optJoinType[1]->isEnabled());
             // The lap boxes start disabled and show the zero lap sizes of a fresh settings
             // object.
             for (QLineEdit* box : d.txtLapSize) {
                 EXPECT_FALSE(box->isEnabled());
                 EXPECT_EQ(box->text(), "0");
             }
         }},
        {"kerf and template", [](CPatternSettings& s) { s.KerfEnabled = s.TemplateTypeEnabled = true; },
         [](frmPatternSettings& d) {
             EXPECT_TRUE(d.txtKerfSpacing->isEnabled());
             EXPECT_TRUE(d.optTemplateType[1]->isEnabled());
         }},
        {"no join angle, no material, no half pattern",
         [](CPatternSettings& s) {
             s.JoinAngleDisable = s.MaterialDisable = s.HalfPatternDisable = true;
             // HalfPattern is set alongside HalfPatternDisable to show that a disabled choice
             // still displays the stored value.
             s.HalfPattern = true;
         },
         [](frmPatternSettings& d) {
             EXPECT_FALSE(d.cboJoinAngle->isEnabled());
             EXPECT_FALSE(d.txtThickness->isEnabled());
             // Disabling material also disables the third position option, not only the thickness
             // box.
             EXPECT_FALSE(d.optInOutMean[2]->isEnabled());
             EXPECT_FALSE(d.optFullHalf[0]->isEnabled());
             EXPECT_TRUE(d.optFullHalf[1]->isChecked());  // the half-pattern choice is filled last
         }},
        {"branch material", [](CPatternSettings& s) { s.BranchMaterialEnable = true; },
         [](frmPatternSettings& d) {
             EXPECT_TRUE(d.fraMaterial->isHidden());
             EXPECT_FALSE(d.fraBranchMaterial->isHidden());
             // Once shown, the branch frame is expected at exactly this rectangle.
             EXPECT_EQ(d.fraBranchMaterial->geometry(), QRect(4, 208, 253, 197));
         }},
    };
    for (const Case& c : cases) {
        // A fresh settings object per case keeps one case's flags from leaking into the next.
        CPatternSettings settings;
        c.set(settings);
        Run(settings, [&](frmPatternSettings& d) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(d.windowTitle(), "Settings");
            // The fold-line list holds seven entries with 24 selected whatever the flags.
            EXPECT_EQ(d.cboSegs->count(), 7);
            EXPECT_EQ(d.cboSegs->currentText(), "24");
            c.check(d);
            // Cancel closes the dialog so that LoadDialog returns before the next case starts.
            d.CancelButton->click();
        });
    }
}

TEST_F(PatternSettingsDialogTest, LapMaskDecidesTheLapBoxes) {
    // Each pair is a LapEnable mask and the lap boxes it should enable once Lap is chosen: bit 0
    // governs the first box, bit 1 the second and bit 2 the third, so 5 enables the first and
    // third, and 8, with none of those bits, enables none.
    const std::pair<int, std::array<bool, 3>> cases[] = {
        {1, {true, false, false}}, {2, {false, true, false}}, {5, {true, false, true}},
        {7, {true, true, true}},   {8, {false, false, false}},
    };
    for (const auto& [mask, enabled] : cases) {
        CPatternSettings settings;
        settings.LapEnable = static_cast<std::int16_t>(mask);
        Run(settings, [&](frmPatternSettings& d) {
            // JoinType defaults to butt, so the lap boxes stay disabled until the Lap option is
            // clicked.
            EXPECT_TRUE(d.optJoinType[0]->isChecked());
            EXPECT_FALSE(d.txtLapSize[0]->isEnabled());
            d.optJoinType[1]->click();
            // The lap label is enabled even when the mask enables no box, as with 8.
            EXPECT_TRUE(d.lblLapSize->isEnabled());
            for (int i = 0; i < 3; ++i) EXPECT_EQ(d.txtLapSize[i]->isEnabled(), enabled[i]) << mask << " box " << i;
            // Switching back to butt disables every lap box whatever the mask.
            d.optJoinType[0]->click();
            for (QLineEdit* box : d.txtLapSize) EXPECT_FALSE(box->isEnabled());
            d.CancelButton->click();
        });
    }
}

TEST_F(PatternSettingsDialogTest, LapJoinNeedsALapSize) {
    CPatternSettings settings;
    settings.LapEnable = 7;
    // All three lap boxes are allowed and Lap is already chosen, but every lap size is still zero.
    settings.JoinType = 1;
    EXPECT_FALSE(Run(settings, [&](frmPatternSettings& d) {
        EXPECT_TRUE(d.optJoinType[1]->isChecked());
        // OK with Lap chosen and all sizes zero shows one message, with no icon and the
        // application title, and the dialog stays open.
        d.btnOK->click();
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, "A lap join has been requested but no 'Lap Size' is specified");
        EXPECT_EQ(messages_->shown[0].title, kApplicationTitle);
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
    }));
    // A refused OK writes nothing back, so JoinType keeps its stored value.
    EXPECT_EQ(settings.JoinType, 1);

    EXPECT_TRUE(Run(settings, [&](frmPatternSettings& d) {
        // One nonzero size in any enabled box is enough for a lap join to be accepted.
        d.txtLapSize[1]->setText("5");
        d.btnOK->click();
    }));
    EXPECT_EQ(settings.LapSize1, 5);
    EXPECT_EQ(settings.JoinType, 1);

    // Butt with no lap sizes closes.
    EXPECT_TRUE(Run(settings, [&](frmPatternSettings& d) {
        // Choosing butt removes the lap-size requirement, so zero sizes no longer block OK.
        d.optJoinType[0]->click();
        d.txtLapSize[1]->setText("0");
        d.btnOK->click();
    }));
    EXPECT_EQ(settings.JoinType, 0);
}

TEST_F(PatternSettingsDialogTest, ItemWithoutLapsStoresButtAndZeroLaps) {
    // An earlier window left "Lap" chosen in the shared dialog.
    CPatternSettings lapped;
    lapped.LapEnable = 7;
    lapped.JoinType = 1;
    lapped.LapSize0 = 3;
    // plain keeps the default LapEnable, which allows no lap box, yet carries a lap join and a lap
    // size that the dialog should discard.
    CPatternSettings plain;
    plain.LapSize0 = 4;
    plain.JoinType = 1;
    Run(lapped, [](frmPatternSettings& d) { d.CancelButton->click(); });
    // With no lap box allowed the Lap option is disabled and OK passes silently, storing butt and
    // a zero lap size even though the shared dialog last showed Lap.
    EXPECT_TRUE(Run(plain, [](frmPatternSettings& d) {
        EXPECT_FALSE(d.optJoinType[1]->isEnabled());
        d.btnOK->click();
    }));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(plain.JoinType, 0);
    EXPECT_EQ(plain.LapSize0, 0);
}

TEST_F(PatternSettingsDialogTest, ChangedNumberBoxesTurnRedAndStaySo) {
    CPatternSettings settings;
    Run(settings, [&](frmPatternSettings& d) {
        // A lone minus counts as a number still being typed: no message appears, but the box is
        // marked red as changed.
        d.txtThickness->setText("-");
        EXPECT_TRUE(messages_->shown.empty());
        EXPECT_TRUE(IsRed(d.txtThickness));
        // Text that cannot become a number brings a message, selects the whole entry and marks the
        // box.
        d.txtThicknessA->setText("1.5x");
        EXPECT_EQ(messages_->Last(), "Not a valid number");
        EXPECT_EQ(d.txtThicknessA->selectedText(), "1.5x");
        EXPECT_TRUE(IsRed(d.txtThicknessA));
        // Only the boxes the user edited turn red.
        EXPECT_FALSE(IsRed(d.txtKerfSpacing));
        d.CancelButton->click();
    });
    // Still red at the next showing of the same window; gone once it is unloaded.
    Run(settings, [](frmPatternSettings& d) {
        EXPECT_TRUE(IsRed(d.txtThicknessA));
        d.CancelButton->click();
    });
    { CPatternSettings closing; }
    EXPECT_EQ(LoadedPatternSettingsDialog(), nullptr);
}

// The bounds match the extremes that the rounding test below accepts, 1 and 16380.
const char* const kFoldLineRange = "The number of fold lines must be between 1 and 16380";

TEST_F(PatternSettingsDialogTest, OkRefusesEveryBadNumberBeforeApplyingAnything) {
    struct Case {
        const char* what;
        std::function<QWidget*(frmPatternSettings&)> enter;
        std::string message;
    };
    // Builds a case action from a pointer to a line-edit member: it types t into that box and
    // returns the box, so the test can check that focus lands on it.
    auto text = [](QLineEdit* frmPatternSettings::*box, const char* t) {
        return [box, t](frmPatternSettings& d) -> QWidget* { (d.*box)->setText(t); return d.*box; };
    };
    // The same for editable combo boxes, which take typed text through setEditText.
    auto combo = [](QComboBox* frmPatternSettings::*box, const char* t) {
        return [box, t](frmPatternSettings& d) -> QWidget* { (d.*box)->setEditText(t); return d.*box; };
    };
    const Case cases[] = {
        {"thickness", text(&frmPatternSettings::txtThickness, "abc"), "Not a valid number"},
        {"lap size", [](frmPatternSettings& d) -> QWidget* { d.txtLapSize[2]->setText("."); return d.txtLapSize[2]; },
         "Not a valid number"},
        {"kerf", text(&frmPatternSettings::txtKerfSpacing, "k"), "Not a valid number"},
        {"join angle", combo(&frmPatternSettings::cboJoinAngle, "45deg"), "Not a valid number"},
        {"fold lines text", combo(&frmPatternSettings::cboSegs, "many"), "Not a valid number"},
        {"fold lines 0", combo(&frmPatternSettings::cboSegs, "0"), kFoldLineRange},
        {"fold lines below 1", combo(&frmPatternSettings::cboSegs, "0.6"), kFoldLineRange},
        {"fold lines negative", combo(&frmPatternSettings::cboSegs, "-24"), kFoldLineRange},
        {"fold lines beyond the items", combo(&frmPatternSettings::cboSegs, "100000"), kFoldLineRange},
        {"fold lines rounding past the most", combo(&frmPatternSettings::cboSegs, "16380.5001"), kFoldLineRange},
        {"fold lines huge", combo(&frmPatternSettings::cboSegs, "1e12"), kFoldLineRange},
    };
    for (const Case& c : cases) {
        CPatternSettings settings;
        settings.LapEnable = 7;
        settings.JoinType = 1;
        settings.LapSize0 = 2;
        settings.KerfEnabled = true;
        settings.Thickness = 1.5;
        // Lap, kerf, thickness and angle start nonzero, so the snapshot would reveal any of them
        // overwritten by a refused OK.
        settings.JoinAngle = 90;
        const std::string before = Snapshot(settings);
        messages_->Clear();
        const bool closed = Run(settings, [&](frmPatternSettings& d) {
            // Valid changes elsewhere must not be half-applied.
            d.optInOutMean[1]->click();
            d.txtThicknessB->setText("7");
            d.optFullHalf[1]->click();
            QWidget* box = c.enter(d);
            // Cleared again after typing, because bad text typed into a box already brings its own
            // message; only the prompts from OK are compared.
            messages_->Clear();
            d.btnOK->click();
            // OK shows exactly one prompt, the one for the bad entry, and moves focus to that
            // entry.
            EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(d.focusWidget(), box) << c.what;
        });
        EXPECT_FALSE(closed) << c.what;
        // The dialog stayed open, and none of the valid edits made above reached the settings.
        EXPECT_EQ(Snapshot(settings), before) << c.what;
    }
}

TEST_F(PatternSettingsDialogTest, OkReadsEveryEntryBack) {
    CPatternSettings settings;
    // Both flags enable the kerf box and the second template option, so their values can be read
    // back.
    settings.KerfEnabled = settings.TemplateTypeEnabled = true;
    settings.KerfSpacing = 2.5;
    // Four sides give eight join-angle choices, with 45 at index 1 up to 315 at index 7; with
    // NoOfSides 0 below, twelve are listed.
    settings.NoOfSides = 4;
    EXPECT_TRUE(Run(settings, [](frmPatternSettings& d) {
        EXPECT_EQ(d.txtKerfSpacing->text(), "2.5");
        ASSERT_EQ(d.cboJoinAngle->count(), 8);
        EXPECT_EQ(d.cboJoinAngle->itemText(1), "45");
        EXPECT_EQ(d.cboJoinAngle->itemText(7), "315");
        d.cboJoinAngle->setEditText("135");
        d.cboSegs->setEditText("36");
        d.txtThickness->setText("3");
        d.optInOutMean[1]->click();
        d.optTemplateType[1]->click();
        d.optFullHalf[1]->click();
        d.btnOK->click();
    }));
    EXPECT_EQ(settings.KerfSpacing, 2.5);
    EXPECT_EQ(settings.JoinAngle, 135);
    EXPECT_EQ(settings.segs, 36);
    EXPECT_EQ(settings.Thickness, 3);
    EXPECT_EQ(settings.InOutMean, 1);
    // Position option 1 is stored both as InOutMean 1 and as the text "inside".
    EXPECT_EQ(settings.PositionString, "inside");
    EXPECT_EQ(settings.TemplateType, 1);
    EXPECT_TRUE(settings.HalfPattern);

    // With the branch frame the position comes from its own options.
    settings.BranchMaterialEnable = true;
    settings.NoOfSides = 0;
    EXPECT_TRUE(Run(settings, [](frmPatternSettings& d) {
        EXPECT_EQ(d.cboJoinAngle->count(), 12);
        d.optInOutMean[0]->click();
        // The main position options are ignored here: branch option 2 alone gives InOutMean 2 and
        // "outside".
        d.optInOutMeanBranch[2]->click();
        d.btnOK->click();
    }));
    EXPECT_EQ(settings.InOutMean, 2);
    EXPECT_EQ(settings.PositionString, "outside");
}

// A fractional count is read as the nearest whole number (halves to even); the largest
// count the items build is accepted; the status bar shows what was taken.
TEST_F(PatternSettingsDialogTest, FoldLineCountsAreReadAsTheNearestWholeNumber) {
    // 2.5 goes to 2 and 3.5 to 4, the even neighbour; 16380.5 likewise rounds down to 16380, and
    // exponent notation such as 1.2E1 reads as 12.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"24.4", 24}, {"1", 1}, {"16380", 16380}, {"16380.5", 16380}, {"1.2E1", 12}};
    for (const auto& [typed, segs] : cases) {
        CPatternSettings settings;
        messages_->Clear();
        EXPECT_TRUE(Run(settings, [typed](frmPatternSettings& d) {
            d.cboSegs->setEditText(typed);
            d.btnOK->click();
        })) << typed;
        EXPECT_TRUE(messages_->shown.empty()) << typed;
        EXPECT_EQ(settings.segs, segs) << typed;
        // The status text reports the count just taken, while thickness and angle stay at a fresh
        // object's zeros.
        EXPECT_EQ(settings.StatusString(), " Segments = " + std::to_string(segs) + " | Thickness = 0 | Join Angle = 0")
            << typed;
    }
}

TEST_F(PatternSettingsDialogTest, CancelAndCloseLeaveTheSettingsUnchanged) {
    CPatternSettings settings;
    settings.LapEnable = 7;
    settings.Thickness = 2;
    const std::string before = Snapshot(settings);
    // Both ways of leaving, the Cancel button and the window's close box, are tried after the same
    // edits.
    for (bool useCloseBox : {false, true}) {
        EXPECT_TRUE(Run(settings, [&](frmPatternSettings& d) {
            d.txtThickness->setText("9");
            d.optJoinType[1]->click();
            d.txtLapSize[0]->setText("4");
            d.cboSegs->setEditText("12");
            d.cboJoinAngle->setEditText("30");
            d.optFullHalf[1]->click();
            if (useCloseBox) {
                // The dialog is shown first because QDialog rejects on a close event only while
                // visible, and that rejection is what emits finished.
                d.show();
                d.close();
            } else {
                d.CancelButton->click();
            }
            // Leaving by either route sets the status text to two spaces.
            EXPECT_EQ(d.lblstatus, "  ");
        }));
        EXPECT_EQ(Snapshot(settings), before);
    }
}

TEST_F(PatternSettingsDialogTest, OptionsButtonShowsTheOptionsDialog) {
    CPatternSettings settings;
    int optionsShown = 0;
    // One script serves both dialogs: the options dialog opened by btnOptions runs nested inside
    // the pattern dialog's script and is cancelled there.
    ScopedDialogScript script([&](QDialog& d) {
        if (auto* options = dynamic_cast<frmOptions*>(&d)) {
            ++optionsShown;
            options->btnCancel->click();
            return options->result();
        }
        auto& dialog = dynamic_cast<frmPatternSettings&>(d);
        dialog.btnOptions->click();
        // OK with default settings is accepted, which ends the outer showing so that LoadDialog
        // returns.
        dialog.btnOK->click();
        return dialog.result();
    });
    settings.LoadDialog();
    EXPECT_EQ(optionsShown, 1);
}
