#pragma once
/// The own player's information panel: name, rebirth level, id, experience, the avatar with
/// the eight worn items around it (quality, strengthen level, hole stones, a tip per item), the
/// battle pet, rebirth sparkles, the bound Weibo account with its picture, the attribute part,
/// the money bar and the bag list beside them. The opener adds it to the running scene at z 0
/// with tag 109 (the buy dialog finds it there).
#include "ui/Layer_Frame.h"
#include "widgets/AvatarDownload.h"
#include "widgets/PanelRules.h"
#include "widgets/RebirthSparkles.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct PlayerLookPlayerInfoOk;
struct PlayerGetBodyEquipmentOk;
class PlayerAnime;
class PlayerPropertyLayer;
class WuiScrollLayer;
namespace eng {
struct Size;
class Touch;
class Label;
class Sprite;
class MenuItemSprite;
} // namespace eng

/// What the panel needs of the bag list it shows beside the player: the list marks the worn
/// entries after each worn-equipment reply. The list calls the panel back through
/// `SelfInfoLayer::toRefreshPlayerInfo` after it put an item on.
class PanelBagList {
public:
    virtual ~PanelBagList() = default;
    virtual void checkIsEquipMentTakeOn() = 0;
    /// The panel's guide to its close button, run by the list at the guided step.
    virtual void setNewTeachCallBackFunc(std::function<void()> callback) = 0;
};

class SelfInfoLayer : public Layer_Frame {
public:
    static constexpr int kTag = 109;
    static constexpr int kTipTag = 500, kPetMenuTag = 501;
    /// Largest Weibo picture read from the document file.
    static constexpr size_t kMaxPictureBytes = AvatarDownload::kMaxBytes;
    static constexpr const char* kPictureFile = "sinaweiboicon";

    static eng::Ptr<SelfInfoLayer> node();
    ~SelfInfoLayer() override;

    void setPlayerId(int32_t id) { playerId_ = id; }
    int32_t playerId() const { return playerId_; }

    void refreshVipIcon(int vip);
    void toRefreshPlayerInfo();
    void initNewTeachToClose();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    bool touchBegan(eng::Touch* touch) override;
    void update(float dt) override;

    void onExitClick();
    void toViewEquipInfo(int slot);
    void _openPetTip();
    void onCheckFriendWeiboInfo();
    void removePopMenu();

    // What the tests and the bag look at.
    const std::vector<pq::player::SlotRecord>& slots() const { return slots_; }
    const pq::player::PartMap& parts() const { return parts_; }
    int32_t petId() const { return petId_; }
    int sparkleCount() const { return sparkles_.count(); }
    const std::string& weiboUserId() const { return weiboUserId_; }
    const PlayerLookPlayerInfoOk* playerInfo() const { return info_.get(); }
    eng::Node* column() const { return column_.get(); }
    eng::Node* rebirthFlash() const { return rebirthFlash_.get(); }
    eng::Node* slotBackground(int slot) const;
    eng::MenuItemSprite* weiboButton() const { return weiboButton_.get(); }
    PlayerPropertyLayer* propertyLayer() const { return property_.get(); }
    eng::Node* bag() const { return bag_.get(); }
    bool downloading() const;
    /// Takes the downloaded picture file as the download thread would (tests).
    void pictureArrived() { download_.markArrived(); }
    std::string describe() const override { return "SelfInfoLayer"; }

protected:
    SelfInfoLayer() = default;
    bool init();

private:
    void initial();
    void initScrollPanel(const eng::Size& back);
    void initMoney(const eng::Size& back);
    void initItemsPanel(const eng::Size& back);
    /// A touch on the player column closes the open tip.
    void scrollMenuTouchCallback(eng::Touch* touch);
    void onInfo(PlayerLookPlayerInfoOk& info);
    void loadPlayerInfo(const PlayerLookPlayerInfoOk& info);
    void loadPlayerImage(const PlayerLookPlayerInfoOk& info);
    void showDownloadedPicture();
    void loadEquiment(const PlayerGetBodyEquipmentOk& reply);
    void buildSlots();
    void openTip(eng::Ptr<eng::Node> tip, eng::Node* anchor, eng::Vec2 offset);

    int32_t playerId_ = 0;
    bool firstLoad_ = true;
    std::unique_ptr<PlayerLookPlayerInfoOk> info_;
    int proficiency_ = 0, vipLevel_ = 0, qualifyingTier_ = 0;
    bool doubleExp_ = false;
    int rebirth_ = 0;
    RebirthSparkles sparkles_;
    std::vector<pq::player::SlotRecord> slots_;
    std::array<eng::Ptr<eng::Node>, pq::player::kSlotCount> slotNodes_;
    pq::player::PartMap parts_;
    int32_t petId_ = 0;
    AvatarDownload download_{kPictureFile};
    std::string weiboUserId_ = "0";

    eng::Ptr<eng::Node> backdrop_, column_, avatarFrame_, rebirthFlash_, closeMenu_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<PlayerAnime> avatar_;
    eng::Ptr<eng::Label> name_;
    eng::Ptr<PlayerPropertyLayer> property_;
    eng::Ptr<eng::Node> money_, bag_;
    eng::Ptr<eng::MenuItemSprite> weiboButton_, closeButton_;
    eng::Ptr<eng::Node> guideLock_, guideGlow_, guideBubble_;
};
