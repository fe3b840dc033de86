/*
 * Records where and when a finger was during a drag and turns the last samples into an eased move
 * when it lifts. A widget calls tagStart on touch down, tagPush on each move and tagEnd or tagEndX
 * on release. Ending reads the history without clearing it, so the next drag has to open with
 * tagStart.
 */
#include "ui/zrQoxScroll.h"

#include "base/Clock.h"
#include "engine/Actions.h"
#include "engine/Ease.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

double zrQoxGetCurrentTime() {
    return double(pq::clock().nowMs());
}

zrQoxScrollTag zrQoxScrollTag::node(int x, int y) {
    return {eng::Vec2(float(x), float(y)), zrQoxGetCurrentTime()};
}

eng::Vec2 zrQoxScroll::getTouchPt(const eng::Touch* touch) {
    return touch->locationInView();
}

static zrQoxScrollTag sampleOf(const eng::Touch* touch) {
    eng::Vec2 p = zrQoxScroll::getTouchPt(touch);
    // The casts cut off the fraction: 10.9 is stored as 10.
    return zrQoxScrollTag::node(int(p.x), int(p.y));
}

void zrQoxScroll::tagStart(const eng::Touch* touch) {
    samples_.clear();
    samples_.push_back(sampleOf(touch));
}

void zrQoxScroll::tagPush(const eng::Touch* touch) {
    push(sampleOf(touch));
}

void zrQoxScroll::push(zrQoxScrollTag sample) {
    // The pause is tested against the newest sample before the new one is added, so after a rest
    // of 150 ms or more the new sample stands alone and becomes the origin of the swipe.
    if (!samples_.empty() && sample.time - samples_.back().time >= kPauseMs) samples_.clear();
    if (samples_.size() >= kCapacity) samples_.erase(samples_.begin());
    samples_.push_back(sample);
}

float zrQoxScroll::flingDistance(bool vertical, float maxPositive, float maxNegative) const {
    if (samples_.size() < 2) return 0;
    // Every sample is measured from the first one, not from its predecessor.
    const eng::Vec2 first = samples_.front().point;
    float sum = 0;
    for (size_t i = 1; i < samples_.size(); ++i)
        sum += vertical ? samples_[i].point.y - first.y : samples_[i].point.x - first.x;
    // Samples at y 300, 290 and 270 sum to -10 - 30 = -40, which gives d = 400; with maxPositive
    // 250 it becomes 250. Both limits are magnitudes, not signed values.
    float d = -kFlingFactor * sum;
    if (d > 0 && d > maxPositive) d = maxPositive;
    if (d <= 0 && std::fabs(d) > maxNegative) d = -maxNegative;
    // Tested after the clamp, so a limit of 20 or less in the swipe's direction also means no
    // fling.
    if (d == 0 || std::fabs(d) <= kMinFling) return 0;
    return d;
}

static eng::Ptr<eng::FiniteTimeAction> easedMove(float seconds, eng::Vec2 delta) {
    auto move = eng::MoveBy::create(seconds, delta);
    return eng::easeExponentialOut(move);
}

eng::Ptr<eng::FiniteTimeAction> zrQoxScroll::tagEnd(float maxUp, float maxDown, float,
                                                    float minTime, float maxTime) const {
    // View y grows downwards: d is positive when the finger went up, and the content follows.
    float d = flingDistance(true, maxUp, maxDown);
    if (d == 0) return nullptr;
    return easedMove(disNeedTime(d, minTime, maxTime), eng::Vec2(0, d));
}

eng::Ptr<eng::FiniteTimeAction> zrQoxScroll::tagEndX(float maxPositive, float maxNegative, float,
                                                     float minTime, float maxTime) const {
    float h = flingDistance(false, maxPositive, maxNegative);
    if (h == 0) return nullptr;
    // View x and node x grow the same way, hence the sign change. The limits and the duration use
    // the full h, but the content moves half of it: h = 240 moves -120 in 2 seconds, if the time
    // bounds allow.
    return easedMove(disNeedTime(h, minTime, maxTime), eng::Vec2(-0.5f * h, 0));
}

float zrQoxScroll::disNeedTime(float distance, float minTime, float maxTime) {
    float t = std::fabs(distance) / kSpeed;
    // The upper bound is applied last, so maxTime wins if the bounds cross.
    t = std::max(t, minTime);
    return std::min(t, maxTime);
}
