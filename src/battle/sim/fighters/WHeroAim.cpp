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

float powerFor(float length) {
    return (std::clamp(length, kDragShort, kDragLong) - kDragShort) / (kDragLong - kDragShort) *
           kMaxPower;
}

Drag dragShot(b2Vec2 centre, b2Vec2 touch) {
    Drag drag;
    // The finger is pulled back from the hero: the shot leaves the other way.
    b2Vec2 d(centre.x - touch.x, -(centre.y - touch.y));
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 5) {
        if (length == 0) d = b2Vec2(5, 0);
        length = 5;
    }
    drag.direction = b2Vec2(d.x / length, d.y / length);
    drag.power = powerFor(length);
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
                const b2Vec2 gap = wb::sub(q, dots[count - 1]);
                record = std::sqrt(gap.x * gap.x + gap.y * gap.y) * layerScale >= 2;
            }
            if (record) {
                dots[count++] = q;
                if (count > kMaxDots - 1) break;
            }
        }
        v = wb::add(v, accel);
        p = wb::add(p, v);
    }
    return count;
}

b2Vec2 rotate(b2Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return b2Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

b2Vec2 fanDirection(b2Vec2 velocity, int count, int i) {
    const int odd = count % 2 != 0 ? 1 : 0, half = count / 2;
    const float first = velocity.x > 0 ? float(odd - half) : float(half - odd);
    const float step = velocity.x > 0 ? 1.0f : -1.0f;
    return rotate(velocity, (first + step * float(i)) * kFanStep);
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
