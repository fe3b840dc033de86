#pragma once
/// One fighter's icon along the top of a battle HUD: a framed button with the fighter's portrait
/// on its camp's background, a small health bar and the marks of a fighter that left the battle
/// or died. Pressing it opens the player's details. The HUD owns the icon; its pictures belong
/// to the HUD's menu. `WPlayerIcon` serves the player-versus-player HUD; `WBossPlayerIcon` the
/// boss-map HUD, where the icon may also show a monster and be pointed at another one.
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/WeakPtr.h"

#include <string>

class WHero;
class WChara;
class ProgressTimerRGBA;
namespace eng {
class MenuItemSprite;
}

/// What both icons are made of: the item with its camp background, the two marks and the
/// health bar, and the rules they share.
class BattleIconFrame {
public:
    static constexpr const char* kDir = "gameResources/battle/hud/";
    /// The view-player screen's entrance for a battle icon.
    static constexpr int kViewEntrance = 10001;

    virtual ~BattleIconFrame();
    BattleIconFrame(const BattleIconFrame&) = delete;
    BattleIconFrame& operator=(const BattleIconFrame&) = delete;

    void setOutLine();
    void setDie();
    void setBlood(float percent);
    virtual void _onClick() = 0;

    eng::MenuItemSprite* item() const { return item_.get(); }
    ProgressTimerRGBA* bloodBar() const { return blood_.get(); }
    eng::Sprite* lostMark() const { return lost_.get(); }
    eng::Sprite* deadMark() const { return dead_.get(); }
    eng::Sprite* background() const { return background_.get(); }

    /// The health bar stays readable a little longer than the rest of a faded icon.
    static uint8_t bloodOpacity(int opacity) {
        return opacity > 204 ? 255 : static_cast<uint8_t>(opacity + 50);
    }

protected:
    BattleIconFrame() = default;
    /// The item (a pressed image, and a disabled one when given) calling `_onClick`; false
    /// when it cannot be made, and the icon then has no parts.
    bool buildItem(const char* disabled);
    /// The camp background under everything, at the item's origin.
    void buildBackground(bool blue);
    /// The two marks at the background's centre, hidden.
    void buildMarks();
    /// The health back and bar just under the background, full.
    void buildRegularBlood(bool blue);
    /// Fades the frame's own parts (the item, marks, background and health back) and sets the
    /// bar's opacity by the shared rule.
    void fadeFrame(int opacity);
    /// The background's size in pixels.
    eng::Size backgroundSize() const;
    /// Puts a fighter's figure, at the portrait scale, into a window the size of the camp
    /// background added to `parent` (so a tall figure does not reach out of its frame): beside
    /// the centre, mirrored when `flipped`, and lowered until its head fills the window.
    /// Returns the window.
    eng::Ptr<eng::Node> framePortrait(eng::Node* parent, eng::Node* figure, bool flipped);
    /// Places a framed figure beside the centre, mirrored or not.
    void placePortrait(eng::Node& figure, bool flipped) const;
    /// Opens the view-player screen for a player over the HUD, in its battle form.
    void openViewer(int playerId, bool shortcuts);

    eng::Ptr<eng::MenuItemSprite> item_;
    eng::Size itemSize_;
    eng::Ptr<eng::Sprite> background_;
    eng::Ptr<eng::Sprite> lost_;
    eng::Ptr<eng::Sprite> dead_;
    eng::Ptr<eng::Sprite> bloodBack_;
    eng::Ptr<ProgressTimerRGBA> blood_;
};

class WPlayerIcon : public BattleIconFrame {
public:
    explicit WPlayerIcon(WHero* hero);
    ~WPlayerIcon() override;

    /// Side 0 turns the portrait to the left of the centre, any other side to the right and
    /// mirrored.
    void setLeftRight(int side);
    void setOpacity(int opacity);
    void setIsEnable(bool enable);
    void _onClick() override;

    WHero* hero() const { return hero_.get(); }
    int battleId() const { return battleId_; }
    eng::Node* portrait() const { return portrait_.get(); }

    /// The player id the details screen opens for.
    static int viewedPlayerId(int iconBattleId, int ownBattleId, int ownPlayerId, int roomId);

private:
    /// Null once the fighter is gone.
    eng::WeakPtr<WHero> hero_;
    int battleId_ = 0;
    eng::Ptr<eng::Node> portraitWindow_;
    eng::Ptr<eng::Node> portrait_;
};

/// The boss-map icon: any battle character, a boss-map player or a monster. Its camp colours
/// follow the camp value alone; in the guided tutorial its health bar is the tall boss bar.
class WBossPlayerIcon : public BattleIconFrame {
public:
    explicit WBossPlayerIcon(WChara* fighter);
    ~WBossPlayerIcon() override;

    /// Empties the portrait holder and, with a sprite, shows it at the item's centre.
    void setIcon(eng::Node* sprite);
    /// Hides both marks.
    void clearFlag();
    void setOpacity(int opacity);
    /// Only a player of camp 0 opens the details screen, for its battle id.
    void _onClick() override;

    /// The character shown, or null (gone, or forgotten after a monster's death).
    WChara* fighter() const { return fighter_.get(); }
    /// Points the icon at another character (null forgets it).
    void setFighter(WChara* fighter);
    eng::Node* portraitHolder() const { return holder_.get(); }
    /// The tall boss bar of the guided tutorial.
    bool hasBossBar() const { return bossBar_; }

private:
    eng::WeakPtr<WChara> fighter_;
    eng::Ptr<eng::Node> holder_;
    bool bossBar_ = false;
};
