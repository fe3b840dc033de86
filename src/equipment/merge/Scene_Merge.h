#pragma once
/// The stone-merging screen of the equipment hall: two or more stones that merge into the same
/// stone, or four different fragments of one, go into the four merge positions; an adhesive may
/// raise the rate by half. The screen shows the rate and the gold price, and the server's answer
/// names the stone made (or none); the stones put in are used up either way.
#include "equipment/hall/StrengthenFrame.h"

#include <array>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class Scene_Merge : public StrengthenFrame {
public:
    static constexpr int kIdleAnimationTag = 1000;
    static constexpr int kTutorialStep = 17, kTutorialNextStep = 18;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Merge> node();

    void onEnter() override;

    void palyGrooveAnimation() override;
    void palyButtonAnimation() override;
    void showIntroduceContent() override;
    void updateLabelValue() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;
    void onItemListArrived() override;

    /// Whether the positions hold a merge the server would take: position 0 filled, and four
    /// fragments or two stones or more.
    bool isCanMergeable() const;
    int getCountOfMergeStone() const;
    int getFirstEmptyMergePostionIndex() const;
    /// Hundredths of a percent.
    int32_t calculateMergeSuccessRate() const;
    void onMergeActionClick();

    TouchableSprite* position(int index) const { return positions_[static_cast<size_t>(index)]; }
    TouchableSprite* adhesivePosition() const { return adhesive_; }
    eng::MenuItemSprite* mergeButton() const { return button_.get(); }
    eng::Label* rateLabel() const { return rate_.get(); }
    eng::Label* priceLabel() const { return price_.get(); }
    eng::Label* vipLabel() const { return vip_.get(); }
    eng::Label* communityLabel() const { return community_.get(); }
    int32_t mergePrice() const { return mergePrice_; }
    std::string describe() const override { return "Scene_Merge"; }

protected:
    Scene_Merge();

private:
    void initScene();
    void sendProtocol();
    void sendMerge(int32_t replaceWithGold);
    void processMergeOk(StrengthenMergeOk& reply);
    void actionFinishedClear();
    void resetLabelValue();
    void updateVipAddition();
    void updateCommunityAddition();
    void finishTutorialTasks();
    /// The stone a merge made: one more of its row, or a new row from the reply.
    void updateOtherItemNumber(StrengthenMergeOk& reply);
    /// The row of the first filled position, which every other stone must match.
    std::optional<pq::StrengthenItemRow> referenceStone() const;
    bool holdsRow(int row) const;

    std::array<TouchableSprite*, 4> positions_{};
    TouchableSprite* adhesive_ = nullptr;
    TouchableSprite* result_ = nullptr;
    eng::Ptr<eng::Label> rate_, price_, vip_, community_;
    int32_t mergePrice_ = 0;
    int32_t replaceWithGold_ = 0;
    bool built_ = false;
};
