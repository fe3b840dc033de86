#pragma once
/// A short emote bubble over a fighter: it pops up, plays its animation once, shrinks away
/// and leaves the overlay (which then forgets it, whoever removed it). Boss-map characters show
/// the same emotes.
#include "engine/WeakPtr.h"
#include "spritekit/zrQoxSprite.h"

class WBFace : public zrQoxSprite {
public:
    static constexpr float kPopTime = 0.2f;
    /// The tile-animation set the emotes come from.
    static constexpr const char* kSet = "face";
    /// Null when the emote's animation cannot be made.
    static eng::Ptr<WBFace> faceWithFaceId(int id);
    void onEnter() override;
    void update(float dt) override;

    void setFighter(eng::Node* fighter) { m_fighter = fighter; }
    /// Null once the fighter is gone (a monster may leave the battle before its emote).
    eng::Node* fighter() const { return m_fighter.get(); }
    std::string describe() const override { return "WBFace"; }

private:
    WBFace() = default;
    eng::WeakPtr<eng::Node> m_fighter;
    bool leaving_ = false;
};

using WBBossFace = WBFace;
