/*
 * Builds a finger, two rings and a group of dots, and drives them all from one scheduled step.
 * Each step plays one half of the tap: press starts the ring and dot actions, hide stops them and
 * the finger is released. The half comes from a static toggle, so fingers alive at the same time
 * flip it for one another.
 */
#include "widgets/GuideFingerAni.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/TextureCache.h"
#include "ui/Pictures.h"

#include <cmath>
#include <numbers>

using namespace eng;

// Creating a finger does not reset this, so a new one may open on either half: after an odd number
// of steps in the process, it starts pressed.
bool GuideFingerAni::pressedNext_ = false;

namespace {
/// One frame showing a whole picture; null when the picture cannot be read.
Ptr<SpriteFrame> wholePicture(const char* path) {
    Texture* texture = TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    const Size size = texture->contentSize();
    return SpriteFrame::create(texture, Rect(0, 0, size.width, size.height));
}

/// A fade up to bright in the first half of the period and back in the second.
Ptr<Action> glimmer() {
    const float half = GuideFingerAni::kPeriod / 2;
    return Sequence::create({FadeTo::create(half, GuideFingerAni::kBright),
                             FadeTo::create(half, GuideFingerAni::kFaint)});
}

// Gives multiples of 1/modulo below 1: with 50, the values 0, 0.02 and so on up to 0.98.
float randomFraction(int modulo) {
    return float(pq::random().lrand48() % modulo) / float(modulo);
}
} // namespace

Ptr<GuideFingerAni> GuideFingerAni::node() {
    auto finger = Ptr<GuideFingerAni>::adopt(new GuideFingerAni());
    if (!finger->init()) return nullptr;
    return finger;
}

bool GuideFingerAni::init() {
    finger_ = WCharacter::node();
    std::vector<Ptr<SpriteFrame>> frames;
    // The order must match FingerFrame, because the frames are picked by index later.
    for (const char* path : {kFingerPressed, kFingerReleased})
        if (Ptr<SpriteFrame> frame = wholePicture(path)) frames.push_back(frame);
    finger_->AddAnimationToDict(0, WAnimationNode::create(Animation::create(frames, kPeriod)));
    finger_->setDisplayFrameWithAnimationName(0, kReleasedFrame);
    finger_->setAnchorPoint(Vec2(0, 0));

    const Size fingerSize = finger_->contentSizeInPixels();
    // The fingertip within the picture: for one of 100 by 100 pixels it is (10, 80). The rings and
    // dots are both centred on it.
    const Vec2 tip(fingerSize.width * 0.1f, fingerSize.height * 0.8f);
    dots_ = Node::create();
    for (int i = 0; i < kDotCount; ++i)
        if (Ptr<Sprite> dot = pq::plistPicture(kDot)) dots_->addChild(dot);
    dots_->setPositionInPixels(tip);
    circle1_ = pq::plistPicture(kCircle);
    circle2_ = pq::plistPicture(kCircle);
    addChild(dots_);
    for (Sprite* circle : {circle1_.get(), circle2_.get()})
        if (circle) {
            circle->setPositionInPixels(tip);
            circle->setOpacity(0);
            addChild(circle);
        }
    addChild(finger_);

    // Plays one half at once; without it nothing would happen until the schedule first fires.
    step(0);
    schedule(&GuideFingerAni::step, kPeriod);
    return true;
}

// press uses the rings and dots without null checks and relies on this test. One dot that failed
// to load is enough to keep the finger still.
bool GuideFingerAni::complete() const {
    return finger_ && circle1_ && circle2_ && dots_ && dots_->childCount() == kDotCount;
}

// The actions have to stop as well, since a fade still running would set the opacity again.
void GuideFingerAni::hide() {
    for (Node* piece : {static_cast<Node*>(circle1_.get()), static_cast<Node*>(circle2_.get())})
        if (piece) {
            piece->setOpacity(0);
            piece->stopAllActions();
        }
    if (!dots_) return;
    for (const Ptr<Node>& dot : dots_->children()) {
        dot->setOpacity(0);
        dot->stopAllActions();
    }
}

void GuideFingerAni::press() {
    const float r = circle1_->contentSizeInPixels().width / 2;
    for (Sprite* circle : {circle1_.get(), circle2_.get()}) {
        circle->stopAllActions();
        circle->setOpacity(kFaint);
    }
    circle1_->setScale(0.5f);
    circle2_->setScale(0.1f);
    circle1_->runAction(ScaleTo::create(kPeriod, 1.0f));
    circle2_->runAction(ScaleTo::create(kPeriod, 0.6f));
    circle1_->runAction(glimmer());
    circle2_->runAction(glimmer());

    // For a ring 100 pixels wide, r is 50 and reach about 70.7. A dot then starts 7 to 28 pixels
    // from the fingertip and ends 35 to 56 pixels away, so it always flies outwards.
    const float reach = r * std::numbers::sqrt2_v<float>;
    for (const Ptr<Node>& dot : dots_->children()) {
        const float angle =
            2 * std::numbers::pi_v<float> * float(pq::random().lrand48() % 360) / 360.0f;
        const float from = (0.1f + 0.3f * randomFraction(50)) * reach;
        const float to = (0.5f + 0.3f * randomFraction(50)) * reach;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        dot->stopAllActions();
        dot->setOpacity(kFaint);
        dot->setPositionInPixels(direction * from);
        dot->runAction(MoveTo::create(kPeriod, direction * to));
        dot->runAction(glimmer());
    }
    finger_->setDisplayFrameWithAnimationName(0, kPressedFrame);
}

void GuideFingerAni::step(float dt) {
    (void)dt;
    // Leaving before the toggle flips keeps an incomplete finger from disturbing the alternation
    // of the others.
    if (!complete()) return;
    if (pressedNext_) {
        press();
    } else {
        hide();
        finger_->setDisplayFrameWithAnimationName(0, kReleasedFrame);
    }
    pressedNext_ = !pressedNext_;
}
