#pragma once
/// A damage number that floats above a hit fighter: the art of its hit kind (normal,
/// coefficient, super-coefficient), then the digits, rising and fading over two seconds. Once
/// faded it leaves its parent, so hits over a long battle leave no invisible labels behind.
#include "engine/Node.h"

#include <box2d/b2_math.h>

class WFadeOutHurtLabel : public eng::Node {
public:
    /// Hit label kinds; any other value is drawn as normal.
    enum Kind { Normal = 0, Coefficient = 1, SuperCoefficient = 2 };
    static constexpr float kSeconds = 2.0f;
    static constexpr float kRise = 50.0f;
    static constexpr float kGap = 5.0f;
    static constexpr int kDigitWidth = 22, kDigitHeight = 27;

    static eng::Ptr<WFadeOutHurtLabel> node();
    /// A label of `damage` at `point` (pixels) for the given kind; the caller adds it.
    static eng::Ptr<WFadeOutHurtLabel> LabelWithString(b2Vec2 point, int damage, int kind);

    bool init() { return true; }

protected:
    WFadeOutHurtLabel() = default;
};
