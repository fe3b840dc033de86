#pragma once
/// The island hub, the root screen after login (scene tag 106): an animated island with nine
/// buildings to tap, a small entry menu at the top left, a scrolling column of feature entries
/// at the right edge and the system bar. Every feature is reached from here and returns here by
/// building a new hub scene.
///
/// The hub shows at once and fills in: its pictures load in the background, one batch an
/// animation, and each batch places its building when it arrives. It reads which buildings and
/// entries are open from the island state kept at login, asks for a fresh one at every entry
/// (taking only the world-boss and challenge flags and the notice text from it), and runs the
/// tutorial steps and feature guides that take place on the island.
#include "hub/IslandHubRules.h"
#include "hub/IslandTutorialRules.h"
#include "ui/Layer_Frame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class MenuItemSprite;
class Scene;
} // namespace eng
class WuiScrollMenu;
class zrQoxSprite;

struct PlayerRewardPlayer;
struct StrengthenGetItemListOk;
struct SystemGetIslandStateOk;

class Scene_IsLand : public Layer_Frame {
public:
    static constexpr int kSceneTag = 106;
    /// Tags of the hub's own children that others look for.
    static constexpr int kGuideDialogTag = 200;
    static constexpr int kNoticeDialogTag = 201;
    static constexpr int kRankingsTag = 142;
    static constexpr int kBulletinTag = 143;
    static constexpr int kTitlesTag = 162;
    static constexpr int kWeiboTag = 195;
    static constexpr int kGiftCodeTag = 196;
    /// Tags on the running scene.
    static constexpr int kShopTag = 108;
    static constexpr int kRebirthTag = 180;
    static constexpr int kInviteCodeTag = 167;
    /// The light of the world-boss and challenge entries, a child of the entry.
    static constexpr int kEntryLightTag = 10;
    /// The frame time of the island's tile animations.
    static constexpr float kAnimationDelay = 0.2f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_IsLand> node();
    ~Scene_IsLand() override;

    void onEnter() override;
    void onExit() override;
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void update(float dt) override;
    void updateCheckNeedDownload(float dt);

    /// Builds the menus once the entry icons are loaded.
    void loadBtn();
    /// The bulletin board and the square information, once per login.
    void popNoticeAndGoldPeople();
    /// The fading notice that names the level at which something opens.
    void notifyLevel(int level);
    static std::string getSuffixByFestivalState(int state);
    /// A tile-animation sprite of a set with the given seconds a frame, anchored at its box's
    /// corner: loop -1 plays for ever, 1 once, anything else leaves it still.
    static eng::Ptr<zrQoxSprite> createAnime(std::string_view set, std::string_view name, int loop,
                                             float delay);

    // The feature menus.
    /// Builds the right menu, or switches its world-boss and challenge entries to the mode.
    void createScrollMenuRight(int mode);
    void runScrollAction(WuiScrollMenu* menu);
    void switchWorldBossBtnState(eng::MenuItemSprite* item, bool on);
    void switchKingBattleBtnState(eng::MenuItemSprite* item, bool on);
    /// The end of one entry's drop-in.
    void runScrollCallfuncN();

    // What the menu entries do.
    void onRankingClick();
    void onXinXiZhongXinClick();
    void onLotteryClick();
    void onShouChongJiangLiClick();
    void onQianDaoClick();
    void onDrawClick();
    void onExchangeClick();
    void onRecoverClick();
    void onGrowupClick();
    void onHuiYuanClick();
    void onRebirthClick();
    void onSinaWeiboClick();
    void onInviteClick();
    void onChengJiuClick();
    void onLiBaoDuiHuanClick();
    void onWorldBossHallClick();
    void onChallengeBattleClick();

    // The tutorial steps on the island.
    void enableGuide();
    void updateIsShowDialog(float dt);
    void newGuideFinish();
    void removeFinishAni();
    void openTouchDialog();
    /// Whether a novice row has that interface id, whatever its level.
    bool panduanZhiXingLiuCheng(int interfaceId) const;
    /// Starts the feature hint of an interface id whose row the level allows; false when none.
    bool panduanWhichTypeDateNeedGet(int interfaceId);
    void updateIsShowOptionalDialog(float dt);

    // What the tests and the tutorial read.
    int levelSnapshot() const { return level_; }
    bool reborn() const { return reborn_; }
    const std::string& backgroundName() const { return background_; }
    const std::string& buildingSuffix() const { return suffix_; }
    bool petsOpen() const { return petsOpen_; }
    int eggsLaunched() const { return eggsLaunched_; }
    WuiScrollMenu* rightMenu() const { return rightMenu_.get(); }
    eng::Menu* leftMenu() const { return leftMenu_.get(); }
    int rightMenuMode() const { return rightMode_; }
    bool rightMenuRebuild() const { return rebuild_; }
    int dropIns() const { return dropIns_; }
    /// Whether every picture batch has arrived and placed its part.
    bool fullyLoaded() const;
    eng::Node* touchLock() const { return lock_.get(); }
    eng::Node* guideBubble() const { return bubble_.get(); }
    eng::Node* hallGlow() const { return hallGlow_.get(); }
    eng::Node* banner() const { return banner_.get(); }
    int rewardCounter() const { return rewardCounter_; }
    std::string describe() const override { return "Scene_IsLand"; }

protected:
    Scene_IsLand() = default;

private:
    // Loading and placing.
    void startLoads();
    void loadBatch(size_t index);
    void placeScenery(int number);
    void placeBuilding(const pq::island::BuildingPlace& place);
    void addHallGlow();
    void logLoadTime(const char* what);
    std::vector<std::string> entryPictures() const;

    // Taps and replies.
    void tapBuilding(pq::island::Building tag);
    void openGated(int gate, const std::function<void()>& open);
    void showNoticeDialog(const std::string& text);
    void showSquareLink(const std::string& link);

    // Decorations.
    void startFlyingIcon(int which);
    void landFlyingIcon(int which);
    void launchEgg();

    // The tutorial steps.
    void leaveRoomForTutorial();
    void removeGuideNodes();
    void showBuildingGuide(const pq::island::BuildingGuide& guide);
    void advanceGuide(int from, int to);
    void startTutorialSteps();
    void hallTutorialStep();
    void onPetsPlaced();
    void openRewardList();
    void onIslandState(SystemGetIslandStateOk& island);
    void onTutorialRewards(PlayerRewardPlayer& rewards);
    void onStrengthenList(StrengthenGetItemListOk& list);

    // The feature menus.
    void buildLeftMenu();
    void buildRightMenu();
    void onRightEntry(const pq::island::RightEntry& entry);
    void onLeftEntry(int which);
    bool menuSwitchBlocked() const;
    void light(eng::MenuItemSprite* item, bool on, const char* glowSheet);
    void addPopupToHub(eng::Ptr<eng::Node> node, int tag);
    void addPopupToScene(eng::Ptr<eng::Node> node, int z, int tag);

    int level_ = 0;
    bool reborn_ = false;
    int festival_ = pq::island::kNoFestivalState;
    std::string suffix_;
    std::string background_;
    eng::MenuItem* lastTapped_ = nullptr;
    bool petsOpen_ = false;
    pq::island::EggPacer eggs_;
    int eggsLaunched_ = 0;
    std::array<eng::Vec2, 2> flyStart_{};
    std::array<eng::Ptr<eng::Node>, 2> bursts_{};
    std::array<eng::Ptr<eng::Node>, 2> flyers_{};
    bool tipsShown_ = false;
    bool secondFlyerStarted_ = false;

    // Batches still to place; a token that the pending loads hold weakly, so that a hub that
    // left the stage gets no callbacks (a re-entry starts what was missing again).
    std::vector<bool> batchDone_;
    std::shared_ptr<const char> loadToken_;
    int64_t lastMark_ = 0;
    int64_t loadStart_ = 0;

    // Tutorial nodes (each may be absent) and the last tutorial rewards.
    eng::Ptr<eng::Node> lock_, bubble_, hallGlow_, banner_;
    bool firstTime_ = true;
    bool guide171_ = false;
    int rewardCounter_ = -1;
    std::vector<std::string> rewardNames_, rewardIcons_;
    std::vector<int32_t> rewardCounts_;

    eng::Ptr<eng::Menu> leftMenu_;
    eng::Ptr<WuiScrollMenu> rightMenu_;
    int rightMode_ = 0;
    bool rebuild_ = true;
    int dropIns_ = 0;
};
