#pragma once
// The item windows on CBranch: "Branch" (frmBranch) and "Cyclone (Cylinder)"
// (frmCyclone1). Each is the item-window template with its diagrams and boxes; in both the
// pattern frame is "Select Pattern", holding besides the pattern-view button and the text
// size the piece to develop ("Trunk" or "Branch") and the button "More" that opens
// "Additional Options" for the branch type, and the type's panel shows the diagram of the
// chosen piece. The readings live in items/cones_branches/BranchParams.h.

#include <QLabel>
#include <cstdint>
#include <memory>

#include "items/cones_branches/BranchParams.h"
#include "shell/ui/frmItem.h"

class QPushButton;

namespace tessaro {

// What the two branch windows share.
class frmBranchItem : public frmItem {
    Q_OBJECT
public:
    // The branch type: 0 Set-In, 1 Set-On, 2 Mean-to-Mean. Lives only in the open window.
    std::int16_t InOrOnType = kMeanToMean;

    QPushButton* btnPosition = nullptr;  // "More" in "Select Pattern": the Additional Options dialog

    // "More": the Additional Options dialog, then a redraw after "OK" and "Cancel" alike.
    virtual void btnPosition_Click() = 0;

protected:
    frmBranchItem(const ItemWindowSpec& spec, const char* trunk1, const char* branch1, const char* trunk2,
                  const char* branch2);

    std::shared_ptr<CItem> NewItem() override;
    // The piece chosen: PatternSelect, then the diagram of the type and piece.
    void OptionClicked(OptionArray array, int index) override;
    void TypeChanged() override { ShowTypeDiagrams(); }

    // The diagram of the current type and piece on the type's panel.
    void ShowTypeDiagrams();
    // After the window's Load(): the boxes wide enough for their values, and "Select
    // Pattern" (the pattern frame) laid out.
    void FinishLayout();
    // The start-up of both windows: type 1, the trunk chosen, Mean-to-Mean, the help
    // number, the pattern settings' enables for two wall thicknesses, surface lists.
    void InitBranchItem(int helpContext, std::int16_t lapEnable, bool halfPatternDisable);
    BranchChoices Choices(std::int16_t heelCompensation) const;
    // Adds the reading's description lines and hands its members to the item.
    bool TakeReading(const std::optional<BranchReading>& reading);

    // The hidden pictures the panels take: [type][0] the trunk marked, [type][1] the branch.
    QLabel* typeDiagrams_[2][2] = {};
};

class frmBranch : public frmBranchItem {
    Q_OBJECT
public:
    frmBranch();
    static ItemWindowSpec Spec();

    // The heel-compensation angle (radians) for the compensated branch radius a, the
    // axial angle alpha (radians) and the branch wall thickness t; 0 when it cannot be
    // worked out.
    double BranchAngComp(const double& a, const double& alpha, const double& t) const;

    // 1: apply heel compensation (acts with Set-On only). Lives only in the open window.
    std::int16_t HeelCompensation = 0;

    QLabel* pbox90DegTrunk = nullptr;
    QLabel* pbox90DegBranch = nullptr;
    QLabel* pboxAngleTrunk = nullptr;
    QLabel* pboxAngleBranch = nullptr;

    void btnPosition_Click() override;

protected:
    bool ReadParameters() override;
    void InitDisplay() override;
};

class frmCyclone1 : public frmBranchItem {
    Q_OBJECT
public:
    frmCyclone1();
    static ItemWindowSpec Spec();

    QLabel* pboxTank90 = nullptr;
    QLabel* pboxPipe90 = nullptr;
    QLabel* pboxTankAngle = nullptr;
    QLabel* pboxPipeAngle = nullptr;

    // The dialog's heel box stays hidden here: this window applies no heel compensation.
    void btnPosition_Click() override;

protected:
    bool ReadParameters() override;
    void InitDisplay() override;
};

// Registers the two windows with the item-window catalogue.
void RegisterBranchWindows();

} // namespace tessaro
