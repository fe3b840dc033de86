#pragma once
/// The gem inlay screen of the equipment hall: the player puts a piece of equipment into the
/// slot, moves gems from the grid into the matching holes, reads the attribute change and the
/// gold price, and inlays; a locked hole is punched with a drill and gold, and an inlaid gem can
/// be taken out for free (the server decides whether it comes out) or for diamonds.
#include "equipment/mosaic/MosaicFrame.h"

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class Scene_Mosaic : public MosaicFrame {
public:
    static constexpr int kAttributeTitleTag = 109;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Mosaic> node();

    void onEnter() override;
    void onExit() override;

    void showIntroduceContent() override;
    void updateLabelValue() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;
    void onItemListArrived() override;

    void onWeaponPositionClick(TouchableSprite* slot);
    /// A tap on hole 1, 2 or 3.
    void onHoleClick(int number);
    void onAttackPositionClick() { onHoleClick(1); }
    void onDefendPositionClick() { onHoleClick(2); }
    void onSpecialPositionClick() { onHoleClick(3); }
    void onMosaicActionClick();

    /// The hole holds, or shows, the gem its columns record (kind, subkind and grade).
    bool isSameStone(int number) const;
    bool isSameAttackStone() const { return isSameStone(1); }
    bool isSameDefendStone() const { return isSameStone(2); }
    bool isSameSpecialStone() const { return isSameStone(3); }
    /// The hole shows a picture that differs from the inlaid gem in any of its four values.
    bool isChanged(int number) const;
    bool isCanMosaicable() const;
    bool hasStoneReplace() const;
    /// Whether the hole shows a gem picture.
    bool showsPicture(int number) const;
    /// The attribute text of a gem: the key's text and the number, "+" before it with `plus`.
    static std::string getTextByStoneType(int32_t kind, int32_t subKind, int32_t value, bool plus);

    eng::MenuItemSprite* mosaicButton() const { return button_.get(); }
    eng::Label* valueLabel(int number, int index) const;
    eng::Label* goldLabel() const { return gold_.get(); }
    int32_t removalFee() const { return removalFee_; }
    bool goldReplace() const { return goldReplace_; }
    std::string describe() const override { return "Scene_Mosaic"; }

protected:
    Scene_Mosaic();
    void onRequestRefused() override;

private:
    void initScene();
    void sendProtocol();
    void onConsumeInfo(StrengthenGetConsumeInfoOk& price);
    void onList(StrengthenGetItemListOk& list);
    void moveIn(TouchableSprite* cell, int number);
    void removePositionStone(int number, bool giveBack);
    void showInlaidAgain(int number);
    void updateHoleLabel(int number);
    void updateAttackLabel() { updateHoleLabel(1); }
    void updateDefendLabel() { updateHoleLabel(2); }
    void updateSpecialLabel() { updateHoleLabel(3); }
    void updateTextLabelValue();
    void resetLabelValue();
    void updateGoldLabel();
    void confirmReplace();
    /// The replace confirmation's answer: OK (2) sends the inlay.
    void onReplaceCallback(int code);
    void sendMosaicProtocol();
    void processMosaicOk();

    // Punching and removal.
    void StoneMessage();
    /// The punch question's OK: the punch offer, unless another notice waits.
    void onStoneCallback();
    /// The not-enough-gold box's OK: the gold dialog.
    void onBuyGoldCallback();
    /// The no-drill box's OK: the drill dialog.
    void onBuyPunchStoneCallback();
    void PunchMessage();
    void onPunchCallback();
    void buyPunchStone();
    void UnPunchMessage();
    void onUnPunchCallback(int option);
    void processPunchOk_Punch(const StrengthenPunchOk& reply);
    void updatePunchStone(const StrengthenGetItemListOk& list);
    void tipsBox(const char* key, std::function<void()> onOk);
    void sendPunch(int operation, int payment);

    /// Per hole: the first and second value label (the special hole has one).
    eng::Ptr<eng::Label> values_[3][2];
    eng::Ptr<eng::Label> gold_;
    bool priceToggle_ = false;
    bool goldReplace_ = false;
    bool drillPurchase_ = false;
    int32_t pendingGemId_ = 0;
    int32_t removalFee_ = 0;
    /// The equipment a punch, removal or inlay went out for.
    int32_t sentItem_ = 0;
    bool built_ = false;
};
