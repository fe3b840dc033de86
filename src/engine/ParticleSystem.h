#pragma once
/// A quad particle emitter in gravity mode. Particles are born at the emitter (within a position
/// spread), fly at a speed and angle, fall under gravity, feel radial and tangential
/// acceleration, and change size, colour and spin over their life; every start value has a
/// variance (value +- variance, from the injected random source). The emitter runs for a
/// duration (-1: for ever) and can remove itself when done. Particles live in the emitter's
/// own space, so they move with it.
///
/// Particle files are property lists with these keys (all optional; colours as "{r,g,b,a}"
/// with components from 0 to 1; angles in degrees, counterclockwise from +x):
///   count, duration, rate (default count / life), life, lifeVariance, speed, speedVariance,
///   angle, angleVariance, positionVarianceX, positionVarianceY, gravityX, gravityY,
///   radialAcceleration, radialAccelerationVariance, tangentialAcceleration,
///   tangentialAccelerationVariance, startSize, startSizeVariance, endSize (-1: as start),
///   endSizeVariance, startSpin, startSpinVariance, endSpin, endSpinVariance, startColor,
///   startColorVariance, endColor, endColorVariance, additive (bool), texture (a picture
///   relative to the file's folder).
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <string_view>
#include <vector>

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    struct Settings {
        int count = 100;
        float duration = kForever;
        float rate = 0; // 0: count / life
        float life = 1, lifeVariance = 0;
        float speed = 100, speedVariance = 0;
        float angle = 90, angleVariance = 0;
        Vec2 positionVariance;
        Vec2 gravity;
        float radialAcceleration = 0, radialAccelerationVariance = 0;
        float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
        float startSize = 16, startSizeVariance = 0;
        float endSize = kSameAsStart, endSizeVariance = 0;
        float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
        Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
        Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
        bool additive = false;
    };

    static Ptr<ParticleSystem> create(const Settings& settings, Texture* texture = nullptr);
    /// From a particle file; null (reported as missing) when it cannot be read.
    static Ptr<ParticleSystem> createFromFile(std::string_view file);
    /// Falling snow over the window's width.
    static Ptr<ParticleSystem> createSnow();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    /// Changes the particle count while running (particles beyond it die).
    void setCount(int count);
    void setRadialAcceleration(float a) { settings_.radialAcceleration = a; }
    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* texture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) {
        blend_ = blend;
        blendSet_ = true;
    }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    size_t particleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;
    std::string describe() const override { return "ParticleSystem"; }

protected:
    ParticleSystem() = default;
    struct Particle {
        Vec2 position, start, direction;
        float radial, tangential;
        Color4F color, colorDelta;
        float size, sizeDelta, spin, spinDelta, life;
    };
    void emit();
    float spread(float value, float variance);

    Settings settings_;
    Ptr<Texture> texture_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    bool blendSet_ = false;
    std::vector<Particle> particles_;
    float emitCounter_ = 0, elapsed_ = 0;
    bool active_ = true, autoRemove_ = false;
};

} // namespace eng
