#pragma once
/// The overlay of a player-versus-player battle: a layer between the battlefield and the HUD
/// that follows the battlefield's position and zoom every frame but keeps its widgets at a
/// constant size on screen. It carries one name plate and one item row per fighter, the emote
/// bubbles, the bonus badges, the marker over the fighter whose turn it is, the first-kill
/// banner and the walking hints of the new-player lesson.
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

class BattleScene;
class WHero;
class WBPlayerName;
class WBItemIcon;
class WBFace;
class WBadge;
class WBItemSkill;
class zrQoxSprite;

class WBNotScaleLayer : public eng::Layer {
public:
    static constexpr const char* kMarker = "gameResources/battle/hud/battle_hud_currentPlayer.png";
    /// The marker bobs this far above its rest height, at this speed (pixels, pixels a second).
    static constexpr float kMarkerRange = 50, kMarkerSpeed = 100, kMarkerRest = 80;

    static eng::Ptr<WBNotScaleLayer> node();
    ~WBNotScaleLayer() override;
    void update(float dt) override;
    void draw(eng::Renderer&) override {}

    void setScene(BattleScene* scene) { m_scene = scene; }
    void updateBlood();
    WBadge* heroShowbadge(WHero* hero);
    void heroShowFace(WHero* hero, int faceId);
    void removeFaceByHero(WHero* hero);
    void heroShowFirstKill(WHero* hero);
    void _onFirstKillEnd();
    void pushItemIcon(WHero* hero, const std::string& imageName);
    void pushItemIcon(WHero* hero, const WBItemSkill& itemSkill, bool withGrey);
    void clearAllItemIcon(WHero* hero);
    void updateIconsWithBigSkill(WHero* hero);
    void showFingerLeft(bool show);
    void initNewTeachAni();
    /// An emote leaving the overlay, whoever removes it, leaves the emote list too.
    void removeChild(eng::Node* child, bool cleanup = true) override;

    bool isFirstKillDone() const { return m_isFirstKillDone; }
    void setFirstKillDone(bool done) { m_isFirstKillDone = done; }
    const std::vector<eng::Ptr<WBPlayerName>>& names() const { return m_names; }
    const std::vector<eng::Ptr<WBItemIcon>>& itemRows() const { return m_itemRows; }
    const std::vector<eng::Ptr<WBFace>>& faces() const { return m_faces; }
    eng::Sprite* marker() const { return m_currentMarker.get(); }
    float markerOffset() const { return m_markerOffset; }
    std::string describe() const override { return "WBNotScaleLayer"; }

    /// Keeps an emote of size (w, h) inside the window's corners (overlay coordinates).
    static eng::Vec2 clampFace(eng::Vec2 at, eng::Size size, eng::Vec2 bottomLeft,
                               eng::Vec2 topRight);

protected:
    WBNotScaleLayer();

private:
    bool init();
    WBItemIcon* rowOf(WHero* hero) const;
    /// Puts a plate under its fighter, at a constant size on screen for the zoom `keep` undoes.
    static void placePlate(WBPlayerName& plate, const WHero& hero, float keep);
    eng::Vec2 ownHeroPoint() const;
    static bool walkingHintsOn();

    BattleScene* m_scene = nullptr;
    std::vector<eng::Ptr<WBPlayerName>> m_names;
    std::vector<eng::Ptr<WBItemIcon>> m_itemRows;
    WHero* m_itemHero = nullptr;
    std::vector<eng::Ptr<WBFace>> m_faces;
    eng::Ptr<eng::Sprite> m_currentMarker;
    float m_markerOffset = 0;
    bool m_markerRising = true;
    eng::Ptr<zrQoxSprite> m_firstKillSprite;
    bool m_isFirstKillDone = false;
    eng::Ptr<eng::Node> m_leftArrow, m_rightArrow;
    eng::Ptr<eng::Node> m_leftFinger, m_rightFinger;
};
