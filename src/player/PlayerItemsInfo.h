#pragma once
/// The item bag popup: the player's items one server page at a time under three tabs (weapons,
/// dress, other). From it the player puts equipment on, renews expired items, uses cards and
/// gift bags and reads an item's strengthen details. The view-player screen opens it (entrance
/// 7) and the task jumper (entrance -1); closing returns to the opener.
#include "player/ItemBagFrame.h"
#include "widgets/ShopItem.h"

class playerItemsInfo;
struct PlayerGetBodyEquipmentOk;

/// One row of the popup: the shop's cell with a count or time badge, a time button that runs
/// the entry's action, and a strengthen-info button.
class PlayerItem : public ShopItem {
public:
    static constexpr const char* kSurplus = "gameResources/ui/player/surplus_bg.png";
    static constexpr const char* kTimeStem = "gameResources/ui/common/nor_green.png";
    static constexpr const char* kTimeSelected = "gameResources/ui/common/sel_green.png";
    static constexpr const char* kTimeDisabled = "gameResources/ui/common/not_green.png";
    static constexpr const char* kInfoStem = "gameResources/ui/strengthen/strengthen_info";
    /// Pixels.
    static constexpr eng::Vec2 kTimeButtonAt{578, 46};
    static constexpr eng::Vec2 kInfoButtonAt{578, 110};

    /// An entry whose tap calls `callback`; the action runs against `popup` while it lives.
    static eng::Ptr<PlayerItem> itemWithTarget(playerItemsInfo* popup, Callback callback);

    void setSurplusData(const std::string& text);
    void setSurplusDataButton(const std::string& text);
    /// The remaining time after a renewal ("-1" or above 9999 permanent).
    void setButtonData(const std::string& text, bool clearRenewal) override;
    void addStrengthenInfoButton(int32_t itemId);
    void resetSurplusPostion();
    void resetSurplusButtonPostion();
    void resetMenuButtonPostion();
    void _OnBuy() override;
    void _onAfterUse();

    bool hasStrengthenInfo = false;
    bool isBagEntry = true;
    int32_t needLevel = 1;
    bool isExpired = false;
    int subKind = -1;
    int kind = 0;

    eng::Node* surplusBadge() const { return surplus_.get(); }
    std::string surplusText() const;
    eng::MenuItemSprite* timeButton() const { return time_.get(); }
    std::string timeText() const;
    eng::MenuItemSprite* infoButton() const { return info_.get(); }
    std::string describe() const override { return "PlayerItem"; }

protected:
    PlayerItem() = default;

private:
    playerItemsInfo* popup() const;

    playerItemsInfo* popup_ = nullptr;
    pq::WeakLifeline popupLife_;
    eng::Ptr<eng::Node> surplus_;
    eng::Ptr<eng::Label> surplusLabel_, surplusShadow_, timeLabel_;
    eng::Ptr<eng::Menu> timeMenu_, infoMenu_;
    eng::Ptr<eng::MenuItemSprite> time_, info_;
};

class playerItemsInfo : public ItemBagFrame {
public:
    static constexpr const char* kBackground = "gameResources/ui/mail/mail_background.png";
    static constexpr const char* kPanel = "gameResources/ui/friend/friend_pannel_1.png";
    static constexpr const char* kTitle = "gameResources/ui/property/property_goods_title.png";
    static constexpr int kFromViewPlayer = 7;
    static constexpr int kFromTaskJumper = -1;
    static constexpr int kTag = 109;
    static constexpr float kEntryScale = 0.82f;

    static eng::Ptr<playerItemsInfo> node();

    /// The view-player layer that opened the popup; held, so closing can replace it even when
    /// it was taken off the scene first.
    void setfriendinfoLayerNew(eng::Node* viewPlayer);
    void setEntrance(int entrance) { entrance_ = entrance; }
    int entrance() const { return entrance_; }

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void InitShopList() override;
    void BuildItemList(AbstractData* storeList, int tab) override;
    void checkIsEquipMentTakeOn() override;
    void InitCloseButton();

    void _onSelectItem(PlayerItem* entry);
    void onStrengthenInfoClick(eng::MenuItem* button);
    void _onClose();

    std::vector<PlayerItem*> entries() const;
    eng::MenuItemSprite* closeButton() const { return close_.get(); }
    std::string describe() const override { return "playerItemsInfo"; }

protected:
    playerItemsInfo() = default;
    int tabCodeOf(int tag) const override { return pq::bag::tabCodeForTag(tag); }

private:
    void onWorn(const PlayerGetBodyEquipmentOk& worn, bool takenOn);
    friend class PlayerItem;
    void runEntryAction(PlayerItem* entry);
    void guideAtEntry();
    void guideAfterPutOn();
    void guideAtClose();

    int entrance_ = kFromViewPlayer;
    /// The gift bag whose count was lowered before its reply; restored on a refusal.
    int32_t pendingGift_ = 0;
    eng::Ptr<eng::Node> viewPlayer_;
    eng::Ptr<eng::MenuItemSprite> close_;
    eng::Ptr<eng::Node> guideLock_, guideBubble_, guideGlow_;
};
