#pragma once
/// The star-upgrade screen of the equipment hall: one piece of equipment, a rising-star stone and
/// perhaps a lucky stone; the screen shows the next step's rate, gold cost and the attributes
/// before and after it, and the server decides the step. The stones go whatever the result.
#include "equipment/hall/StrengthenFrame.h"
#include "protocol/star/StarMessages.h"
#include "protocol/star/StarStep.h"

#include <optional>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class Scene_UpStar : public StrengthenFrame {
public:
    static constexpr int kAttributeCaptionTag = 109;
    static constexpr int kTutorialBuilt = 12, kTutorialPlaced = 13, kTutorialButton = 15;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_UpStar> node();

    void onEnter() override;
    void onExit() override;

    void palyGrooveAnimation() override;
    void palyButtonAnimation() override;
    void showIntroduceContent() override;
    void updateLabelValue() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;
    void onItemListArrived() override;

    /// Equipment below the top grade in the slot and a rising-star stone beside it.
    bool isCanStrengthenable() const;
    void onWeaponPositionClick(TouchableSprite* slot);
    void onStrengthenActionClick();

    TouchableSprite* stoneSlot() const { return stone_; }
    TouchableSprite* luckySlot() const { return lucky_; }
    eng::MenuItemSprite* starButton() const { return button_.get(); }
    eng::Label* stepLabel() const { return step_.get(); }
    eng::Label* rateLabel() const { return rate_.get(); }
    eng::Label* costLabel() const { return cost_.get(); }
    eng::Label* attributeLabel() const { return attribute_.get(); }
    eng::Label* hpLabel() const { return hp_.get(); }
    const StarGetStarsInfoOk* starTable() const { return table_.get(); }
    std::string describe() const override { return "Scene_UpStar"; }

protected:
    Scene_UpStar();

private:
    void initScene();
    void resetLabelValue();
    void resetAttackLabel();
    void isShowDialog(bool enabled);
    void sendStep(int32_t replaceWithGold);
    void actionFinishedClear();
    void processStrengthenOk(const StarUpgradeResult& result);
    void recountStones();
    void placeEquipment(TouchableSprite* cell);
    void emptyEquipmentSlot();
    std::optional<pq::star_step::Step> currentStep() const;

    TouchableSprite* stone_ = nullptr;
    TouchableSprite* lucky_ = nullptr;
    eng::Ptr<eng::Label> step_, rate_, cost_, attributeCaption_, attribute_, hpCaption_, hp_;
    std::unique_ptr<StarGetStarsInfoOk> table_;
    StrengthenGetRateListOk rates_;
    /// The step and the item as the request named them; the result applies to that item.
    struct Sent {
        int32_t itemId = 0;
        std::string icon;
        pq::star_step::Step step;
    };
    std::optional<Sent> sent_;
    bool built_ = false;
};
