/*
 * Spawns short-lived star sprites in bursts and builds the looping glow. The owner calls step once
 * a frame; it keeps the burst timing and hands each due star to spawnStar, which gives it its
 * whole life as one action sequence ending in its own removal. Nothing here keeps a reference to a
 * star, so a count of 0 stops new ones while those in flight finish.
 */
#include "widgets/RebirthSparkles.h"

#include "base/Random.h"
#include "core/WUtil.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "ui/Pictures.h"

using namespace eng;

namespace {
/// The design size the moves are measured in.
constexpr float kW = 960, kH = 640;
constexpr const char* kGlow = "gameResources/ui/Rebirth/role_shan.png";
} // namespace

Ptr<Sprite> RebirthSparkles::makeGlow() {
    Ptr<Sprite> glow = pq::plistPicture(WUtil::GetAllFilePath(kGlow));
    if (!glow) return nullptr;
    glow->setAnchorPoint(Vec2(0, 0));
    glow->setFlipX(true);
    glow->setVisible(false);
    glow->runAction(
        RepeatForever::create(Sequence::create({FadeOut::create(0.4f), FadeIn::create(0.4f)})));
    return glow;
}

void RebirthSparkles::step(float dt, Node* parent, Vec2 origin) {
    if (count_ <= 0) return;
    if (countdown_ <= 0) {
        spawnStar(parent, origin, rise_);
        // frames_ is read before it is raised, so it runs from 0 to 20 and the 21st star sets the
        // pause; the pause branch puts it back to 0 for the next burst.
        if (frames_ > kBurstFrames) countdown_ = kPause;
        ++frames_;
    } else {
        countdown_ -= dt;
        frames_ = 0;
    }
}

void RebirthSparkles::spawnStar(Node* parent, Vec2 origin, float rise) {
    if (!parent) return;
    Ptr<Node> star = pq::plistSprite(kStar);
    if (!star) return;
    auto& random = pq::random();
    star->setOpacity(0);
    star->setPosition(Vec2(origin.x + static_cast<float>(random.lrand48() % 150),
                           origin.y + static_cast<float>(random.lrand48() % 55)));
    star->setScale(0.5f + static_cast<float>(random.lrand48() % 10) / 10);
    // Left, right or straight: the control points lean one way and the last move ends there.
    // The shape takes only as many draws as it needs.
    float lean = 0;
    // Each comparison draws anew: left has 7 chances in 16, right 63 in 256 and straight the
    // remaining 81 in 256. One shared draw would never leave lean at 0.
    if (random.lrand48() % 4 == 0 || random.lrand48() % 4 == 2)
        lean = -1;
    else if (random.lrand48() % 4 == 1 || random.lrand48() % 4 == 3)
        lean = 1;
    const Vec2 up(0, rise * kH);
    auto move = [&](float side, Vec2 end) {
        BezierPoints points;
        points.control1 = points.control2 = Vec2(side * 0.03f * kW, lean == 0 ? 0 : 0.06f * kH);
        points.end = end;
        return BezierBy::create(0.4f, points);
    };
    Ptr<FiniteTimeAction> first = Spawn::create({move(lean, up), FadeIn::create(0.4f)});
    Ptr<FiniteTimeAction> second = move(-lean, up);
    Ptr<FiniteTimeAction> third =
        Spawn::create({move(lean, Vec2(lean * 0.06f * kW, up.y)), FadeOut::create(0.4f)});
    star->runAction(Sequence::create({first, second, third, RemoveSelf::create()}));
    parent->addChild(star, 3);
}
