#pragma once
/// The strengthening screen of the equipment hall: one piece of equipment in the middle slot,
/// up to three strengthen stones above it, a holy stone (no level lost on a failure) and a lucky
/// stone (a higher rate) beside it. It previews the next level's attributes, the gold price,
/// the VIP and community bonuses and the success rate, offers diamonds for missing gold, sends
/// the request and plays the result; the server decides the outcome.
#include "equipment/hall/StrengthenFrame.h"
#include "protocol/strengthen/StrengthenMessages.h"

#include <array>
#include <optional>

namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng

class Scene_Strengthen : public StrengthenFrame {
public:
    static constexpr int kGrooveTag = 1000;
    static constexpr int kAttackCaptionTag = 109;
    static constexpr int kStoneSlots = 3;
    static constexpr int kResultZOrder = 1;
    static constexpr int kPromptZOrder = 10;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Strengthen> node();

    void onEnter() override;
    void onReturnClick() override;

    // The frame's hooks.
    void palyGrooveAnimation() override;
    void palyButtonAnimation() override;
    void showIntroduceContent() override;
    void updateLabelValue() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;
    void onItemListArrived() override;

    /// The equipment slot was tapped: its item goes back to the grid.
    void onWeaponPositionClick();
    void onStrengthenActionClick();
    /// The offer box's answer: OK (2) sends the request paying the missing gold with diamonds.
    void goldReplaceAnswer(int code);
    void onActionGoldBeReplace();

    bool isCanStrengthenable() const;
    /// Hundredths of a percent; 0 when the item cannot be strengthened.
    int32_t calculateStrengthenSuccessRate() const;

    const std::array<TouchableSprite*, kStoneSlots>& stoneSlots() const { return stones_; }
    TouchableSprite* holySlot() const { return holy_; }
    TouchableSprite* luckySlot() const { return lucky_; }
    eng::MenuItemSprite* strengthenButton() const { return button_.get(); }
    eng::Label* rateLabel() const { return rate_.get(); }
    eng::Label* goldLabel() const { return gold_.get(); }
    eng::Label* attackLine() const { return attackLine_.get(); }
    eng::Label* defenceLine() const { return defenceLine_.get(); }
    eng::Label* vipLabel() const { return vip_.get(); }
    eng::Label* communityLabel() const { return community_.get(); }
    const StrengthenGetRateListOk& rates() const { return rates_; }
    bool built() const { return built_; }
    std::string describe() const override { return "Scene_Strengthen"; }

protected:
    Scene_Strengthen();

private:
    /// What a request was about, kept from the press to the reply: the slots may change meanwhile.
    struct Pending {
        int row = -1;
        int32_t itemId = 0;
        bool holy = false;
    };

    void initScene();
    TouchableSprite* addStoneSprite(eng::Vec2 at, int purchaseType, const char* background,
                                    const char* mark);
    void addStrengthenInfoLabel();
    void resetLabelValue();
    void resetAttackLabel();
    void updateVipAddition();
    void updateCommunityAddition();
    void isShowDialog(bool enabled);
    TouchableSprite* getFirstEmptyQianghuaPostion() const;
    std::vector<int32_t> materialIds() const;
    void sendStrengthen(bool payWithDiamonds);
    /// Sends the request paid in gold, and the tutorial's steps after it.
    void sendAtOnce();
    void onRequestRefused() override;
    void processStrengthenOk(const StrengthenMergeOk& result);
    void actionFinishedClear();
    /// The item's attributes after its level moved from `from` to `to`.
    void updateAttributes(int row, int from, int to);
    void guideClose();
    void viewWeaponSkill(int code);
    std::optional<pq::StrengthenItemRow> equipment() const;

    bool built_ = false;
    int selectedRow_ = -1;
    StrengthenGetRateListOk rates_;
    std::optional<Pending> pending_;
    std::array<TouchableSprite*, kStoneSlots> stones_{};
    TouchableSprite* holy_ = nullptr;
    TouchableSprite* lucky_ = nullptr;
    eng::Ptr<eng::Label> attackCaption_, attackLine_, defenceLine_, gold_, vip_, community_, rate_;
};
