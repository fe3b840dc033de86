#pragma once
/// The overlay of a boss-map battle: a layer between the battlefield and the HUD that follows
/// the battlefield's position and zoom every frame but keeps its widgets at a constant size on
/// screen. It carries a name plate for every player and monster, an item row for every player,
/// the emote bubbles, the bonus badges and the marker over the character whose turn it is.
/// Bosses add and remove the plates of the characters they summon.
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/WeakPtr.h"

#include <functional>
#include <string>
#include <vector>

class WChara;
class WBBossPlayerName;
class WBItemIcon;
class WBFace;
class WBossBadge;
class WBItemSkill;

class WBBossNotScaleLayer : public eng::Layer {
public:
    static constexpr const char* kMarker = "gameResources/battle/hud/battle_hud_currentPlayer.png";

    static eng::Ptr<WBBossNotScaleLayer> node();
    ~WBBossNotScaleLayer() override;
    void update(float dt) override;
    void draw(eng::Renderer&) override {}

    /// The battlefield the overlay follows, and who acts now (player or monster, or none); set
    /// by the boss battle scene that holds both.
    void setFollowedLayer(eng::Node* layer) { m_followed = layer; }
    void setCurrentChara(std::function<WChara*()> current) { m_current = std::move(current); }

    void updateBlood();
    WBossBadge* heroShowbadge(WChara* chara);
    /// Replaces the emote of the same character (same kind and battle id).
    void heroShowFace(WChara* chara, int faceId);
    void pushItemIcon(WChara* chara, const std::string& imageName);
    /// Matches the battle id alone.
    void pushItemIcon(WChara* chara, const WBItemSkill& itemSkill, bool withGrey);
    void clearAllItemIcon(WChara* chara);
    /// Matches the battle id alone.
    void updateIconsWithBigSkill(WChara* chara);
    /// A plate for a character that joins the battle (a summoned monster).
    void pushName(WChara* chara);
    /// Removes the plate of exactly that character.
    void deleteName(WChara* chara);
    /// Keeps the shown plates inside the window (in the overlay's coordinates) and moves a
    /// plate that would cover an earlier one to a free place beside its own fighter: one plate
    /// lower or one plate aside, never further, so that fighters standing close keep readable
    /// names that still stand by them.
    static void spreadPlates(const std::vector<eng::Ptr<WBBossPlayerName>>& plates,
                             eng::Rect window);
    /// An emote leaving the overlay, whoever removes it, leaves the emote list too.
    void removeChild(eng::Node* child, bool cleanup = true) override;

    const std::vector<eng::Ptr<WBBossPlayerName>>& names() const { return m_names; }
    const std::vector<eng::Ptr<WBItemIcon>>& itemRows() const { return m_itemRows; }
    const std::vector<eng::Ptr<WBFace>>& faces() const { return m_faces; }
    eng::Sprite* marker() const { return m_currentMarker.get(); }
    float markerOffset() const { return m_markerOffset; }
    std::string describe() const override { return "WBBossNotScaleLayer"; }

protected:
    WBBossNotScaleLayer();

private:
    bool init();
    /// The window's rectangle in the overlay's coordinates.
    eng::Rect window() const;
    void addPlate(WChara* chara);
    WBItemIcon* rowOf(const WChara* chara, bool kindToo) const;

    eng::Node* m_followed = nullptr;
    std::function<WChara*()> m_current;
    std::vector<eng::Ptr<WBBossPlayerName>> m_names;
    std::vector<eng::Ptr<WBItemIcon>> m_itemRows;
    std::vector<eng::Ptr<WBFace>> m_faces;
    eng::Ptr<eng::Sprite> m_currentMarker;
    float m_markerOffset = 0;
    bool m_markerRising = true;
};
