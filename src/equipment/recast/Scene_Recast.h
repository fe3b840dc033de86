#pragma once
/// The recast screen of the equipment hall: a weapon of strengthen level 6 or more and a
/// purification stone re-roll the weapon's two attributes. One attribute may be kept under a
/// lock: the lasting lock stays on the weapon until it is unlocked, the single-use lock guards
/// one recast. At most one attribute is locked, and only a weapon whose two attributes both have
/// a grade can be locked.
#include "equipment/hall/StrengthenFrame.h"

#include <optional>

namespace eng {
class Label;
class MenuItemSprite;
class Node;
} // namespace eng

class Scene_Recast : public StrengthenFrame {
public:
    static constexpr int kIdleAnimationTag = 1000;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Recast> node();

    void onEnter() override;
    void onExit() override;

    void palyGrooveAnimation() override;
    void palyButtonAnimation() override;
    void showIntroduceContent() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;
    void onItemListArrived() override;

    bool isCanRecastable() const;
    void onWeaponPositionClick(TouchableSprite* slot);
    /// `button` 1 for the first attribute's lock button, 2 for the second's.
    void onLockButtonCallback(int button);
    void onRecastActionClick();

    int lockedAttribute() const { return locked_; }
    int32_t lockItem() const { return lockItem_; }
    bool lastingLock() const { return lasting_; }
    TouchableSprite* stoneSlot() const { return stone_; }
    eng::MenuItemSprite* recastButton() const { return button_.get(); }
    eng::Label* plainLabel(int index) const { return plain_[index].get(); }
    eng::Label* lockableLabel(int index) const { return lockable_[index].get(); }
    eng::Node* lockButton(int index) const { return lockButtons_[index].get(); }
    eng::Node* lockPicture() const { return lockPicture_.get(); }
    std::string describe() const override { return "Scene_Recast"; }

protected:
    Scene_Recast();
    void onRequestRefused() override;

private:
    void initScene();
    void updateWeaponInfo(const pq::StrengthenItemRow& row);
    void resetInfoLabel();
    void Lock(int attribute);
    void addLock(int attribute);
    void giveLockBack();
    void emptyWeaponSlot();
    void sendRecastProtocol();
    void processRecastOk(StrengthenPurifyOk& reply);
    void updateWeaponData(StrengthenGetItemListOk& list);
    void updateLocker(const StrengthenGetItemListOk& list);
    /// The no-lock box's OK: the single-use lock's buy dialog.
    void buyLockerCallback();
    /// The unlock question's answer: OK (2) asks to unlock.
    void UnLockCallback(int code);
    void emptyStoneSlot();
    std::optional<pq::StrengthenItemRow> weapon() const;

    TouchableSprite* stone_ = nullptr;
    eng::Ptr<eng::Label> plain_[2], lockable_[2];
    eng::Ptr<eng::Node> lockButtons_[2];
    eng::Ptr<eng::Node> lockPicture_;
    int locked_ = 0;
    int32_t lockItem_ = 0;
    bool lasting_ = false;
    bool weaponRefreshPending_ = false;
    bool lockPurchasePending_ = false;
    /// The weapon the recast went out for: the result belongs to it whatever the slot holds.
    int32_t sentWeapon_ = 0;
    bool built_ = false;
};
