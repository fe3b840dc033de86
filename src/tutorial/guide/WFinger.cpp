/*
 * Runs the finger as a small cycle of phases. Entering the stage plays the coming-down animation
 * in kReady; once it is done, update switches to kActing and starts what the mode asks for. A
 * press ends through a timed callback in kLifting, a drag returns straight to kReady, and a hold
 * stays in kActing.
 */
#include "tutorial/guide/WFinger.h"

#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"
#include "ui/UiState.h"

#include <cmath>

using namespace eng;

namespace {
struct FingerAnimation {
    int id;
    const char* name;
    float delay;
};
constexpr FingerAnimation kAnimations[] = {
    {WFinger::kComingDown, "finger_uptodown", 0.1f},
    {WFinger::kDown, "finger_down", 0.2f},
    {WFinger::kGoingUp, "finger_downtoup", 0.1f},
};
/// The ring under a holding finger, in pixels from the finger's origin.
constexpr const char* kRing = "aperture";
// Converted by setPositionInPixels, unlike the drag length, which is divided by the content scale
// by hand.
constexpr Vec2 kRingOffset{15, 5};
constexpr float kRingDelay = 0.1f;
} // namespace

Ptr<WFinger> WFinger::node() {
    auto finger = Ptr<WFinger>::adopt(new WFinger());
    if (!finger->init()) return nullptr;
    return finger;
}

Ptr<WFinger> WFinger::fingerWithActionId(int action, const Vec2* direction) {
    Ptr<WFinger> finger = node();
    if (!finger) return nullptr;
    finger->mode_ = action == kDrag ? kDrag : action == kHold ? kHold : kPress;
    if (finger->mode_ == kDrag && direction) {
        const float length = std::sqrt(direction->x * direction->x + direction->y * direction->y);
        // A zero vector is left out, avoiding a division by zero, and the finger then stays in
        // place during its drag. (3, 4) becomes (0.6, 0.8).
        if (length > 0) finger->direction_ = Vec2(direction->x / length, direction->y / length);
    }
    return finger;
}

bool WFinger::init() {
    // A missing animation is skipped: the finger then cycles without showing it.
    for (const FingerAnimation& a : kAnimations)
        WAnimationManagerQox::addAnimationToCharater(kAnimationSet, a.name, this, a.id, {},
                                                     a.delay);
    scheduleUpdate();
    return true;
}

// Has to play once and not repeat, since update waits for the animation to end.
void WFinger::showAgain() {
    setAnimation(kComingDown);
    playOnce();
}

void WFinger::onEnter() {
    zrQoxSprite::onEnter();
    phase_ = kReady;
    showAgain();
}

void WFinger::onExit() {
    // Stops the pending callbacks, which hold a bare pointer to this finger.
    stopAllActions();
    zrQoxSprite::onExit();
}

void WFinger::lift() {
    phase_ = kLifting;
    setAnimation(kGoingUp);
    playOnce();
}

void WFinger::endDrag() {
    setPosition(start_);
    phase_ = kReady;
    showAgain();
}

void WFinger::update(float dt) {
    (void)dt;
    if (phase_ == kReady) {
        if (!isCurrentAnimationDone()) return;
        setAnimation(kDown);
        playRepeat();
        phase_ = kActing;
        switch (mode_) {
        case kPress:
            runAction(Sequence::create(
                {DelayTime::create(kPressHold), CallFunc::create([this] { lift(); })}));
            break;
        case kDrag: {
            // Read anew in each cycle, so a finger moved while coming down drags from its new
            // place and returns there.
            start_ = position();
            // At a content scale of 2 the 100 pixels become 50 units.
            const float reach = kDragLength / pq::ui::contentScale();
            runAction(Sequence::create({MoveTo::create(kDragTime, start_ + direction_ * reach),
                                        CallFunc::create([this] { endDrag(); })}));
            break;
        }
        // No action is started, so nothing leaves kActing until the finger enters the stage again.
        // The ring is drawn beneath the finger through its z order of -1.
        case kHold:
            if (Ptr<zrQoxSprite> ring =
                    WAnimationManagerQox::GetSampleAnimation(kAnimationSet, kRing, kRingDelay)) {
                ring->setPositionInPixels(kRingOffset);
                ring->playRepeat();
                addChild(ring, -1);
            }
            break;
        }
        return;
    }
    if (phase_ == kLifting && isCurrentAnimationDone()) {
        phase_ = kReady;
        showAgain();
    }
}
