#include "core/DisplayControl.h"

#include <atomic>

namespace pq {

namespace {

class StandInDisplay final : public DisplayControl {
public:
    double animationInterval() const override { return interval_.load(); }
    void setAnimationInterval(double seconds) override { interval_.store(seconds); }
    float contentScaleFactor() const override { return 1.0f; }

private:
    std::atomic<double> interval_{1.0 / 60.0};
};

std::atomic<DisplayControl*> installed{nullptr};

} // namespace

DisplayControl& display() {
    if (DisplayControl* control = installed.load()) return *control;
    static StandInDisplay standIn;
    return standIn;
}

void setDisplayControl(DisplayControl* control) {
    installed.store(control);
}

} // namespace pq
