#pragma once
/// What the battle displays of both kinds of battle are made of and do alike: the wind arrow,
/// the turn timer and its count-down, the rage gauge with the big-skill-ready effect, the
/// your-turn and round banners, the buttons (pass, fly, chat, emote, settings, bar toggle), the
/// result banner that leads on, and the fading of whatever a fighter or the own aim covers.
/// The player-versus-player and the boss-map displays derive from it and add their fighters,
/// their bottom bar and their rules.
#include "battle/scenes/hud/HudPieces.h"
#include "engine/Layer.h"

#include <algorithm>

class BattleIconFrame;
class WHudTime;
class WRound;
class zrQoxSprite;
class ProgressTimerRGBA;
namespace eng {
class Label;
class Menu;
class MenuItem;
class Sprite;
class Touch;
} // namespace eng

class HudFrame : public eng::Layer {
public:
    /// A full rage gauge fills three quarters of the circle.
    static constexpr float kGaugeShare = 0.75f;
    /// Opacity of a covered part.
    static constexpr uint8_t kCovered = 50;
    static constexpr int kSoundSetting = 3, kSoundCountdown = 12;
    /// The open bar takes presses below this height (points at content scale 1).
    static constexpr float kBarTouchHeight = 129.0f;

    ~HudFrame() override;
    void draw(eng::Renderer&) override {}

    void setWindLevel(int level);
    void setRoundNum(int round);
    int windLevel() const { return windLevel_; }

    // The buttons.
    virtual void _onPass() = 0;
    virtual void _onFly() = 0;
    virtual void _onChat();
    virtual void _onFace() = 0;
    virtual void _onSetting();
    virtual void _onTriangle() = 0;
    /// The scene after the result banner.
    virtual void onEndBattle() = 0;

    /// The win or lose banner slides in, stays 5 s and leads to `onEndBattle`.
    void showWinLose(bool win);

    /// Seconds shown for a turn time left: whole seconds rounded up, 0 once time is out.
    static int shownFor(float secondsLeft);

    /// Energy a fly costs, and the turns it keeps the fly button off.
    static constexpr float kFlyEnergy = 50.0f;
    static constexpr int kFlyCooldown = 2;
    /// A fly of the own fighter: false when its cooldown runs or its energy is short, else the
    /// cooldown starts, the fighter flies and the energy is spent.
    template <typename Fighter>
    static bool spendFly(Fighter& own) {
        if (own.flyCooldown > 0 || own.energy < kFlyEnergy) return false;
        own.flyCooldown = kFlyCooldown;
        own.isFly = true;
        own.energy = std::max(0.0f, own.energy - kFlyEnergy);
        return true;
    }

protected:
    HudFrame();

    /// The timer (hidden, showing `seconds`), the wind arrow and the menu; false without a menu.
    bool buildTop(eng::Ptr<WHudTime> timer, float seconds);
    /// The buttons into the menu (the settings button only when asked).
    void buildButtons(bool withSetting);
    /// The rage gauge and the big-skill-ready effect.
    void buildGauge();
    /// The your-turn banner, hidden at `at`.
    void buildYourTurn(eng::Vec2 at);
    /// The round banner, hidden at (900, 380).
    void addRound(eng::Ptr<WRound> round);
    /// Shows a new time left on the digits (the count-down sound from 5 down).
    void showTime(float secondsLeft);
    /// The gauge for an anger value and the ready effect once it is full for a fighter this
    /// client plays; true when the effect just appeared.
    bool showAnger(int anger, int maxAnger, bool ownPlayed);
    void hideBigSkillReady();
    /// The bar part of a press: whether the open bar took it.
    bool barTook(eng::Touch* touch, bool barClosed) const;
    /// Fades the frame's widgets by what `cover_` holds (the gauge to `coveredGauge`), or makes
    /// them opaque.
    void fadeCovered(bool reset, uint8_t coveredGauge);
    /// The opacity an icon takes: covered when a fighter or an aim dot lies on it.
    uint8_t iconOpacity(const BattleIconFrame& icon, bool reset) const;
    /// The fighter discs and aim dots start again.
    void startCover();
    /// Adds a fighter standing at `position` of `parent` with a disc of `diameter`.
    void coverFighter(const eng::Node& fighter, float diameter);
    /// Adds an aim dot of `owner`.
    void coverDot(const eng::Node& owner, eng::Vec2 dot);
    void setAngryTimerOpacity(uint8_t opacity);
    static void enable(eng::MenuItem* item, bool on);

    eng::Ptr<WRound> round_;
    bool roundSliding_ = false;
    float roundHold_ = 0;
    eng::Ptr<eng::Sprite> yourTurn_;
    bool yourTurnSliding_ = false;
    float yourTurnHold_ = 0;
    eng::Ptr<eng::Menu> menu_;
    eng::Ptr<eng::MenuItem> pass_, fly_, chat_, face_, setting_, triangle_;
    eng::Ptr<eng::Sprite> angerFrame_;
    eng::Ptr<ProgressTimerRGBA> angerFill_;
    eng::Vec2 gaugeCentre_;
    eng::Ptr<eng::Sprite> windArrow_;
    eng::Ptr<eng::Label> windLabel_;
    int windLevel_ = 0;
    eng::Ptr<zrQoxSprite> bigSkillReady_;
    eng::Ptr<WHudTime> timer_;
    float lastShown_ = -1;
    bool inputEnabled_ = false;
    hud::Cover cover_;
};
