#pragma once
/// The heads-up display of boss-map and world-boss battles: the wind, the turn timer, an icon for
/// every player and one for the monster that acts, the rage gauge with the big-skill trigger, the
/// bottom bar, the your-turn banner with the map's mission line, the round banner and the buttons
/// pass, fly, chat, emote, settings and the bar toggle. It works as the player-versus-player
/// display does, for battle characters: a turn lasts 20 s for a player and 3 s for a monster
/// (8 s for the sixth boss behind its shield), a turn its character cannot play passes once
/// less than 18 s are left, and the battle ends in the boss-map result, the world-boss result or
/// the world-boss hall.
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/hud/HudFrame.h"

#include <memory>
#include <string>
#include <vector>

class BossGameFrontLayer;
class WBBossNotScaleLayer;
class WBossHudBottomBar;
class WBossHudTime;
class WBossPlayerIcon;
class WBossBadgeHud;
class WBossRound;
class WChara;
class ProgressTimerRGBA;

class WBossHud : public HudFrame, public BossHudView {
public:
    /// Turn lengths: a player's, a monster's, and the sixth boss's behind its shield.
    static constexpr float kHeroTurnSeconds = 20.0f;
    static constexpr float kMonsterTurnSeconds = 3.0f;
    static constexpr float kShieldTurnSeconds = 8.0f;
    static constexpr int kShieldBossKind = 9;
    /// A turn its character cannot play passes once less than this is left.
    static constexpr float kForcedPassBelow = 18.0f;
    /// The battle type in which dead characters keep their turn (badge battles).
    static constexpr int kBadgeBattle = 2;
    /// The world boss's map kind.
    static constexpr int kWorldBossMode = 5;
    /// Opacity of a covered rage gauge.
    static constexpr uint8_t kCoveredGauge = 50;
    static constexpr int kNoticeNotYourRound = 44, kNoticeRageLow = 43;
    static constexpr const char* kMissionFolder = "gameResources/battle/bossmaptarget/";
    static constexpr const char* kNoMission = "-1";

    static eng::Ptr<WBossHud> node();
    virtual bool init();
    void update(float dt) override;
    ~WBossHud() override;
    std::string describe() const override { return "WBossHud"; }

    // What the battle layer asks of the display.
    void setScene(BossBattleScene* scene) override { scene_ = scene; }
    BossBattleScene* scene() const { return scene_; }
    void setBattleLayer(BossGameFrontLayer* layer) override { layer_ = layer; }
    BossGameFrontLayer* battleLayer() const { return layer_; }
    void updateHud() override;
    void updateIconBlood();
    void setTimerIsVisible(bool visible) override;
    void setGuaiIcon(WChara* monster) override;
    void setWindLevel(int level) override { HudFrame::setWindLevel(level); }
    void setRoundNum(int round) override { HudFrame::setRoundNum(round); }
    void setIsYourTurn(bool slideIn) override { yourTurnSliding_ = slideIn; }
    void setIsRoundSliding(bool slideIn) override { roundSliding_ = slideIn; }
    void PassRun() override;
    void setHudEnable() override;
    void disableHud() override;
    void disableAllBtn() override;
    void resetHud() override { updateHud(); }
    void resetAllHudOpacity() override;
    void setAllIntersectHudOpacity() override;
    bool isBarOpen() const override;
    bool getIsOpen() const { return isBarOpen(); }
    void openBar() override;
    void closeBar() override;
    bool ProcessTouch(eng::Touch* touch) override;
    void setplayerDie(int charaKind, int battleId) override;
    void setplayerLose(int battleId) override;
    void showWinLose(bool win) override { HudFrame::showWinLose(win); }
    void sendReadyGetBadge(int rightRow) override;
    /// The scene after the battle: the boss-map result, the world-boss result or its hall.
    void onEndBattle() override;

    // The buttons.
    void _onPass() override;
    void _onFly() override;
    void _onFace() override;
    void _onTriangle() override;

    // Rules, as plain functions of the characters.
    /// The turn length for the character that acts (none counts as a monster).
    static float turnSecondsFor(const WChara* current);
    /// Whether the turn passes at once with `secondsLeft` left: a character owns the turn
    /// (`actorFlag` 0), less than 18 s are left, and it is frozen or (outside badge battles)
    /// missing or dead.
    static bool forcesPass(int actorFlag, float secondsLeft, const WChara* current, int battleType);
    /// The monster the icon shows first: the first boss with a battle id on the monsters' side,
    /// else the first monster; null for no monsters.
    static WChara* firstIconMonster(const std::vector<eng::Ptr<WChara>>& monsters);
    /// The big-skill trigger's test: a point at (x, y) from the gauge's centre hits when
    /// x² + y² <= width x height of the gauge frame.
    static bool hitsGauge(float x, float y, float width, float height);
    /// The mission line's images, positions and scales for a language.
    struct MissionPiece {
        std::string picture; // empty for the round number
        eng::Vec2 at;
        eng::Vec2 anchor{0, 1};
        float scale = 1;
    };
    static std::vector<MissionPiece> missionLayout(const std::string& language,
                                                   const std::string& targetName, int roundLimit,
                                                   bool worldBoss);

    // Read by the battle layer and tests.
    WBossHudBottomBar* bottomBar() const { return bar_.get(); }
    WBossHudTime* timer() const;
    bool isInputEnabled() const { return inputEnabled_; }
    const std::vector<std::unique_ptr<WBossPlayerIcon>>& leftIcons() const { return leftIcons_; }
    const std::vector<std::unique_ptr<WBossPlayerIcon>>& rightIcons() const { return rightIcons_; }
    /// The monster icon (the last of the right list), or null.
    WBossPlayerIcon* monsterIcon() const { return monsterIcon_; }
    eng::MenuItem* passItem() const { return pass_.get(); }
    eng::MenuItem* flyItem() const { return fly_.get(); }
    eng::MenuItem* chatItem() const { return chat_.get(); }
    eng::MenuItem* faceItem() const { return face_.get(); }
    eng::MenuItem* settingItem() const { return setting_.get(); }
    eng::MenuItem* triangleItem() const { return triangle_.get(); }
    eng::Sprite* angerFrame() const { return angerFrame_.get(); }
    ProgressTimerRGBA* angerFill() const { return angerFill_.get(); }
    eng::Sprite* yourTurnBanner() const { return yourTurn_.get(); }
    eng::Node* missionLine() const { return mission_.get(); }
    WBossRound* roundBanner() const;
    WBossBadgeHud* badges() const { return badges_.get(); }

protected:
    WBossHud();

private:
    void buildIcons();
    void buildMissionLine();
    void countDown(float dt);
    void updateIsYourTurn(float dt);
    void runTranslucency(bool reset);
    WBossPlayerIcon* iconOf(int charaKind, int battleId, bool kindToo) const;
    WChara* current() const;
    WBBossNotScaleLayer* overlay() const;

    BossBattleScene* scene_ = nullptr;
    BossGameFrontLayer* layer_ = nullptr;
    eng::Ptr<eng::Node> mission_;
    eng::Ptr<WBossHudBottomBar> bar_;
    std::vector<std::unique_ptr<WBossPlayerIcon>> leftIcons_;
    std::vector<std::unique_ptr<WBossPlayerIcon>> rightIcons_;
    WBossPlayerIcon* monsterIcon_ = nullptr;
    eng::Ptr<WBossBadgeHud> badges_;
};
