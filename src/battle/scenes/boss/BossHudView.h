#pragma once
/// What the boss-map battle layer asks of the heads-up display. The boss-map display implements
/// it; the layer reaches it through its scene and does nothing without one (the tutorial host,
/// tests). UI thread only.
class BossBattleScene;
class BossGameFrontLayer;
class WChara;
namespace eng {
class Touch;
}

class BossHudView {
public:
    virtual ~BossHudView() = default;

    /// The scene the display stands in (a display that needs only the layer ignores it) and the
    /// layer it drives (pass, fly, result road).
    virtual void setScene(BossBattleScene* scene) { (void)scene; }
    virtual void setBattleLayer(BossGameFrontLayer* layer) = 0;
    virtual void updateHud() = 0;
    /// Shows or hides the turn timer (the layer sets the time left before showing it).
    virtual void setTimerIsVisible(bool visible) = 0;
    /// The monster shown as the current target icon.
    virtual void setGuaiIcon(WChara* monster) = 0;
    virtual void setWindLevel(int level) = 0;
    virtual void setRoundNum(int round) = 0;
    /// The your-turn banner slides in / the round banner slides in.
    virtual void setIsYourTurn(bool slideIn) = 0;
    virtual void setIsRoundSliding(bool slideIn) = 0;
    /// The current player passes (a relayed pass runs the same road).
    virtual void PassRun() = 0;
    virtual void setHudEnable() = 0;
    virtual void disableHud() = 0;
    virtual void disableAllBtn() = 0;
    virtual void resetHud() = 0;
    virtual void resetAllHudOpacity() = 0;
    virtual void setAllIntersectHudOpacity() = 0;
    virtual bool isBarOpen() const = 0;
    virtual void openBar() = 0;
    virtual void closeBar() = 0;
    /// The display's first say on a new press; true when it took it.
    virtual bool ProcessTouch(eng::Touch* touch) = 0;
    virtual void setplayerDie(int charaKind, int battleId) = 0;
    virtual void setplayerLose(int battleId) = 0;
    /// The result banner; the display then leads to the settlement.
    virtual void showWinLose(bool win) = 0;
    /// Badge battles: the badge display readies its next badge.
    virtual void sendReadyGetBadge(int rightRow) = 0;
};
