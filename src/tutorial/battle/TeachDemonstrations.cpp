/*
 * Builds small looping demonstrations of walking, aiming, flying and attacking from sprites, hints
 * and a finger. Each factory creates all its pieces once and schedules update(), which counts a
 * timer down and then shows, hides or moves pieces by the time left; the arrow strips also remove
 * marks and lay them anew. Flying and attacking share their aiming pieces through buildAim(),
 * showAim() and showPath(). Pieces whose art or provider is absent stay null and are passed over,
 * so a demonstration runs with what it has.
 */
#include "tutorial/battle/TeachDemonstrations.h"

#include "battle/scenes/hud/teach_arraw.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Navigation.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"

namespace {

constexpr const char* kSet = "teach2";
constexpr float kDelay = 0.1f;
constexpr const char* kHold = "gameResources/ui/teach/teach_hold.png";
constexpr const char* kDrag = "gameResources/ui/teach/teach_drag.png";
constexpr const char* kFlyHint = "gameResources/ui/teach/teach_fly.png";
constexpr const char* kAttackHint = "gameResources/ui/teach/teach_attack.png";

// Turns design pixels into points: 10 becomes 5 at scale 2.
float pixels(float v) {
    return v / eng::Director::instance().contentScaleFactor();
}
eng::Vec2 pixels(eng::Vec2 p) {
    return p * (1.0f / eng::Director::instance().contentScaleFactor());
}

// The result may be null; put() and show() accept that, and other uses have to test for it.
eng::Ptr<zrQoxSprite> animation(const char* set, const char* name, float delay = kDelay) {
    eng::Ptr<zrQoxSprite> sprite = WAnimationManagerQox::GetSampleAnimation(set, name, delay);
    if (sprite) sprite->playRepeat();
    return sprite;
}

/// Adds `node` (when there is one) at a pixel point with the anchor at its lower left.
void put(eng::Node& parent, eng::Node* node, eng::Vec2 at, int z = 0) {
    if (!node) return;
    node->setAnchorPoint(eng::Vec2(0, 0));
    node->setPosition(pixels(at));
    parent.addChild(node, z);
}

/// A picture that jumps 10 high `jumps` times every `seconds`, for ever.
eng::Ptr<eng::Node> jumpingPicture(const char* path, float seconds, unsigned jumps) {
    eng::Ptr<eng::Node> picture = pq::plistSprite(path);
    if (picture)
        picture->runAction(eng::RepeatForever::create(
            eng::JumpBy::create(seconds, eng::Vec2(0, 0), pixels(10), jumps)));
    return picture;
}

// The finger is made by a function entered in the navigation table; as long as that entry is empty
// there is none. A negative x scale mirrors it at the same size.
eng::Ptr<eng::Node> finger(int action, eng::Vec2 direction, bool mirrored) {
    const auto& entry = pq::navigation().tutorialFinger;
    eng::Ptr<eng::Node> node = entry.filled() ? entry(action, direction) : nullptr;
    if (node) {
        node->setScaleX(mirrored ? -0.7f : 0.7f);
        node->setScaleY(0.7f);
    }
    return node;
}

void show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

// Arrow strips -----------------------------------------------------------------------------------

WNewTeachArraws::WNewTeachArraws(bool toRight) : toRight_(toRight) {
    // Removal starts at the mark laid first: tag 6 on the right strip, tag 0 on the left.
    cursor_ = toRight ? kMarks : 0;
}

eng::Ptr<WNewTeachArraws> WNewTeachArraws::arrawsWithLength(bool) {
    auto strip = eng::Ptr<WNewTeachArraws>::adopt(new WNewTeachArraws(false));
    strip->layMarks();
    strip->scheduleUpdate();
    return strip;
}

eng::Ptr<WNewTeachArrawsRight> WNewTeachArrawsRight::arrawsWithLength(bool) {
    auto strip = eng::Ptr<WNewTeachArrawsRight>::adopt(new WNewTeachArrawsRight());
    strip->layMarks();
    strip->scheduleUpdate();
    return strip;
}

// Serves both the first laying and each refill. A mark that still has the tag is removed first, so
// none is doubled, and the cursor goes back to where removal starts.
void WNewTeachArraws::layMarks() {
    for (int i = 0; i < kMarks; ++i) {
        // Left: tags 0..5 from x 0; right: tags 6..1 from x 240, mirrored.
        const int tag = toRight_ ? kMarks - i : i;
        removeChildByTag(tag);
        eng::Ptr<zrQoxSprite> mark = animation(kSet, "teach6");
        if (!mark) continue;
        mark->setScaleX(toRight_ ? -0.4f : 0.4f);
        mark->setScaleY(0.4f);
        // Marks stand 40 pixels apart: x 0 up to 200 on the left strip, 240 down to 40 on the
        // right.
        mark->setPosition(pixels(eng::Vec2(toRight_ ? 240.0f - 40.0f * i : 40.0f * i, 20)));
        addChild(mark, 0, tag);
    }
    cursor_ = toRight_ ? kMarks : 0;
}

int WNewTeachArraws::marksShown() const {
    int shown = 0;
    // The range covers both ways of numbering, 0 to 5 and 1 to 6.
    for (const auto& child : children())
        if (child->tag() >= 0 && child->tag() <= kMarks) ++shown;
    return shown;
}

// Each tick removes the next pair. Once the last pair is gone the full strip is laid again in the
// same call, so with all marks present the count goes 6, 4, 2, 6 and the strip is not left empty.
void WNewTeachArraws::update(float dt) {
    timer_ -= dt;
    if (timer_ > 0) return;
    // Adding, rather than setting, carries the overshoot over: if the timer stood at -0.02, the
    // next wait is 0.02 shorter, so uneven frames do not slow the pace.
    timer_ += kTick;
    if (toRight_) {
        removeChildByTag(cursor_);
        removeChildByTag(cursor_ - 1);
        cursor_ -= 2;
        if (cursor_ <= 0) layMarks();
    } else {
        removeChildByTag(cursor_);
        removeChildByTag(cursor_ + 1);
        cursor_ += 2;
        if (cursor_ >= kMarks) layMarks();
    }
}

// Walks ------------------------------------------------------------------------------------------

eng::Ptr<teach_move_left> teach_move_left::initTeachMoveLeft() {
    auto walk = eng::Ptr<teach_move_left>::adopt(new teach_move_left(false));
    walk->build();
    return walk;
}

eng::Ptr<teach_move_right> teach_move_right::initTeachMoveRight() {
    auto walk = eng::Ptr<teach_move_right>::adopt(new teach_move_right());
    walk->build();
    return walk;
}

// Both directions share this build; toRight_ picks the places and mirrors the finger and the hero.
// The strip comes from its factory already scheduled.
void teach_move_left::build() {
    const bool right = toRight_;
    put(*this, jumpingPicture(kHold, 2, 2).get(),
        right ? eng::Vec2(-10, 150) : eng::Vec2(400, 160));
    eng::Ptr<eng::Node> press = finger(0, eng::Vec2(1, -1), right);
    put(*this, press.get(), right ? eng::Vec2(20, 70) : eng::Vec2(420, 70));
    eng::Ptr<WNewTeachArraws> strip =
        right ? eng::Ptr<WNewTeachArraws>(WNewTeachArrawsRight::arrawsWithLength(false))
              : WNewTeachArraws::arrawsWithLength(false);
    strip->setPosition(pixels(right ? eng::Vec2(40, 20) : eng::Vec2(170, 20)));
    addChild(strip, 0);
    hero_ = animation(kSet, "teach9");
    if (hero_) {
        hero_->setScaleX(right ? -1.3f : 1.3f);
        hero_->setScaleY(1.3f);
        put(*this, hero_.get(), right ? eng::Vec2(200, 30) : eng::Vec2(50, 30));
    }
    scheduleUpdate();
}

void teach_move_left::update(float dt) {
    timer_ -= dt;
    if (timer_ > 0) return;
    timer_ += kStep;
    static constexpr float kLeft[] = {50, 140, 200, 300}, kRight[] = {300, 200, 140, 50};
    // phase_ runs 1, 2, 3, 4 and back to 1, and must stay in that range because it indexes these
    // tables. Phase 2 puts the hero at x 140 in the left walk and 200 in the right one.
    const float x = (toRight_ ? kRight : kLeft)[phase_ - 1];
    if (hero_) hero_->setPosition(pixels(eng::Vec2(x, 30)));
    phase_ = phase_ % 4 + 1;
}

// Aim, fly and attack ----------------------------------------------------------------------------

void TeachAimDemonstration::buildAim(const char* hint, float heroScale) {
    arrow_ = teach_arraw::arrawsWithLength();
    put(*this, arrow_.get(), eng::Vec2(-30, -70), 2);
    dragHint_ = jumpingPicture(kDrag, 1, 2);
    put(*this, dragHint_.get(), eng::Vec2(-70, 90), 1);
    // Stands exactly where the drag hint does, so the two have to be shown by turns.
    hint_ = jumpingPicture(hint, 1, 2);
    put(*this, hint_.get(), eng::Vec2(-70, 90), 1);
    finger_ = finger(1, eng::Vec2(-1, -1), true);
    put(*this, finger_.get(), eng::Vec2(-10, 10), 3);
    aimingHero_ = animation(kSet, "teach9");
    if (aimingHero_) {
        aimingHero_->setScale(heroScale);
        put(*this, aimingHero_.get(), eng::Vec2(0, 0), 1);
    }
    // The dotted path of the aim: x steps of 11, y rising by 18 and each rise 1.8 less.
    path_ = eng::Node::create();
    float y = 0, rise = 18;
    for (int k = 0; k < kPathPoints; ++k) {
        // The first dots stand at (0, 18), (11, 34.2) and (22, 48.6). The rise shrinks to 0 after
        // ten dots, so the curve would level off at a height of 99.
        y += rise;
        rise -= 1.8f;
        eng::Ptr<eng::LayerColor> dot =
            eng::LayerColor::create(eng::Color4B{0, 0, 0, 255}, pixels(3), pixels(3));
        dot->setPosition(pixels(eng::Vec2(11.0f * k, y)));
        path_->addChild(dot);
    }
    // One parent for all the dots lets showPath() switch them together.
    addChild(path_, 1);
}

// The path and the action hint are left out, because the attack hides the path while the arrow and
// the finger are still showing.
void TeachAimDemonstration::showAim(bool shown) {
    for (eng::Node* node :
         {arrow_.get(), dragHint_.get(), finger_.get(), static_cast<eng::Node*>(aimingHero_.get())})
        show(node, shown);
}

void TeachAimDemonstration::showPath(bool shown) {
    show(path_.get(), shown);
}

eng::Ptr<teach_fly> teach_fly::initWithTeachFly() {
    auto fly = eng::Ptr<teach_fly>::adopt(new teach_fly());
    fly->buildAim(kFlyHint, 1.0f);
    fly->flyingHero_ = animation(kSet, "teach11");
    put(*fly, fly->flyingHero_.get(), eng::Vec2(10, 34), 1);
    // Run once with no time passed, so that the pieces already fit one phase before the first
    // scheduled update.
    fly->update(0);
    fly->scheduleUpdate();
    return fly;
}

eng::Node* teach_fly::flyingHero() const {
    return flyingHero_.get();
}

// The timer counts down from kLoop: above 2 the aim is shown, from 2 to 0 the flight. Below 0 it
// starts again at the full kLoop, without carrying the overshoot over.
void teach_fly::update(float dt) {
    timer_ -= dt;
    if (timer_ < 0) timer_ = kLoop;
    const float t = timer_;
    if (t > 2) {
        showAim(true);
        showPath(true);
        show(hint_.get(), false);
        show(flyingHero_.get(), false);
        return;
    }
    showAim(false);
    showPath(false);
    show(hint_.get(), true);
    show(flyingHero_.get(), true);
    // Four places along the flight: x = 50 + 10 p, y = 70 + (5 - p) p.
    const float p = t > 1.4f ? -4 : t > 0.8f ? 0 : t > 0.2f ? 5 : 12;
    // The values -4, 0, 5 and 12 of p give (10, 34), (50, 70), (100, 70) and (170, -14). The first
    // is where the factory placed the hero.
    if (flyingHero_) flyingHero_->setPosition(pixels(eng::Vec2(50 + 10 * p, 70 + (5 - p) * p)));
}

eng::Ptr<teach_attack> teach_attack::initAttackTypeWithID(int kind) {
    auto attack = eng::Ptr<teach_attack>::adopt(new teach_attack());
    // Any kind other than Big is treated as Normal.
    attack->kind_ = kind == Big ? Big : Normal;
    attack->buildAim(kAttackHint, 1.3f);
    attack->firingHero_ = animation(kSet, "teach10", 0.4f);
    if (attack->firingHero_) {
        attack->firingHero_->setScale(1.3f);
        put(*attack, attack->firingHero_.get(), eng::Vec2(0, 0), 1);
    }
    attack->bigEffect_ = animation("shopEfficients", "vs2");
    if (attack->bigEffect_) {
        attack->bigEffect_->setScale(0.8f);
        put(*attack, attack->bigEffect_.get(), eng::Vec2(-20, 0), 0);
    }
    // The explosion of the own hero's weapon.
    const WHero* hero = WBattleGlobal::shared().ownHero;
    // Without an own hero, or without its blast animation, explosion_ stays null and the loop runs
    // without a blast.
    if (hero && hero->blastAnim) {
        attack->explosion_ = zrQoxSprite::node();
        // The animation is entered under the key 1 before setAnimation() selects it by that key.
        attack->explosion_->addAnimationToDict(1, hero->blastAnim.get());
        attack->explosion_->setAnimation(1);
        attack->explosion_->playRepeat();
        put(*attack, attack->explosion_.get(), eng::Vec2(50, -180), 5);
    }
    attack->shell_ = animation(kSet, "teach8");
    if (attack->shell_) {
        attack->shell_->setScale(0.6f);
        put(*attack, attack->shell_.get(), eng::Vec2(0, -20), 2);
    }
    attack->update(0);
    attack->scheduleUpdate();
    return attack;
}

eng::Node* teach_attack::bigEffect() const {
    return bigEffect_.get();
}

void teach_attack::normalAttack() {
    show(bigEffect_.get(), false);
}

void teach_attack::bigAttack() {
    show(bigEffect_.get(), true);
}

// Phase 0 gives (140, 80) and phase 1 gives (150, 86).
void teach_attack::placeShell(int phase, float degrees) {
    if (!shell_) return;
    const float a = float(phase);
    shell_->setPosition(pixels(eng::Vec2(140 + 10 * a, 80 + (7 - a) * a)));
    shell_->setRotation(degrees);
    shell_->setVisible(true);
}

// The timer counts down: above 2 the aim, from 2 to 1.8 the shot, from 1.8 to 1 the shell at three
// places, below 1 the explosion. It goes back to kLoop once under 0.4, so the explosion lasts
// about 0.6 seconds.
void teach_attack::update(float dt) {
    kind_ == Big ? bigAttack() : normalAttack();
    timer_ -= dt;
    if (timer_ < 0.4f) timer_ = kLoop;
    const float t = timer_;
    // Decided before the branches, so that their early returns cannot leave the explosion on
    // screen.
    show(explosion_.get(), t > 0.4f && t < 1);
    if (t > 2) {
        showAim(true);
        showPath(true);
        show(hint_.get(), false);
        show(firingHero_.get(), false);
        if (shell_) {
            // Undoes the flight: the shell goes back to its starting place, unturned and hidden,
            // ready for the next round.
            shell_->setPosition(pixels(eng::Vec2(0, -20)));
            shell_->setRotation(0);
            shell_->setVisible(false);
        }
        return;
    }
    if (t > 1.8f) {
        // Here only the hero and the path change; the arrow, the drag hint and the finger keep
        // showing from the aim until the shell flies.
        show(aimingHero_.get(), false);
        show(firingHero_.get(), true);
        showPath(false);
        return;
    }
    // The shell's flight: the aim's pieces go and the attack hint shows.
    showAim(false);
    showPath(false);
    show(firingHero_.get(), true);
    show(hint_.get(), true);
    if (t > 1.4f) {
        placeShell(0, 30);
    } else if (t > 1.2f) {
        placeShell(1, 60);
    } else if (t > 1.0f && shell_) {
        // This point lies on the arc of placeShell(), where phase 6 would give the same (200, 86).
        // The rotation is not set, so the shell keeps the 60 degrees of the step before.
        shell_->setPosition(pixels(eng::Vec2(200, 86)));
        shell_->setVisible(true);
    } else if (shell_) {
        shell_->setVisible(false);
    }
}
