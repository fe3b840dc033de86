#pragma once
/// Easing: wraps an interval action and bends its progress. Every curve starts at exactly 0 and
/// lands exactly on 1.
#include "engine/Action.h"

namespace eng {

enum class EaseCurve {
    In,    // t^rate
    Out,   // t^(1/rate)
    InOut, // the two halves
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn, // parameter: period (0.3 when 0)
    ElasticOut,
    ElasticInOut,
};

/// The eased progress for t in [0, 1].
float easeValue(EaseCurve curve, float t, float parameter = 0);

class Ease final : public IntervalAction {
public:
    /// `parameter` is the rate of In/Out/InOut and the period of the elastic curves.
    static Ptr<Ease> create(EaseCurve curve, FiniteTimeAction* inner, float parameter = 0);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;
    FiniteTimeAction* inner() const { return inner_.get(); }

private:
    Ease(EaseCurve curve, FiniteTimeAction* inner, float parameter);
    EaseCurve curve_;
    Ptr<FiniteTimeAction> inner_;
    float parameter_;
};

inline Ptr<Ease> easeExponentialOut(FiniteTimeAction* a) {
    return Ease::create(EaseCurve::ExponentialOut, a);
}
inline Ptr<Ease> easeBounceOut(FiniteTimeAction* a) {
    return Ease::create(EaseCurve::BounceOut, a);
}
inline Ptr<Ease> easeSineOut(FiniteTimeAction* a) {
    return Ease::create(EaseCurve::SineOut, a);
}
inline Ptr<Ease> easeBackOut(FiniteTimeAction* a) {
    return Ease::create(EaseCurve::BackOut, a);
}
inline Ptr<Ease> easeElasticOut(FiniteTimeAction* a, float period = 0.3f) {
    return Ease::create(EaseCurve::ElasticOut, a, period);
}

} // namespace eng
