/*
 * Plays lists of frames on sprites and keeps named lists for reuse. Animate picks a frame from the
 * list by normalised time, remembers the sprite's frame at start and puts it back in stop, so a
 * start must come before both. The cache holds a reference to each animation it hands out.
 */
#include "engine/Animation.h"

#include "engine/MissingResource.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace eng {

Ptr<Animation> Animation::create(std::vector<Ptr<SpriteFrame>> frames, float delay) {
    auto a = Ptr<Animation>::adopt(new Animation());
    std::erase_if(frames, [](const Ptr<SpriteFrame>& f) { return !f; });
    a->frames_ = std::move(frames);
    a->delay_ = delay;
    return a;
}

Animate::Animate(Animation* animation, bool restore)
    : IntervalAction(animation ? animation->duration() : 0), animation_(animation),
      restore_(restore) {}

Ptr<Animate> Animate::create(Animation* animation, bool restoreOriginalFrame) {
    if (!animation) return nullptr;
    return Ptr<Animate>::adopt(new Animate(animation, restoreOriginalFrame));
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    // Stays null for a node that is not a sprite or when restoring is off, and stop then leaves
    // the picture alone.
    original_ = sprite && restore_ ? sprite->displayFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) return;
    int n = int(frames.size());
    // Each frame gets an equal share of t: of 4 frames, t = 0.5 shows index 2. At t = 1 the
    // product is 4, one past the end, so the minimum holds the last frame.
    int index = std::min(n - 1, int(t * float(n)));
    if (index != shown_) {
        shown_ = index;
        sprite->setDisplayFrame(frames[size_t(index)].get());
    }
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_)
        sprite->setDisplayFrame(original_.get());
    IntervalAction::stop();
}

Ptr<FiniteTimeAction> Animate::reverse() const {
    std::vector<Ptr<SpriteFrame>> frames(animation_->frames().rbegin(),
                                         animation_->frames().rend());
    return create(Animation::create(std::move(frames), animation_->delay()), restore_);
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::add(Animation* animation, std::string_view name) {
    // A name already in use gets the new animation in place of the old.
    if (animation) animations_[std::string(name)] = animation;
}

// The caller gets a plain pointer without a reference of its own, so it must take one to keep the
// animation beyond its removal or replacement here.
Animation* AnimationCache::animationByName(std::string_view name) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        reportMissing(ResourceKind::Animation, name);
        return nullptr;
    }
    return it->second.get();
}

void AnimationCache::remove(std::string_view name) {
    if (auto it = animations_.find(name); it != animations_.end()) animations_.erase(it);
}

} // namespace eng
