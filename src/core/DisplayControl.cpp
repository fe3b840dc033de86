#include "core/DisplayControl.h"

#include "core/ServiceSlot.h"

#include <atomic>

namespace pq {

namespace {

class StandInDisplay final : public DisplayControl {
public:
    double animationInterval() const override { return interval_.load(); }
    void setAnimationInterval(double seconds) override { interval_.store(seconds); }
    float contentScaleFactor() const override { return 1.0f; }
    void drawLabelOnce(const std::string&, const std::string&, float, float, float) override {}

private:
    std::atomic<double> interval_{1.0 / 60.0};
};

ServiceSlot<DisplayControl, StandInDisplay> slot;

} // namespace

DisplayControl& display() {
    return slot.get();
}

void setDisplayControl(DisplayControl* control) {
    slot.install(control);
}

} // namespace pq
