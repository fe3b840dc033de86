/*
 * Bends linear progress along a chosen curve and feeds it to a wrapped action. Ease lasts as long
 * as its inner action and forwards start and stop to it; on each update it passes easeValue's
 * result to the inner update. Some curves leave the range 0 to 1 on the way, so inner actions must
 * accept such progress.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// With this value BackIn dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1, with low points of 0.75, 0.9375 and 0.984375 after the
// first. As 7.5625 is 2.75 squared, the first arc reaches 1 at t = 1 / 2.75. For t = 0.5 the
// second applies: t becomes about -0.0455 and the result 0.7656.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine around 1 that fades out. The quarter-period shift s makes the sine -1 at t = 0, so the
// curve starts at 0.
float elasticOut(float t, float period) {
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
} // namespace

float easeValue(EaseCurve curve, float t, float p) {
    // Pins both ends, which the formulas alone may miss: ExponentialOut would stop at 1 - 2^-10,
    // about 0.999.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float rate = p > 0 ? p : 2;
    float period = p > 0 ? p : 0.3f;
    switch (curve) {
    case EaseCurve::In: return std::pow(t, rate);
    case EaseCurve::Out: return std::pow(t, 1 / rate);
    case EaseCurve::InOut:
        // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 0.5f * std::pow(2 * t, rate) : 1 - 0.5f * std::pow(2 - 2 * t, rate);
    // The last term offsets the 2^-10 left at t = 0 and fades to nothing at t = 1.
    case EaseCurve::ExponentialIn: return std::pow(2.0f, 10 * (t - 1)) - 0.001f * (1 - t);
    case EaseCurve::ExponentialOut: return 1 - std::pow(2.0f, -10 * t);
    case EaseCurve::ExponentialInOut:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 10 * (2 * t - 1))
                        : 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    case EaseCurve::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseCurve::SineOut: return std::sin(t * kPi / 2);
    case EaseCurve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    // In curves of bounce and elastic are the Out curve turned about the midpoint: 1 - f(1 - t).
    case EaseCurve::BounceIn: return 1 - bounceTime(1 - t);
    case EaseCurve::BounceOut: return bounceTime(t);
    case EaseCurve::BounceInOut:
        return t < 0.5f ? (1 - bounceTime(1 - 2 * t)) * 0.5f : bounceTime(2 * t - 1) * 0.5f + 0.5f;
    case EaseCurve::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case EaseCurve::BackOut: {
        float u = t - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case EaseCurve::BackInOut: {
        float o = kBackOvershoot * 1.525f;
        float u = t * 2;
        if (u < 1) return u * u * ((o + 1) * u - o) / 2;
        u -= 2;
        return u * u * ((o + 1) * u + o) / 2 + 1;
    }
    case EaseCurve::ElasticIn: return 1 - elasticOut(1 - t, period);
    case EaseCurve::ElasticOut: return elasticOut(t, period);
    case EaseCurve::ElasticInOut:
        return t < 0.5f ? (1 - elasticOut(1 - 2 * t, period)) * 0.5f
                        : elasticOut(2 * t - 1, period) * 0.5f + 0.5f;
    }
    return t;
}

Ease::Ease(EaseCurve curve, FiniteTimeAction* inner, float parameter)
    : IntervalAction(inner ? inner->duration() : 0), curve_(curve), inner_(inner),
      parameter_(parameter) {}

Ptr<Ease> Ease::create(EaseCurve curve, FiniteTimeAction* inner, float parameter) {
    // The other methods use inner_ unchecked, so an Ease without one is never made.
    if (!inner) return nullptr;
    return Ptr<Ease>::adopt(new Ease(curve, inner, parameter));
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    if (!inner_->stopped()) inner_->stop();
    IntervalAction::stop();
}

void Ease::update(float t) {
    inner_->update(easeValue(curve_, t, parameter_));
}

Ptr<FiniteTimeAction> Ease::reverse() const {
    Ptr<FiniteTimeAction> r = inner_->reverse();
    if (!r) return nullptr;
    EaseCurve opposite = curve_;
    switch (curve_) {
    case EaseCurve::In: opposite = EaseCurve::Out; break;
    case EaseCurve::Out: opposite = EaseCurve::In; break;
    case EaseCurve::ExponentialIn: opposite = EaseCurve::ExponentialOut; break;
    case EaseCurve::ExponentialOut: opposite = EaseCurve::ExponentialIn; break;
    case EaseCurve::SineIn: opposite = EaseCurve::SineOut; break;
    case EaseCurve::SineOut: opposite = EaseCurve::SineIn; break;
    case EaseCurve::BounceIn: opposite = EaseCurve::BounceOut; break;
    case EaseCurve::BounceOut: opposite = EaseCurve::BounceIn; break;
    case EaseCurve::BackIn: opposite = EaseCurve::BackOut; break;
    case EaseCurve::BackOut: opposite = EaseCurve::BackIn; break;
    case EaseCurve::ElasticIn: opposite = EaseCurve::ElasticOut; break;
    case EaseCurve::ElasticOut: opposite = EaseCurve::ElasticIn; break;
    // InOut curves satisfy f(t) + f(1 - t) = 1, so each is its own opposite.
    default: break;
    }
    return create(opposite, r, parameter_);
}

} // namespace eng
