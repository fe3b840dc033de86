#pragma once
/// One player's public profile: the avatar in the player's equipment, eight equipment slots
/// with strengthen, star and gem marks and a tip per item, the pet and its tip, level, rebirth
/// sign, name, id, experience, community, position, title, combat power, twelve statistics, the
/// Weibo button and an add-friend button. It is opened from about fifteen places; the opener
/// sets the viewed id and an entrance code, which decides what the close button does.
#include "social/friends/ViewPlayerRules.h"
#include "ui/Layer_Frame.h"
#include "widgets/AvatarDownload.h"
#include "widgets/PanelRules.h"
#include "widgets/RebirthSparkles.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct FriendCheckFriendInfoOk;
struct FriendLookEquipmentOk;
struct PlayerGetBodyEquipmentOk;
class PlayerAnime;
namespace eng {
class MenuItemSprite;
class Scene;
} // namespace eng

class FriendInfoLayerNew : public Layer_Frame {
public:
    static constexpr int kTipTag = 500, kPetMenuTag = 501;
    static constexpr const char* kPictureFile = "sinaweiboicon";

    /// One equipment slot: its picture ("null" when empty), strengthen and star levels, the
    /// three gem holes (above 0: shown) and their gem levels.
    using _ItemInfo = pq::player::SlotRecord;
    using _ItemXYInfo = pq::viewplayer::SlotPoint;

    static eng::Ptr<FriendInfoLayerNew> node();
    /// A scene of its own, holding a new screen as its first child and the error layer.
    static eng::Ptr<eng::Scene> scene(int tag);
    ~FriendInfoLayerNew() override;

    // What the opener sets before the screen enters the stage.
    void setPlayerId(int32_t id) { playerId_ = id; }
    void SetEntaranceNumber(int code) { entrance_ = code; }
    void setShortcutsAllowed(bool allowed) { shortcutsAllowed_ = allowed; }
    void setInBattle(bool inBattle) { inBattle_ = inBattle; }

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    bool touchBegan(eng::Touch* touch) override;
    void update(float dt) override;

    virtual void onSendWeiboSuccess() {}
    virtual void onWeiboAuthorizeSuccess() {}

    // What a touch does.
    void onClose();
    void onAddFriend();
    void toViewEquipInfo(int slot);
    void _openPetTip();
    void onWeibo();
    /// Starts the Weibo picture's download afresh into the documents file.
    void GetWeiboIconCallBack(const std::string& link);
    void onShortcut(int which);

    // What the tests look at.
    int32_t playerId() const { return playerId_; }
    int entrance() const { return entrance_; }
    bool ownPlayer() const;
    const std::vector<_ItemInfo>& slots() const { return slots_; }
    const FriendCheckFriendInfoOk* info() const { return info_.get(); }
    const FriendLookEquipmentOk* details() const { return details_.get(); }
    eng::MenuItemSprite* addFriendButton() const { return addFriend_.get(); }
    eng::MenuItemSprite* weiboButton() const { return weibo_.get(); }
    const std::array<eng::Ptr<eng::MenuItemSprite>, 3>& shortcuts() const { return shortcuts_; }
    AvatarDownload& download() { return download_; }
    bool waitingForBody() const { return bodyPending_; }
    int burstCount() const { return sparkles_.count(); }
    PlayerAnime* avatar() const { return avatar_.get(); }
    std::string describe() const override { return "FriendInfoLayerNew"; }

protected:
    FriendInfoLayerNew();

private:
    void initial();
    void onInfo(const FriendCheckFriendInfoOk& info);
    void loadPlayerInfo(const FriendCheckFriendInfoOk& info);
    void loadPlayerImage(const FriendCheckFriendInfoOk& info);
    void loadEquiment(const PlayerGetBodyEquipmentOk& reply);
    void initItemInfo(const PlayerGetBodyEquipmentOk& reply);
    void addSlot(int slot);
    void showDownloadedPicture();
    void openTip(eng::Ptr<eng::Node> tip, eng::Vec2 at);
    void removeTip();
    void leaveRoomUpdate();
    void addGuide(eng::Node* button, eng::Size open, eng::Size flash, eng::Vec2 glowAt,
                  eng::Vec2 bubbleAt, const char* textKey, bool mirror);
    void removeGuide();

    int32_t playerId_ = 0;
    int entrance_ = pq::viewplayer::kEntrancePopup;
    bool shortcutsAllowed_ = true;
    bool inBattle_ = false;

    std::unique_ptr<FriendCheckFriendInfoOk> info_;
    std::unique_ptr<FriendLookEquipmentOk> details_;
    /// Set while this screen's own worn-equipment request is unanswered: only then is a
    /// worn-equipment reply this screen's.
    bool bodyPending_ = false;
    int proficiency_ = 0, vipLevel_ = 0, qualifyingTier_ = 0;
    bool doubleExp_ = false;
    int rebirth_ = 0;
    RebirthSparkles sparkles_;
    std::string weiboUserId_ = "0";
    AvatarDownload download_{kPictureFile};
    std::vector<_ItemInfo> slots_;

    std::array<eng::Ptr<eng::Node>, pq::viewplayer::kSlotCount> slotBacks_;
    std::array<eng::Ptr<eng::MenuItemSprite>, 3> shortcuts_;
    eng::Ptr<eng::MenuItemSprite> addFriend_, weibo_, close_;
    eng::Ptr<eng::Node> petMenu_, rebirthGlow_;
    eng::Ptr<PlayerAnime> avatar_;
    eng::Ptr<eng::Node> guideLock_, guideGlow_, guideBubble_;
};
