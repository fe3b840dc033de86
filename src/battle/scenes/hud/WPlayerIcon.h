#pragma once
/// One fighter's icon along the top of the HUD: a framed button with the fighter's portrait on
/// its camp's background, a small health bar and the marks of a fighter that left the battle
/// or died. Pressing it opens the player's details. The HUD owns the icon; its pictures belong
/// to the HUD's menu.
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/WeakPtr.h"

class WHero;
class ProgressTimerRGBA;
namespace eng {
class MenuItemSprite;
}

class WPlayerIcon {
public:
    static constexpr const char* kDir = "gameResources/battle/hud/";
    /// The view-player screen's entrance for a battle icon.
    static constexpr int kViewEntrance = 10001;

    explicit WPlayerIcon(WHero* hero);
    virtual ~WPlayerIcon();
    WPlayerIcon(const WPlayerIcon&) = delete;
    WPlayerIcon& operator=(const WPlayerIcon&) = delete;

    /// Side 0 turns the portrait to the left of the centre, any other side to the right and
    /// mirrored.
    void setLeftRight(int side);
    void setOutLine();
    void setDie();
    void setOpacity(int opacity);
    void setIsEnable(bool enable);
    void setBlood(float percent);
    virtual void _onClick();

    WHero* hero() const { return hero_.get(); }
    int battleId() const { return battleId_; }
    eng::MenuItemSprite* item() const { return item_.get(); }
    ProgressTimerRGBA* bloodBar() const { return blood_.get(); }
    eng::Sprite* lostMark() const { return lost_.get(); }
    eng::Sprite* deadMark() const { return dead_.get(); }
    eng::Sprite* background() const { return background_.get(); }
    eng::Node* portrait() const { return portrait_.get(); }

    /// The player id the details screen opens for.
    static int viewedPlayerId(int iconBattleId, int ownBattleId, int ownPlayerId, int roomId);

private:
    float portraitY() const;

    /// Null once the fighter is gone.
    eng::WeakPtr<WHero> hero_;
    int battleId_ = 0;
    eng::Ptr<eng::MenuItemSprite> item_;
    eng::Size itemSize_;
    eng::Ptr<eng::Sprite> background_;
    /// The portrait stands in a window the size of the camp background, so a tall figure
    /// does not reach out of its frame.
    eng::Ptr<eng::Node> portraitWindow_;
    eng::Ptr<eng::Node> portrait_;
    eng::Ptr<eng::Sprite> lost_;
    eng::Ptr<eng::Sprite> dead_;
    eng::Ptr<eng::Sprite> bloodBack_;
    eng::Ptr<ProgressTimerRGBA> blood_;
};
