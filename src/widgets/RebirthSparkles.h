#pragma once
/// The sparkles around a reborn player's avatar on the information panel and the view-player
/// screen: bursts of 21 stars on 21 frames with a 0.4 s pause between them; each star starts
/// somewhere in a 150 x 55 pixel area, rises along three curved moves (left, right or straight
/// up), fading in on the first and out on the last, and then goes.
#include "engine/Node.h"
#include "engine/Sprite.h"

class RebirthSparkles {
public:
    static constexpr const char* kStar = "gameResources/ui/Rebirth/reincarnation_star_2.png";
    static constexpr float kPause = 0.4f;
    /// The last frame of a burst that still finds the counter low enough.
    static constexpr int kBurstFrames = 19;
    /// How far each of a star's three moves rises, as a share of the design height: the panels
    /// by default, the rebirth screen's card higher.
    static constexpr float kPanelRise = 0.088f, kRebirthCardRise = 0.124f;

    /// Bursts run while the count is above 0 (the player's rebirth count; 0 stops them).
    void setCount(int count) { count_ = count; }
    int count() const { return count_; }
    void setRise(float shareOfHeight) { rise_ = shareOfHeight; }
    float rise() const { return rise_; }

    /// One frame: spawns a star on `parent` whose start area has `origin` as its lower-left
    /// corner, when one is due.
    void step(float dt, eng::Node* parent, eng::Vec2 origin);

    /// The glow behind a reborn player's avatar: mirrored, anchored at its lower-left corner,
    /// fading out and in for ever, hidden until the screen knows the player is reborn.
    static eng::Ptr<eng::Sprite> makeGlow();

    /// One star, its moves (each rising `rise` of the design height) and its end.
    static void spawnStar(eng::Node* parent, eng::Vec2 origin, float rise = kPanelRise);

private:
    int count_ = 0;
    float countdown_ = 0;
    int frames_ = 0;
    float rise_ = kPanelRise;
};
