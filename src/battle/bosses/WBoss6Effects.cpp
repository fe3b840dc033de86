// The sea king's effects: the melee wave, the tide shield and its bubbles, the guide marks,
// the anger rising and its strike, the shield's flash when hit, the drifting particles and the
// fish school. The anger and the fish school pace the fight: their ends move the script on.
#include "battle/bosses/WBoss6.h"

#include "base/Random.h"
#include "battle/sim/fighters/WBossHero.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <algorithm>

namespace {

constexpr const char* kSet = "boss6";
constexpr float kDelay = 0.1f;
// Sideways offsets from the boss's anchor in his own space, where his sprites' children are
// placed; they are not map distances.
constexpr float kEffectDx = 130, kFishDx = 250;
constexpr float kAngerX = 0.7f, kAngerY = 0.55f, kAngerScale = 0.5f;
constexpr float kStrikeCentreScale = 0.5f, kStrikeScale = 0.25f, kStrikeSeconds = 0.4f;
constexpr float kMarkerScale = 0.5f, kBob = 20, kBobSeconds = 1;
constexpr float kShieldFade = 1.5f, kShieldTurn = 2;
// The swim is in seconds, the reach in body widths and the height in body heights, so the school's
// path grows with the boss's content size.
constexpr float kFishSwim = 4, kFishReach = 8, kFishHeight = 2.5f;
constexpr float kBubbleSeconds = 0.4f, kMeleeSeconds = 0.6f;
constexpr float kBubbleRiseK = 0.18f, kMeleeRiseK = 0.27f;
constexpr float kPathScale = 0.3f;
constexpr uint8_t kOpaque = 255;

// The effect starts hidden and is a child of the boss, so its positions are in his space. `id` has
// to be the one passed to `playShown` later, since the animation is registered on this sprite
// under that number alone. The default z of 1 puts it below the drifting particles (2) and the
// fish (3).
eng::Ptr<zrQoxSprite> makeEffect(eng::Node& parent, int id, const char* name, int z = 1) {
    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(kSet, name, sprite.get(), id, zrQoxEquipMap(),
                                                 kDelay);
    sprite->setAnimation(id);
    sprite->setVisible(false);
    parent.addChild(sprite.get(), z);
    return sprite;
}

// Touches neither opacity, scale nor running actions. A caller whose sprite was faded, scaled or
// moved by an earlier run must reset those itself.
void playShown(zrQoxSprite* sprite, int id, bool repeat) {
    if (!sprite) return;
    sprite->setAnimation(id);
    sprite->setVisible(true);
    if (repeat)
        sprite->playRepeat();
    else
        sprite->playOnce();
}

// Stopping the actions also drops a callback still waiting at the end of a sequence, so whatever
// that callback would have started or changed does not happen.
void stopHidden(zrQoxSprite* sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->stopPlay();
    sprite->setVisible(false);
}

// Draws from the local generator, not from the server's number list, so clients may differ. Use it
// for looks only: here it sets offsets, sizes and paths. The unsigned cast keeps the result in 0
// to n - 1, and an `n` of zero or less gives 0 instead of a division by zero.
int randomBelow(int n) {
    return n <= 0 ? 0 : int(uint32_t(pq::random().lrand48()) % uint32_t(n));
}

} // namespace

// Meant to run once: the fish are appended to the pool, so a second call would add another
// `m_fishCount` + 1 of them.
void WBoss6::initEffects() {
    const eng::Vec2 anchor = anchorPointInPoints();
    m_effectSprite = makeEffect(*this, FxMelee, "boss6Efficient6");
    m_effectSprite->setPosition(anchor.x + kEffectDx, anchor.y);
    m_shieldSprite = makeEffect(*this, FxShield, "boss6Efficient5");
    for (eng::Ptr<zrQoxSprite>& bubble : m_bubbleSprites)
        bubble = makeEffect(*this, FxBubble, "boss6Efficient11");
    m_guideMarker = makeEffect(*this, FxGuideMarker, "boss6Efficient12");
    m_guideRing = makeEffect(*this, FxGuideRing, "boss6Efficient13");
    m_angerSprite = makeEffect(*this, FxAnger, "boss6Efficient3");
    // These share `FxStrike` with the centre sprite below but carry another animation. The number
    // is looked up per sprite, so the same id can show different pictures.
    for (eng::Ptr<zrQoxSprite>& strike : m_strikeSprites)
        strike = makeEffect(*this, FxStrike, "boss6Efficient5");
    m_strikeCentre = makeEffect(*this, FxStrike, "boss6Efficient10");
    m_shieldHitSprite = makeEffect(*this, FxShieldHit, "boss6Efficient9");
    m_shieldHitSprite->setPosition(anchor.x + kEffectDx, anchor.y);
    // The pool and one spare.
    for (int i = 0; i <= m_fishCount; ++i) {
        eng::Ptr<zrQoxSprite> fish = makeEffect(*this, FxFish, "boss6Efficient7", 3);
        fish->setPosition(anchor.x + kFishDx, anchor.y);
        m_fishPool.push_back(fish);
    }
}

b2Vec2 WBoss6::bubblePlace(int place) {
    static constexpr eng::Vec2 kPlaces[kBubblePlaces] = {{-120, -80}, {-350, -100}, {-500, -100},
                                                         {-680, -65}, {-450, 170},  {-590, -65},
                                                         {-350, 170}};
    // The unsigned remainder keeps any number inside the table, negative ones too: place 9 gives
    // index 2, which is (-500, -100).
    const eng::Vec2 p = kPlaces[size_t(uint32_t(place) % uint32_t(kBubblePlaces))];
    return b2Vec2(p.x, p.y);
}

b2Vec2 WBoss6::toBossSpace(b2Vec2 mapPoint) const {
    // Undoes the boss's origin and his 1.5 scale, so the result can be given to a child sprite.
    // With the origin at 1275, map x 975 becomes (975 - 1275) / 1.5 = -200. The x origin is
    // `m_originX` rather than `pos.x`, while y follows the current `pos.y`.
    return b2Vec2((mapPoint.x - float(m_originX)) / kBossScale, (mapPoint.y - pos.y) / kBossScale);
}

// ---- Per code ---------------------------------------------------------------------------------

void WBoss6::showMeleeEffect() {
    m_meleeTime = 0;
    playShown(m_effectSprite.get(), FxMelee, false);
}

void WBoss6::showAnger() {
    zrQoxSprite* anger = m_angerSprite.get();
    if (!anger) return;
    const eng::Size size = contentSize();
    // Drops a rise still under way; otherwise its callback could report the anger as risen in the
    // middle of the new one, and both moves would add up.
    anger->stopAllActions();
    anger->setPosition(kAngerX * size.width, kAngerY * size.height);
    anger->setScale(kAngerScale);
    playShown(anger, FxAnger, true);
    // The counted pointer keeps the boss alive until the callback has run or the action is
    // dropped.
    eng::Ptr<WBoss6> self(this);
    anger->runAction(
        eng::Sequence::create({eng::MoveBy::create(kAngerRise, eng::Vec2(0, size.height)),
                               eng::CallFunc::create([self] { self->poseidonAngerCallfuncN1(); })})
            .get());
}

void WBoss6::poseidonAngerCallfuncN1() {
    // The anger has risen: the shell may fall.
    m_angerState = AngerRisen;
    if (m_angerSprite) m_angerSprite->setVisible(false);
}

// `m_guidePoint` must still hold the mark when this is called. An empty list shows only the centre
// burst and leaves the anger state as it is; heroes beyond the three strike sprites get no burst
// of their own.
void WBoss6::showAngerStrike(const std::vector<WBossHero*>& struck) {
    const b2Vec2 mark = toBossSpace(m_guidePoint);
    if (m_strikeCentre) {
        m_strikeCentre->setPosition(mark.x, mark.y);
        m_strikeCentre->setScale(kStrikeCentreScale);
        playShown(m_strikeCentre.get(), FxStrike, false);
    }
    eng::Ptr<WBoss6> self(this);
    for (size_t i = 0; i < struck.size() && i < m_strikeSprites.size(); ++i) {
        zrQoxSprite* strike = m_strikeSprites[i].get();
        if (!strike) continue;
        const b2Vec2 at = toBossSpace(struck[i]->pos);
        strike->stopAllActions();
        // The last strike left the sprite faded out and at twice its scale, so opacity and scale
        // are set again before each run. The scale goes from 0.25 to 0.5 in 0.4 s.
        strike->setOpacity(kOpaque);
        strike->setPosition(at.x, at.y);
        strike->setScale(kStrikeScale);
        playShown(strike, FxStrike, true);
        strike->runAction(eng::Sequence::create(
                              {eng::Spawn::create({eng::FadeOut::create(kStrikeSeconds),
                                                   eng::ScaleBy::create(kStrikeSeconds, 2),
                                                   eng::RotateBy::create(kStrikeSeconds, 0)}),
                               eng::CallFunc::create([self] { self->poseidonAngerCallfuncN2(); })})
                              .get());
    }
}

// Runs once for each struck hero's sprite. The bursts start together and last equally long, so the
// repeats only set the same state again.
void WBoss6::poseidonAngerCallfuncN2() {
    m_angerState = AngerStrike;
    for (const eng::Ptr<zrQoxSprite>& strike : m_strikeSprites)
        if (strike) strike->stopPlay();
}

void WBoss6::showGuideMarks() {
    const b2Vec2 mark = toBossSpace(m_guidePoint);
    // Cuts the mark to whole units, towards zero. A mark at (-200.4, 50.7) gives x = -191 and y =
    // 61, which puts the marker at (-198.5, 161) and the ring at (-200, 31).
    const float x = float(int(mark.x + 9)), y = float(int(mark.y + 11));
    if (zrQoxSprite* marker = m_guideMarker.get()) {
        marker->stopAllActions();
        marker->setPosition(x - 7.5f, y + 100);
        marker->setScale(kMarkerScale);
        playShown(marker, FxGuideMarker, true);
        // Has to follow `playShown`, because the bob ends at once on a hidden marker. The
        // `stopAllActions` above keeps a bob from an earlier showing from running beside this one.
        poseidonGuideCallfuncN1();
    }
    if (zrQoxSprite* ring = m_guideRing.get()) {
        ring->setPosition(x - 9, y - 30);
        playShown(ring, FxGuideRing, true);
    }
}

void WBoss6::poseidonGuideCallfuncN1() {
    // The marker bobs while it is shown; hidden, it stops after its current move.
    zrQoxSprite* marker = m_guideMarker.get();
    if (!marker || !marker->isVisible()) return;
    // A plain pointer, unlike the other callbacks: the bob renews itself, so a counted one would
    // hold the boss for as long as the marker is shown.
    WBoss6* self = this;
    marker->runAction(
        eng::Sequence::create({eng::MoveBy::create(kBobSeconds, eng::Vec2(0, kBob)),
                               eng::MoveBy::create(kBobSeconds, eng::Vec2(0, -kBob)),
                               eng::CallFunc::create([self] { self->poseidonGuideCallfuncN1(); })})
            .get());
}

void WBoss6::hideGuideMarks() {
    // The marker's actions are left running; the bob finds it hidden at its next callback and does
    // not renew itself.
    if (m_guideMarker) {
        m_guideMarker->stopPlay();
        m_guideMarker->setVisible(false);
    }
    stopHidden(m_guideRing.get());
}

// `m_bubblePlace` must already hold this shield's places, as the bubbles are positioned here and
// do not follow later changes.
void WBoss6::showShield() {
    if (zrQoxSprite* shield = m_shieldSprite.get()) {
        shield->stopAllActions();
        // Clears the angle at which the previous shield's turning was stopped.
        shield->setRotation(0);
        shield->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        playShown(shield, FxShield, true);
        shield->setPosition(kEffectDx, 0.3f * shield->contentSize().height);
        shield->setOpacity(0);
        eng::Ptr<WBoss6> self(this);
        shield->runAction(
            eng::Sequence::create({eng::FadeIn::create(kShieldFade),
                                   eng::CallFunc::create([self] { self->shieldAniCallfuncN1(); })})
                .get());
    }
    for (int b = 0; b < kBubbles; ++b) {
        zrQoxSprite* bubble = m_bubbleSprites[size_t(b)].get();
        if (!bubble) continue;
        const b2Vec2 place = bubblePlace(m_bubblePlace[size_t(b)]);
        bubble->setPosition(place.x, place.y);
        playShown(bubble, FxBubble, true);
    }
}

void WBoss6::shieldAniCallfuncN1() {
    if (!m_shieldSprite) return;
    // An endless action has no finish, so it is started from the callback instead of being a step
    // in the fade's sequence. It ends when `hideShield` or the next `showShield` stops the
    // shield's actions.
    m_shieldSprite->runAction(
        eng::RepeatForever::create(eng::RotateBy::create(kShieldTurn, 360).get()).get());
}

void WBoss6::hideShield() {
    stopHidden(m_shieldSprite.get());
    for (const eng::Ptr<zrQoxSprite>& bubble : m_bubbleSprites)
        stopHidden(bubble.get());
}

void WBoss6::showShieldHit() {
    if (!m_shieldHitSprite) return;
    m_shieldHitSprite->setPosition(kEffectDx, 10);
    playShown(m_shieldHitSprite.get(), FxShieldHit, false);
}

// ---- Particles --------------------------------------------------------------------------------

void WBoss6::particle(b2Vec2 at, float duration, float k, void (WBoss6::*done)(eng::Node*)) {
    eng::Ptr<zrQoxSprite> dot = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(kSet, "boss6Efficient8", dot.get(), FxBubble,
                                                 zrQoxEquipMap(), kDelay);
    dot->setAnimation(FxBubble);
    dot->playRepeat();
    dot->setPosition(at.x, at.y);
    dot->setOpacity(0);
    dot->setScale(randomBelow(2) == 0 ? 0.4f : 0.5f);
    const eng::Size win = eng::Director::instance().winSizeInPixels();
    const float scale = eng::Director::instance().contentScaleFactor();
    // The path is measured against the window in points, not pixels. A window 1280 pixels wide at
    // content scale 2 is 640 points, so `w` is 192 and an `e` of 0.12 means about 23 points
    // sideways.
    const float w = win.width / scale * kPathScale, h = win.height / scale * kPathScale;
    float a = 0, b = 0, c = 0, d = 0, e = 0.12f;
    // Every `randomBelow` here is a new draw, so both tests can fail. Then `a` to `d` stay 0 and
    // the path bends to neither side, keeping only the default `e` and the height `k`.
    if (randomBelow(4) == 0 || randomBelow(4) == 2) {
        a = 0.06f, b = 0.04f, c = -0.09f, d = 0.06f, e = 0.12f;
    } else if (randomBelow(4) == 1 || randomBelow(4) == 3) {
        a = -0.06f, b = 0.04f, c = 0.09f, d = 0.06f, e = -0.12f;
    }
    // `sign` mirrors the sideways part and leaves the heights alone. `c` is stored with the
    // opposite sign to `a` and `e`, so after the minus all three points lie on the same side:
    // 0.06, 0.09 and 0.12 of `w` in the first case.
    auto move = [&](float sign) {
        return eng::BezierBy::create(duration, eng::BezierPoints{{sign * a * w, b * h},
                                                                 {-sign * c * w, d * h},
                                                                 {sign * e * w, k * h}});
    };
    auto leg = [&](float sign, bool fadeIn, bool grow) -> eng::Ptr<eng::FiniteTimeAction> {
        eng::Ptr<eng::FiniteTimeAction> fade =
            fadeIn ? eng::Ptr<eng::FiniteTimeAction>(eng::FadeIn::create(duration))
                   : eng::Ptr<eng::FiniteTimeAction>(eng::FadeOut::create(duration));
        return eng::Spawn::create(
            {move(sign), fade, eng::ScaleBy::create(duration, grow ? 2.0f : 0.5f)});
    };
    eng::Ptr<WBoss6> self(this);
    // Four legs of `duration` each, so a bubble's dot lives 1.6 s and a melee dot 2.4 s. The
    // mirrored legs cancel sideways, and the scale doubles and halves back. The last leg fades
    // out, so the dot is already invisible when `done` removes it.
    dot->runAction(
        eng::Sequence::create(
            {leg(1, true, true), leg(-1, false, false), leg(1, true, true), leg(-1, false, false),
             eng::CallFunc::create([self, done](eng::Node* node) { ((*self).*done)(node); })})
            .get());
    addChild(dot.get(), 2);
}

void WBoss6::bgAniCallfuncN1(eng::Node* particle) {
    // The parent check makes a call for a dot that has already left the boss do nothing.
    if (particle && particle->parent() == this) removeChild(particle);
}

void WBoss6::domineeringAniCallfuncN1(eng::Node* particle) {
    bgAniCallfuncN1(particle);
}

void WBoss6::bgAni(int bubble) {
    const zrQoxSprite* at = m_bubbleSprites[size_t(std::clamp(bubble, 0, kBubbles - 1))].get();
    if (!at) return;
    const eng::Vec2 p = at->position();
    // Scatters the dot from 15 left to 14 right of the bubble and 10 to 25 above it.
    particle(b2Vec2(p.x + float(randomBelow(30) - 15), p.y + 10 + float(randomBelow(16))),
             kBubbleSeconds, kBubbleRiseK, &WBoss6::bgAniCallfuncN1);
}

void WBoss6::domineeringAni(int) {
    if (!m_effectSprite) return;
    const eng::Vec2 p = m_effectSprite->position();
    particle(b2Vec2(p.x + float(randomBelow(200) - 100), p.y + 10 + float(randomBelow(16))),
             kMeleeSeconds, kMeleeRiseK, &WBoss6::domineeringAniCallfuncN1);
}

// ---- The fish school --------------------------------------------------------------------------

void WBoss6::violentAni(int index) {
    const int pool = m_fishCount;
    if (pool <= 0) return;
    int slot = -1;
    // Takes the first free slot from `index` on, wrapping round: with 20 fish, index 18 and slots
    // 18 and 19 swimming, it tries 0 next. When all are swimming no fish is added. Slots stop at
    // `m_fishCount` - 1, so the spare sprite is not chosen.
    for (int k = 0; k < pool; ++k) {
        const int candidate = int(uint32_t(index + k) % uint32_t(pool));
        if (std::find(m_activeFish.begin(), m_activeFish.end(), candidate) == m_activeFish.end()) {
            slot = candidate;
            break;
        }
    }
    if (slot < 0 || size_t(slot) >= m_fishPool.size()) return;
    m_activeFish.push_back(slot);
    zrQoxSprite* fish = m_fishPool[size_t(slot)].get();
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Size size = contentSize();
    const int h = int(size.height);
    fish->stopAllActions();
    fish->setFlipX(true);
    // Heights run from 2.5 body heights below the anchor to about half a body height above it, in
    // steps of 3. For a height of 100 that is -250 to +47.
    fish->setPosition(anchor.x - 5 + float(randomBelow(10)),
                      anchor.y - kFishHeight * float(h) + 3.0f * float(randomBelow(h)));
    fish->setScale(0.75f + float(randomBelow(7)) / 10.0f);
    playShown(fish, FxFish, true);
    eng::Ptr<WBoss6> self(this);
    fish->runAction(
        eng::Sequence::create(
            {eng::MoveBy::create(kFishSwim, eng::Vec2(-kFishReach * size.width, 0)),
             eng::CallFunc::create([self, slot] { self->clusterOfFishViolentCallfuncN1(slot); })})
            .get());
}

void WBoss6::clusterOfFishViolentCallfuncN1(int slot) {
    if (slot >= 0 && size_t(slot) < m_fishPool.size()) stopHidden(m_fishPool[size_t(slot)].get());
    // Only the last entry is removed; an earlier one becomes -1, which matches no slot, so that
    // fish can be used again. From {0, 1, 2}, the end of fish 0 leaves {-1, 1, 2}. The list's size
    // is therefore not the number of fish still swimming.
    if (!m_activeFish.empty() && m_activeFish.back() == slot) {
        m_activeFish.pop_back();
        return;
    }
    for (int& active : m_activeFish)
        if (active == slot) active = -1;
}
