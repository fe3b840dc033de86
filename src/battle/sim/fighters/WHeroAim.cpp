// Aiming by drag: which touches walk or aim, the shot a drag gives, the dots of the predicted
// path and how they flow, and when the rage badge shows.
#include "battle/sim/fighters/WHeroAim.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/WBRect.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "engine/Director.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace heroaim {

// Clamping before the linear map keeps the result between 0 and maxPower. A drag of 170 gives (170
// - 40) / 260 = 0.5, so 15 of 30, and a drag of 500 gives the same full 30 as one of 300.
float powerFor(float length, float maxPower) {
    return (std::clamp(length, kDragShort, kDragLong) - kDragShort) / (kDragLong - kDragShort) *
           maxPower;
}

// With the centre at (200, 50) and the finger at (100, 150), below and to the left on screen, d is
// (100, 100): up and to the right once y points up. The length of about 141 gives a power of about
// 11.7, and h = -100 makes the hero face right.
Drag dragShot(b2Vec2 centre, b2Vec2 touch, float maxPower) {
    Drag drag;
    // The finger is pulled back from the hero: the shot leaves the other way.
    b2Vec2 d(centre.x - touch.x, -(centre.y - touch.y));
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 5) {
        // A finger exactly on the centre has no direction. Using (5, 0) with a length of 5 avoids
        // dividing by zero and gives (1, 0), and the power is still 0.
        if (length == 0) d = b2Vec2(5, 0);
        length = 5;
    }
    drag.direction = b2Vec2(d.x / length, d.y / length);
    drag.power = powerFor(length, maxPower);
    // The sign is opposite to the shot's: a finger to the right sends the shot left. Up to 5
    // pixels either way facing stays at -1, so an almost vertical drag does not flip the hero.
    const float h = touch.x - centre.x;
    if (h > kTurnDrag)
        drag.facing = 0;
    else if (h < -kTurnDrag)
        drag.facing = 1;
    return drag;
}

int previewDots(b2Vec2 start, b2Vec2 velocity, b2Vec2 accel, float layerScale,
                std::array<b2Vec2, kMaxDots>& dots) {
    int count = 0;
    b2Vec2 p = start, v = velocity;
    for (int i = 0; i < 2 * kMaxDots; ++i) {
        const b2Vec2 q(p.x / kContentScale, p.y / kContentScale);
        if (i % 2 == 0) {
            bool record = count == 0;
            if (!record) {
                // The gap is measured to the last dot kept, not to the last candidate, so slow
                // movement adds up over several steps until it earns a dot. The first candidate
                // skips this test because there is no dots[count - 1] yet.
                const b2Vec2 gap = wb::sub(q, dots[count - 1]);
                record = std::sqrt(gap.x * gap.x + gap.y * gap.y) * layerScale >= 2;
            }
            if (record) {
                dots[count++] = q;
                if (count > kMaxDots - 1) break;
            }
        }
        // Velocity changes before position, so the first move already includes the acceleration.
        // From (0, 0) with velocity (10, 0) and acceleration (0, -1) the path goes to (10, -1) and
        // then (20, -3), which is the second candidate dot.
        v = wb::add(v, accel);
        p = wb::add(p, v);
    }
    return count;
}

namespace {

// Cosine and sine of every multiple of the fan step, 0 to 352 degrees.
constexpr int kStepsPerTurn = 45;
constexpr float kFanTurns[kStepsPerTurn][2] = {
    {1.0f, 0.0f},
    {0.990268052f, 0.139173105f},
    {0.96126169f, 0.275637358f},
    {0.91354543f, 0.406736642f},
    {0.848048091f, 0.529919267f},
    {0.766044438f, 0.642787635f},
    {0.669130623f, 0.74314481f},
    {0.559192896f, 0.829037547f},
    {0.438371152f, 0.898794055f},
    {0.309017003f, 0.95105654f},
    {0.173648179f, 0.98480773f},
    {0.0348994955f, 0.999390841f},
    {-0.104528464f, 0.994521916f},
    {-0.241921902f, 0.970295727f},
    {-0.37460658f, 0.927183867f},
    {-0.5f, 0.866025388f},
    {-0.615661502f, 0.788010776f},
    {-0.719339788f, 0.694658399f},
    {-0.809017003f, 0.587785244f},
    {-0.882947564f, 0.469471574f},
    {-0.939692616f, 0.342020154f},
    {-0.978147626f, 0.207911685f},
    {-0.997564077f, 0.0697564706f},
    {-0.997564077f, -0.0697564706f},
    {-0.978147626f, -0.207911685f},
    {-0.939692616f, -0.342020154f},
    {-0.882947564f, -0.469471574f},
    {-0.809017003f, -0.587785244f},
    {-0.719339788f, -0.694658399f},
    {-0.615661502f, -0.788010776f},
    {-0.5f, -0.866025388f},
    {-0.37460658f, -0.927183867f},
    {-0.241921902f, -0.970295727f},
    {-0.104528464f, -0.994521916f},
    {0.0348994955f, -0.999390841f},
    {0.173648179f, -0.98480773f},
    {0.309017003f, -0.95105654f},
    {0.438371152f, -0.898794055f},
    {0.559192896f, -0.829037547f},
    {0.669130623f, -0.74314481f},
    {0.766044438f, -0.642787635f},
    {0.848048091f, -0.529919267f},
    {0.91354543f, -0.406736642f},
    {0.96126169f, -0.275637358f},
    {0.990268052f, -0.139173105f},
};
// Row k of the table holds the angle k * 8 degrees, so a new fan step needs a new table. This
// check stops the build if the step and the row count no longer make a full turn.
static_assert(kFanStep * kStepsPerTurn == 360);

} // namespace

b2Vec2 turnBySteps(b2Vec2 v, int64_t steps) {
    // The remainder of a negative number is negative in C++, so a turn is added before the second
    // remainder: -1 becomes 44, which is 352 degrees, and 45 becomes 0.
    const auto k = size_t(((steps % kStepsPerTurn) + kStepsPerTurn) % kStepsPerTurn);
    const float c = kFanTurns[k][0], s = kFanTurns[k][1];
    return b2Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

b2Vec2 fanDirection(b2Vec2 velocity, int count, int i) {
    // Four shells to the right take steps -2, -1, 0 and 1, so -16 to 8 degrees; to the left they
    // take 2, 1, 0 and -1. A velocity with x of 0 counts as leftward.
    const int64_t odd = count % 2 != 0 ? 1 : 0, half = count / 2;
    // Rightward shots start below the aim and turn up; the others the mirror image.
    const int64_t first = velocity.x > 0 ? odd - half : half - odd;
    const int64_t step = velocity.x > 0 ? 1 : -1;
    return turnBySteps(velocity, first + step * int64_t(i));
}

} // namespace heroaim

int WHero::TouchCheckBeginMove(eng::Touch* touch) {
    return herosteps::touchBeginMove(*this, touch);
}

bool WHero::TouchCheckBeginControl(eng::Touch* touch) {
    return herosteps::touchBeginControl(*this, touch);
}

void WHero::TouchControlStart() {
    herosteps::touchControlStart(*this);
}

void WHero::TouchControl(eng::Touch* touch) {
    herosteps::touchControl(*this, touch);
}

// The flag has no effect: the drag ends the same way for both values.
void WHero::TouchControlEnd(bool flag) {
    (void)flag;
    herosteps::touchControlEnd(*this);
}

void WHero::draw(eng::Renderer& renderer) {
    zrQoxSprite::draw(renderer);
    herosteps::flowDots(*this);
}

int WHero::isShowAngleAnimation() const {
    return herosteps::rageBadge(*this);
}
