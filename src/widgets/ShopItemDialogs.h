#pragma once
/// The small popups that use a special item, all built on the single-input room popup's frame:
/// a rename card (a new player or community name), the clear-failures card, and a gift pack
/// with its opening animation. Button tags: 0 close, 1 OK.
#include "widgets/BoxOpening.h"
#include "widgets/SearchRoom.h"

#include <functional>

struct SpreeGetGiftOk;

/// The frame the three share: background, centred, close and OK buttons.
class ShopItemDialog : public SearchRoom {
public:
    static constexpr const char* kBackground = "gameResources/ui/hall/search_room.png";
    static constexpr int kCloseTag = 0, kOkTag = 1;

    /// Runs after a use that worked, while `owner` lives.
    void setAfterUse(std::function<void()> fn, pq::WeakLifeline owner);
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void InitProtocol() override {}
    /// Every reply ends the loading notice; an error is left to the frame.
    bool OnReceiveCallback(AbstractData* message) override;

protected:
    ShopItemDialog() = default;
    void buildCommonFrame();
    /// A centred text 4/5 of the popup wide, as the clear-failures and gift texts are.
    void addCentredText(const std::string& text);
    virtual void useItem() = 0;
    /// Closes as the OK action does, after the after-use callback.
    void closeUsed();

private:
    std::function<void()> afterUse_;
    std::optional<pq::WeakLifeline> owner_;
};

class ShopRename : public ShopItemDialog {
public:
    enum Mode : int { kNone = 0, kPlayerName = 1, kCommunityName = 2 };
    static constexpr int kMaxLength = 8;

    static eng::Ptr<ShopRename> node();
    int mode = kNone;

    void InitData() override;
    std::string describe() const override { return "ShopRename"; }

protected:
    ShopRename() = default;
    void useItem() override;

private:
    void onRenamed(const std::string& name, bool player);
    std::string sentName_;
};

class ShopResetBattleNum : public ShopItemDialog {
public:
    static eng::Ptr<ShopResetBattleNum> node();
    void InitData() override;
    std::string describe() const override { return "ShopResetBattleNum"; }

protected:
    ShopResetBattleNum() = default;
    void useItem() override;
};

class ShopGiftBag : public ShopItemDialog {
public:
    enum State : int { kGrowing = 0, kGrowingMoving = 1, kShrinking = 2, kDone = -1 };
    static eng::Ptr<ShopGiftBag> node();
    int32_t giftId = 0;

    void InitData() override;
    /// Starts the opening animation.
    void onOpenBag();
    void onGift(const SpreeGetGiftOk& gift);
    void update(float dt) override;
    int state() const { return state_; }
    std::string describe() const override { return "ShopGiftBag"; }

protected:
    ShopGiftBag() = default;
    void useItem() override;

private:
    int state_ = kDone;
    BoxOpening opening_;
};
