// The storm yeti's effects: the effect sprite (lift, death glow, warning glow), the warning
// beam, the falling bolts, the fire rain along the ground and the blinking target marks. The
// script's chains wait on these, so their ends pace the fight.
#include "battle/bosses/WBoss5.h"

#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "spritekit/zrQoxSprite.h"

namespace {

constexpr const char* kEffectSet = "monsterEfficient";
constexpr float kEffectDelay = 0.1f;
constexpr const char* kMark = "gameResources/battle/hud/boss5_mark.png";
constexpr const char* kMark2 = "gameResources/battle/hud/boss5_mark1.png";
constexpr float kStretch = 10;
constexpr float kFireRise = 300, kFireRiseSeconds = 0.1f;
constexpr float kBoltTop = 1500, kBoltDx = 75, kBoltStretch = 1.5f, kBoltQuick = 0.5f;
constexpr float kMarkDx = 85, kMarkY = 600;
constexpr float kFixedMarkX = 1400, kFixedMarkY = 300;
constexpr float kLiftX = 500;
constexpr float kDeathGlowGrow = 1.3f, kDeathGlowSeconds = 1;

// Registers each listed animation on one new sprite under its id, hides the sprite and hangs it on
// the parent. Callers then only switch ids, so a sprite can play just the ids given here.
eng::Ptr<zrQoxSprite> makeEffect(eng::Node& parent,
                                 std::initializer_list<std::pair<int, const char*>> animations) {
    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    for (const auto& [id, name] : animations)
        WAnimationManagerQox::addAnimationToCharater(kEffectSet, name, sprite.get(), id,
                                                     zrQoxEquipMap(), kEffectDelay);
    sprite->setVisible(false);
    parent.addChild(sprite.get(), 1);
    return sprite;
}

void playShown(zrQoxSprite& sprite, int id, bool repeat) {
    sprite.setAnimation(id);
    sprite.setVisible(true);
    if (repeat)
        sprite.playRepeat();
    else
        sprite.playOnce();
}

// Accepts null, so holders whose sprite was not made need no check of their own.
void stopHidden(zrQoxSprite* sprite) {
    if (!sprite) return;
    sprite->stopPlay();
    sprite->setVisible(false);
}

} // namespace

// ---- Holders ----------------------------------------------------------------------------------

Boss5LightWarn::Boss5LightWarn(eng::Ptr<zrQoxSprite> sprite) : sprite_(std::move(sprite)) {}

void Boss5LightWarn::showEffect(int id, int, bool repeat) {
    if (sprite_) playShown(*sprite_, id, repeat);
}

void Boss5LightWarn::stopEffect() {
    stopHidden(sprite_.get());
}

void Boss5LightWarn::setPositionInPixels(int x, int y) {
    if (sprite_) sprite_->setPosition(float(x), float(y));
}

void Boss5LightWarn::rotate(float degrees) {
    if (sprite_) sprite_->setRotation(degrees);
}

// The scale goes back to 1 first because the sprite is reused: after an earlier stretch it would
// already be 10 wide and nothing would be seen to grow. Without a sprite `done` is never called,
// so no step may depend on it alone.
void Boss5LightWarn::moveto(int, int, float duration, std::function<void()> done) {
    if (!sprite_) return;
    sprite_->setScale(1);
    eng::Ptr<eng::FiniteTimeAction> stretch = eng::ScaleTo::create(duration, kStretch, 1);
    if (done)
        sprite_->runAction(
            eng::Sequence::create({stretch, eng::CallFunc::create(std::move(done))}).get());
    else
        sprite_->runAction(stretch.get());
}

// A missing sprite counts as finished, so a chain waiting for the end of the effect goes on
// instead of hanging.
bool Boss5LightWarn::isDone() const {
    return !sprite_ || sprite_->isCurrentAnimationDone();
}

void Boss5SceneFire::showEffect(int x, int y, int id) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        zrQoxSprite* fire = sprites[i].get();
        if (!fire) continue;
        playShown(*fire, id, true);
        // Neighbours overlap by one pixel so no gap shows between the flames. With a width of 101
        // and x = 0 they stand at 0, 100, 200 and so on up to 500.
        const float step = fire->contentSize().width - 1;
        fire->setPosition(float(x) + float(i) * step, float(y));
        // The rise is relative, so the position has to be set before it on every call; otherwise a
        // second rain would start 300 px too high.
        fire->runAction(eng::MoveBy::create(kFireRiseSeconds, eng::Vec2(0, kFireRise)).get());
    }
}

void Boss5SceneFire::stopEffect() {
    for (const eng::Ptr<zrQoxSprite>& fire : sprites)
        stopHidden(fire.get());
}

// ---- Building ---------------------------------------------------------------------------------

void WBoss5::initEffects() {
    // Lift, glow and death share this one sprite, so showing one of them replaces whichever was
    // playing.
    m_effectSprite = makeEffect(
        *this,
        {{FxLift, "boss5Efficient3"}, {FxGlow, "boss5Efficient5"}, {FxDeath, "boss5Efficient6"}});
    m_warnBeam = Boss5LightWarn(
        makeEffect(*this, {{FxBeamShort, "boss5Efficient1"}, {FxBeamLong, "boss5Efficient7"}}));
    for (Boss5LightWarn& bolt : m_boltSprites)
        bolt = Boss5LightWarn(makeEffect(*this, {{FxBeamLong, "boss5Efficient8"}}));
    for (eng::Ptr<zrQoxSprite>& fire : m_sceneFire.sprites)
        fire = makeEffect(*this, {{FxFire, "boss5Efficient4"}});
    // A mark whose picture is missing is not made; every use skips it.
    for (size_t i = 0; i < m_markSprites.size(); ++i) {
        m_markSprites[i] = zrQoxPlistSprite::spriteWithSpriteFrameName(kMark);
        m_markSprites2[i] = zrQoxPlistSprite::spriteWithSpriteFrameName(kMark2);
        for (eng::Sprite* mark : {m_markSprites[i].get(), m_markSprites2[i].get()}) {
            if (!mark) continue;
            mark->setVisible(false);
            // Depth 2 puts the marks above the effect sprites, which `makeEffect` adds at depth 1.
            addChild(mark, 2);
        }
    }
}

// Takes the boss's x as the middle of his content box. With pos.x = 1000 and a width of 400, map x
// 1100 gives 300, and his own x gives 200. The result is cut to whole pixels.
int WBoss5::toBossX(float mapX) const {
    return int(mapX - pos.x + 0.5f * contentSize().width);
}

// ---- Special effects and the warning beam -----------------------------------------------------

void WBoss5::ShowSpecialEffect(int id, bool repeat) {
    if (!m_effectSprite) return;
    // The death glow grows the shared sprite to 1.3. Without stopping the actions and resetting
    // the scale, that growth would carry over into the next effect.
    m_effectSprite->stopAllActions();
    m_effectSprite->setScale(1);
    playShown(*m_effectSprite, id, repeat);
    const eng::Size size = contentSize();
    if (id == FxLift) {
        m_effectSprite->setPosition(kLiftX, 0);
    } else if (id == FxDeath) {
        m_effectSprite->setPosition(0.5f * size.width, 0.5f * size.height);
        m_effectSprite->runAction(eng::ScaleTo::create(kDeathGlowSeconds, kDeathGlowGrow).get());
    } else {
        // Only lift and death are special effects. Any other id, the glow included, hides the
        // sprite and leaves before `m_specialShown` is set.
        stopHidden(m_effectSprite.get());
        return;
    }
    // Tells `stopWarnEffectWhenDone` that the sprite no longer shows the beam's glow and must not
    // be hidden along with the beam.
    m_specialShown = true;
}

void WBoss5::StopSpecialEffect() {
    stopHidden(m_effectSprite.get());
}

// Picks a row of the table by kind, plays the beam once and lights the glow on the shared effect
// sprite. The glow replaces a lift or death effect, which is why `m_specialShown` is cleared
// first.
void WBoss5::ShowWarnEffect(int kind, bool) {
    if (!m_warnBeam.sprite()) return;
    m_specialShown = false;
    struct Look {
        int kind, animation;
        float beamX, beamY, stretch, rotation, glowX, glowY;
    };
    // Positions are fractions of the content size, so a beamX of 0.4 on a width of 500 is 200 px.
    // The stretch column is a time in seconds: the beam grows to ten times its length in 0.05 or
    // 0.1 s.
    static constexpr Look kLooks[] = {
        {BeamAim, FxBeamShort, 0.4f, 0.85f, 0.05f, 45, 0.4f, 0.85f},
        {BeamAirborne, FxBeamShort, 0.4f, 0.8f, 0.05f, -45, 0.4f, 0.8f},
        {BeamStrike, FxBeamLong, 0.4f, 0.85f, 0.1f, 45, 0.45f, 0.8f},
        {BeamRain, FxBeamLong, 0.35f, 0.8f, 0.1f, -45, 0.4f, 0.8f},
    };
    const Look* look = nullptr;
    for (const Look& l : kLooks)
        if (l.kind == kind) look = &l;
    if (!look) {
        StopWarnEffect();
        return;
    }
    const eng::Size size = contentSize();
    m_warnBeam.showEffect(look->animation, 0, false);
    m_warnBeam.setPositionInPixels(int(look->beamX * size.width), int(look->beamY * size.height));
    // The two zeros are ignored by `moveto`; the beam stays where the line before placed it and
    // only stretches.
    m_warnBeam.moveto(0, 0, look->stretch);
    m_warnBeam.rotate(look->rotation);
    if (m_effectSprite) {
        m_effectSprite->stopAllActions();
        m_effectSprite->setScale(1);
        playShown(*m_effectSprite, FxGlow, true);
        m_effectSprite->setPosition(look->glowX * size.width, look->glowY * size.height);
    }
}

void WBoss5::StopWarnEffect() {
    m_warnBeam.stopEffect();
}

bool WBoss5::isWarnEffectDone() const {
    return m_warnBeam.isDone();
}

void WBoss5::stopWarnEffectWhenDone() {
    zrQoxSprite* beam = m_warnBeam.sprite();
    // A beam already hidden is skipped. This lets the method be called again and again while it
    // ends each beam, and its glow, just once.
    if (!beam || !beam->isVisible() || !isWarnEffectDone()) return;
    m_warnBeam.stopEffect();
    // The glow ends with its beam; a special effect shown meanwhile stays.
    if (!m_specialShown) StopSpecialEffect();
}

// ---- Bolts ------------------------------------------------------------------------------------

void WBoss5::ShowFireEffect(int kind, bool stopByTimer) {
    // Bolts fall only for the strike; every other beam kind leaves them alone.
    if (kind != BeamStrike) return;
    // Sprites and targets are paired by index and the shorter list ends the loop: two targets use
    // two bolts, and targets beyond the third get none.
    for (size_t i = 0; i < m_boltSprites.size() && i < m_boltTargets.size(); ++i) {
        Boss5LightWarn& bolt = m_boltSprites[i];
        // `stopByTimer` also decides the repeat. A repeating bolt is ended by the callback after
        // 1.5 s, while one played once is left for `stopFireEffectWhenDone` to hide.
        bolt.showEffect(FxBeamLong, 0, stopByTimer);
        bolt.setPositionInPixels(toBossX(float(m_boltTargets[i])) + int(kBoltDx), int(kBoltTop));
        // The callback stops all bolts, not just its own. That works because they start together
        // and stretch for the same time.
        if (stopByTimer)
            bolt.moveto(0, 0, kBoltStretch, [this] { StopFireEffect(); });
        else
            bolt.moveto(0, 0, kBoltQuick);
        // The stretch runs along the sprite's own x axis, so this quarter turn makes the bolt grow
        // vertically.
        bolt.rotate(-90);
    }
}

void WBoss5::StopFireEffect() {
    for (Boss5LightWarn& bolt : m_boltSprites)
        bolt.stopEffect();
}

// A single unfinished bolt keeps the whole strike unfinished; bolts without a sprite do not hold
// it up.
bool WBoss5::isFireEffectDone() const {
    for (const Boss5LightWarn& bolt : m_boltSprites)
        if (!bolt.isDone()) return false;
    return true;
}

void WBoss5::stopFireEffectWhenDone() {
    for (Boss5LightWarn& bolt : m_boltSprites)
        if (bolt.sprite() && bolt.sprite()->isVisible() && bolt.isDone()) bolt.stopEffect();
}

// ---- Target marks -----------------------------------------------------------------------------

void WBoss5::ShowWarnMarks(bool fixedPoint) {
    auto show = [&](size_t i, float x, float y) {
        if (m_markSprites[i]) {
            m_markSprites[i]->setPosition(x, y);
            m_markSprites[i]->setVisible(true);
        }
        if (m_markSprites2[i]) {
            m_markSprites2[i]->setPosition(x, y);
            m_markSprites2[i]->setVisible(false);
        }
        // Counted even when a picture is missing, because `updateWarn` uses the count as an index
        // limit and a gap must not cut off the marks after it.
        ++m_markCount;
    };
    if (fixedPoint) {
        show(0, kFixedMarkX - pos.x, kFixedMarkY - pos.y);
    } else {
        // Marks are children of the boss, so the map height 600 is turned into his space by taking
        // off pos.y; they stay at one map height wherever he stands.
        for (size_t i = 0; i < m_markSprites.size() && i < m_boltTargets.size(); ++i)
            show(i, float(toBossX(float(m_boltTargets[i])) + int(kMarkDx)), kMarkY - pos.y);
    }
    // The count is not reset on entry, so showing again without hiding adds up: 2 and 2 make 4,
    // cut to 3. Without the limit `updateWarn` would index past the arrays.
    m_markCount = std::min(m_markCount, kMaxBolts);
    m_warnTime = 0;
    m_warnTimer = true;
}

// Goes through all the marks, not just the counted ones, so none stays visible whatever the count
// was.
void WBoss5::HideWarnMarks() {
    for (size_t i = 0; i < m_markSprites.size(); ++i) {
        for (eng::Sprite* mark : {m_markSprites[i].get(), m_markSprites2[i].get()}) {
            if (!mark) continue;
            mark->setScale(1);
            mark->setVisible(false);
        }
    }
    m_markCount = 0;
    m_warnTime = 0;
    m_warnTimer = false;
}

void WBoss5::updateWarn(float dt) {
    m_warnTime += dt;
    // One cycle: first look, nothing, second look, nothing; 0.4 s each.
    const int phase = int(m_warnTime / kMarkBlink);
    // After 1.6 s the cycle restarts. This frame changes no mark; they are still hidden from phase
    // 3 and the first look returns on the next call. A time of 0.9 s gives phase 2, the second
    // look.
    if (phase >= 4) {
        m_warnTime = 0;
        return;
    }
    for (int i = 0; i < m_markCount; ++i) {
        if (m_markSprites[size_t(i)]) m_markSprites[size_t(i)]->setVisible(phase == 0);
        if (m_markSprites2[size_t(i)]) m_markSprites2[size_t(i)]->setVisible(phase == 2);
    }
}

void WBoss5::updateSceneEffect(float dt) {
    // The end comes on the call after the limit is reached: at 1.99 s a step of 0.02 only brings
    // the time to 2.01, and the next call puts the fire out and clears the timer for the next
    // rain.
    if (m_sceneTime < kRainSeconds) {
        m_sceneTime += dt;
        return;
    }
    m_sceneFire.stopEffect();
    m_rainTimer = false;
    m_sceneTime = 0;
}
