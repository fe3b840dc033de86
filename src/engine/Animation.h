#pragma once
/// Frame animations: a list of sprite frames shown one after another with a fixed delay, the
/// action that plays one on a sprite, and a cache of named animations. When the action ends or
/// is stopped, the sprite shows again the frame it showed when the action started.
#include "engine/Action.h"
#include "engine/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Animation : public Ref {
public:
    static Ptr<Animation> create(std::vector<Ptr<SpriteFrame>> frames, float delay);
    const std::vector<Ptr<SpriteFrame>>& frames() const { return frames_; }
    void addFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
    float delay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    float duration() const { return delay_ * float(frames_.size()); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    Animation() = default;
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0.1f;
    std::string name_;
};

/// Plays an animation on a sprite (other nodes are left alone).
class Animate final : public IntervalAction {
public:
    static Ptr<Animate> create(Animation* animation, bool restoreOriginalFrame = true);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Ptr<FiniteTimeAction> reverse() const override;
    Animation* animation() const { return animation_.get(); }

private:
    Animate(Animation* animation, bool restore);
    Ptr<Animation> animation_;
    Ptr<SpriteFrame> original_;
    bool restore_;
    int shown_ = -1;
};

class AnimationCache {
public:
    static AnimationCache& instance();
    void add(Animation* animation, std::string_view name);
    /// The animation of that name; null (reported as missing) when unknown.
    Animation* animationByName(std::string_view name) const;
    void remove(std::string_view name);
    void clear() { animations_.clear(); }

private:
    std::map<std::string, Ptr<Animation>, std::less<>> animations_;
};

} // namespace eng
