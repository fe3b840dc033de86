#pragma once
/// The touch history shared by every scrolling widget: the last few samples of a drag, turned
/// into a fling (an eased move of bounded length and duration) when the finger lifts. Samples
/// older than a pause in the drag are dropped, so only the final swipe counts.
#include "engine/Action.h"
#include "engine/Geometry.h"

#include <vector>

namespace eng {
class Touch;
}

/// Milliseconds of the process clock (the virtual clock in headless runs).
double zrQoxGetCurrentTime();

/// One touch sample: a whole-point location in view coordinates (y down) and its time.
struct zrQoxScrollTag {
    eng::Vec2 point;
    double time = 0;

    /// A sample of (x, y) stamped now.
    static zrQoxScrollTag node(int x, int y);
    bool equalTo(const zrQoxScrollTag& other) const {
        return point == other.point && time == other.time;
    }
};

class zrQoxScroll {
public:
    static constexpr unsigned kCapacity = 3;
    /// A sample this much newer than the previous one starts the history again.
    static constexpr double kPauseMs = 150;
    /// A fling goes ten times the summed finger travel.
    static constexpr float kFlingFactor = 10;
    /// Flings of at most this many points are dropped.
    static constexpr float kMinFling = 20;
    /// Nominal speed of flings and bounces, points per second.
    static constexpr float kSpeed = 120;

    /// Clears the history and records the touch's location.
    void tagStart(const eng::Touch* touch);
    /// Records the touch's location.
    void tagPush(const eng::Touch* touch);
    /// The touch's current location in view coordinates (points, y down).
    static eng::Vec2 getTouchPt(const eng::Touch* touch);

    /// The vertical fling, or null. `spare` has no effect.
    eng::Ptr<eng::FiniteTimeAction> tagEnd(float maxUp, float maxDown, float spare, float minTime,
                                           float maxTime) const;
    /// The horizontal fling, or null. `spare` has no effect.
    eng::Ptr<eng::FiniteTimeAction> tagEndX(float maxPositive, float maxNegative, float spare,
                                            float minTime, float maxTime) const;
    /// Seconds for a move of `distance` points: |distance| / 120 between the two bounds.
    static float disNeedTime(float distance, float minTime, float maxTime);

    const std::vector<zrQoxScrollTag>& samples() const { return samples_; }

private:
    void push(zrQoxScrollTag sample);
    /// The clamped fling distance along one view axis (0: no fling).
    float flingDistance(bool vertical, float maxPositive, float maxNegative) const;

    std::vector<zrQoxScrollTag> samples_;
};
