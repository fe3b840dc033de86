#pragma once
/// The egg rewards after a won boss-map battle with stars. The server has decided every
/// player's rewards; the screen lays them out as eggs, shows each egg's prize for 3 s, closes
/// the eggs and lets the player open two for free in a 13 s free phase. When it ends, every
/// player with fewer than two open eggs gets eggs opened for them, a diamond egg crosses the
/// screen and a 10 s paid phase begins in which each further egg is asked of the server. Eggs
/// other players open are opened here too, with their names. Then the boss-map list opens.
///
/// An opened egg shows its opener's next reward from the message, whatever prize it showed at
/// the start.
#include "battle/scenes/result/BossResultRules.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <vector>

class zrQoxSprite;
namespace eng {
class Label;
class Sprite;
} // namespace eng

/// One egg: its whole and cracked looks, the prize it holds and, once open, its opener's name.
class MenuItemEgg : public eng::MenuItem {
public:
    static constexpr int kKinds = 4;
    static constexpr float kFrameDelay = 0.2f;
    static constexpr float kScale = 0.85f;

    static eng::Ptr<MenuItemEgg> itemWithTarget(std::function<void(eng::MenuItem*)> tap);
    ~MenuItemEgg() override;
    std::string describe() const override { return "MenuItemEgg"; }

    void setItem(const std::string& iconPath, int amount);
    void explode(const std::string& iconPath, int amount, int battleId);
    void showItem();
    void showEgg();

    void onEnter() override;
    void update(float dt) override;
    void selected() override;
    void unselected() override;
    void activate() override;

    bool isOpened() const { return opened_; }
    int kind() const { return kind_; }
    eng::Node* prizeHolder() const { return prize_.get(); }
    const std::string& openerName() const { return openerName_; }

private:
    MenuItemEgg() = default;
    bool build();

    int kind_ = 1;
    bool opened_ = false;
    eng::Ptr<zrQoxSprite> whole_;
    eng::Ptr<zrQoxSprite> cracked_;
    eng::Ptr<zrQoxSprite> split_;
    eng::Ptr<eng::Node> prize_;
    std::string openerName_;
};

class BossRewardScene : public Layer_Frame {
public:
    static constexpr int kFreeSeconds = 13, kPaidSeconds = 10;
    static constexpr int kFreeTouches = 2, kAllTouches = 6;
    static constexpr float kFreeOpenDelay = 0.3f;
    static constexpr int kTouchSound = 25;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<BossRewardScene> node();
    ~BossRewardScene() override;
    std::string describe() const override { return "BossRewardScene"; }

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onExit() override;

    /// The reward-table entry of that battle id, or -1.
    int getPlayerItemsIndex(int battleId) const;
    /// A random unopened egg, or null.
    MenuItemEgg* RandEgg() const;
    /// One second of the phase timer.
    void refreshTime(float dt = 1.0f);
    void ChangeToNotFree();

    const std::vector<pq::bossresult::RewardEntry>& table() const { return table_; }
    const std::vector<MenuItemEgg*>& eggs() const { return eggs_; }
    int ownTouches() const { return ownTouches_; }
    bool isBusy() const { return busy_; }
    bool isFreePhase() const { return free_; }
    int timeLeft() const { return time_; }
    eng::Label* priceLabel() const { return price_.get(); }

protected:
    BossRewardScene() = default;

private:
    void buildTexts();
    void init_Egg();
    void eplodeFree();
    /// Opens the remembered egg with the own next reward.
    void openOwnEgg();
    /// Opens `egg` with the next reward of entry `index`; false when none is left.
    bool openFor(MenuItemEgg* egg, int index);
    void onOtherReward(int battleId);

    std::vector<pq::bossresult::RewardEntry> table_;
    std::vector<MenuItemEgg*> eggs_;
    int ownTouches_ = 0;
    bool busy_ = false;
    bool free_ = true;
    bool built_ = false;
    MenuItemEgg* touched_ = nullptr;
    int time_ = kFreeSeconds;
    eng::Ptr<eng::Label> timer_;
    eng::Ptr<eng::Label> price_;
};
