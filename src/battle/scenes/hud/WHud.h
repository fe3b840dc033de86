#pragma once
/// The heads-up display of a player-versus-player battle: a layer over the battlefield that
/// neither zooms nor pans with it. It shows the wind, the turn timer, one icon per fighter,
/// the rage gauge with the big-skill trigger, the bottom bar, the your-turn and round banners
/// and the buttons pass, fly, chat, emote, settings and the bar toggle. It turns presses into
/// battle events and requests, counts the turn down and passes it when time runs out, fades
/// whatever lies over a fighter or the own aim, and at the end shows the win or lose banner
/// and moves on to the result scene.
#include "battle/scenes/hud/HudFrame.h"

#include <memory>
#include <vector>

class BattleScene;
class GameFrontLayer;
class WBNotScaleLayer;
class WHudBottomBar;
class WHudTime;
class WPlayerIcon;
class WBadgeHud;
class WRound;
class WCircleLoading;
class WHero;
class WDialog;
class WCharacter;
class zrQoxSprite;
class ProgressTimerRGBA;
namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
class Touch;
} // namespace eng

class WHud : public HudFrame {
public:
    /// Bar states.
    static constexpr int kBarOpen = 0, kBarClosed = 1, kBarDisabled = 2;
    /// The length of a turn and the frame that passes a turn the hero cannot play.
    static constexpr float kTurnSeconds = 20.0f;
    static constexpr float kForcedPassBelow = 28.0f;
    /// Banner slide speed, pixels a second, and how long a banner stays in.
    static constexpr float kBannerSpeed = 3600.0f;
    static constexpr float kBannerHold = 1.0f;
    /// Opacity of a covered rage gauge.
    static constexpr uint8_t kCoveredGauge = 80;
    static constexpr int kSoundBadge = 19;
    /// Notice ids.
    static constexpr int kNoticeNotYourRound = 44, kNoticeRageLow = 43, kNoticeVipSlot = 47;

    static eng::Ptr<WHud> node();
    virtual bool init();
    void update(float dt) override;
    ~WHud() override;

    /// The scene stores itself after `node`; the battle layer and the overlay are its.
    void setScene(BattleScene* scene) { scene_ = scene; }
    BattleScene* scene() const { return scene_; }
    GameFrontLayer* frontLayer() const;
    WBNotScaleLayer* overlay() const;

    void updateHud();
    void updateIconBlood();

    // Turn and round.
    void setTimerIsVisible(bool visible);
    void PassRun();
    /// The battle layer raises these when a round starts (for the living own hero) and when
    /// the round number advances.
    void setIsYourTurn(bool slideIn) { yourTurnSliding_ = slideIn; }
    void setIsRoundSliding(bool slideIn) { roundSliding_ = slideIn; }

    // Bar and buttons.
    void setHudEnable();
    void disableHud();
    void disableAllBtn();
    void resetHud();
    void openBar();
    void closeBar();
    void forceOpenBar();
    void resetForceOpenBar();
    bool getIsOpen() const { return barState_ == kBarOpen; }
    int barState() const { return barState_; }
    bool isInputEnabled() const { return inputEnabled_; }
    bool ProcessTouch(eng::Touch* touch);
    void hideSkillDialog(float dt = 0);

    // Fighters and end.
    void setplayerLose(int battleId);
    void setplayerDie(int battleId);
    void onEndBattle() override;
    /// A fighter fell in a badge battle: the other side's next badge starts blinking.
    void sendReadyGetBadge(int rightRow);
    void sendGetBadge(int rightRow);

    // Translucency over fighters and the own aim.
    void setAllIntersectHudOpacity();
    void resetAllHudOpacity();

    void showCircleLoading();
    void endShowCircleLoading();

    // Read by the battle layer and tests.
    WHudBottomBar* bottomBar() const { return bar_.get(); }
    WHudTime* timer() const { return timer_.get(); }
    int shownSeconds() const { return static_cast<int>(lastShown_); }
    ProgressTimerRGBA* angerFill() const { return angerFill_.get(); }
    eng::Sprite* angerFrame() const { return angerFrame_.get(); }
    zrQoxSprite* bigSkillReady() const { return bigSkillReady_.get(); }
    const std::vector<std::unique_ptr<WPlayerIcon>>& leftIcons() const { return leftIcons_; }
    const std::vector<std::unique_ptr<WPlayerIcon>>& rightIcons() const { return rightIcons_; }
    WBadgeHud* badges() const { return badges_.get(); }
    eng::MenuItem* passItem() const { return pass_.get(); }
    eng::MenuItem* flyItem() const { return fly_.get(); }
    eng::MenuItem* chatItem() const { return chat_.get(); }
    eng::MenuItem* faceItem() const { return face_.get(); }
    eng::MenuItem* settingItem() const { return setting_.get(); }
    eng::MenuItem* triangleItem() const { return triangle_.get(); }
    eng::Sprite* yourTurnBanner() const { return yourTurn_.get(); }
    eng::Sprite* windArrow() const { return windArrow_.get(); }
    WRound* roundBanner() const { return round_.get(); }
    std::string describe() const override { return "WHud"; }

    // The buttons.
    void _onPass() override;
    void _onFly() override;
    void _onFace() override;
    void _onTriangle() override;

    /// Whether the HUD shows its tutorial hints in this battle.
    static bool tutorialHintsOn();

protected:
    WHud();

private:
    void buildIcons();
    void buildCommunityWarIntro();
    /// The intro's texts: the war's title, and the second line when the pairing says so.
    void callFunc();
    void removeSocityTextCallFunc();
    void updateSocityAni();
    void updateIsYourTurn(float dt);
    void updateRoundNum(float dt);
    void countDown(float dt);
    void runTranslucency();
    void showSkillHint();
    WPlayerIcon* iconOf(int battleId) const;
    WHero* currentHero() const;

    BattleScene* scene_ = nullptr;
    eng::Ptr<WHudBottomBar> bar_;
    std::vector<std::unique_ptr<WPlayerIcon>> leftIcons_;
    std::vector<std::unique_ptr<WPlayerIcon>> rightIcons_;
    float dt_ = 0;
    eng::Ptr<WCircleLoading> circleLoading_;
    eng::Ptr<zrQoxSprite> warIntro_;
    bool firstSkillHintPending_ = true;
    eng::Ptr<WDialog> skillHint_;
    eng::Ptr<WBadgeHud> badges_;
    int barState_ = kBarDisabled;
    bool forcedOpen_ = false;
    bool opacityReset_ = false;
    eng::Ptr<WDialog> bigSkillHint_;
};
