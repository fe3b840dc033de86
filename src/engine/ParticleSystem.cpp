/*
 * Simulates and draws a cloud of short-lived textured squares. Settings come from a caller, a
 * property list or the built-in snow, and each route ends in create, which clamps the count and
 * picks a texture. Every update first pays out the births due for the time passed, then ages and
 * moves the live particles, and last may take a finished emitter out of the tree. Speed, colour,
 * size and spin are rolled once at birth, so changing those settings shows only on later
 * particles, while gravity is read each step and acts on all of them.
 */
#include "engine/ParticleSystem.h"

#include "base/Random.h"
#include "engine/Director.h"
#include "engine/MissingResource.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Particles beyond this are refused, whatever a file asks.
constexpr int kMaxParticles = 10000;
constexpr int kDotSize = 32;

// A soft white dot for systems without a picture.
Texture* defaultDot() {
    // Built at the first call and kept by the static pointer, so callers borrow one shared
    // texture.
    static Ptr<Texture> dot = [] {
        Image image(kDotSize, kDotSize);
        float r = kDotSize / 2.0f;
        for (int y = 0; y < kDotSize; ++y)
            for (int x = 0; x < kDotSize; ++x) {
                // d is the pixel centre's distance from the middle as a share of the radius, so
                // alpha falls evenly to 0 at the rim and the clamp blanks the corners. Pixel (16,
                // 16) has d of about 0.044 and alpha 243.
                float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
                uint8_t* p = image.pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(std::clamp(1 - d, 0.0f, 1.0f) * 255);
            }
        return Texture::create(std::move(image));
    }();
    return dot.get();
}

// Reads "{r,g,b,a}" through the rectangle parser, as both are four numbers; unless all four parse,
// the whole fallback is used.
Color4F readColor(const PlistValue& v, Color4F fallback) {
    float x, y, z, w;
    if (!parsePlistRect(v.asString(), x, y, z, w)) return fallback;
    return {x, y, z, w};
}

// Keeps the slash so that a picture name can be appended directly: "fx/fire.plist" gives "fx/",
// and a bare name gives an empty string.
std::string folderOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}
} // namespace

Ptr<ParticleSystem> ParticleSystem::create(const Settings& settings, Texture* texture) {
    auto p = Ptr<ParticleSystem>::adopt(new ParticleSystem());
    p->settings_ = settings;
    p->settings_.count = std::clamp(settings.count, 0, kMaxParticles);
    p->texture_ = texture ? texture : defaultDot();
    p->particles_.reserve(size_t(p->settings_.count));
    if (settings.additive) p->blend_ = BlendFunc::additive();
    return p;
}

Ptr<ParticleSystem> ParticleSystem::createFromFile(std::string_view file) {
    auto plist = loadPropertyList(file);
    if (!plist || !plist->isDict()) {
        reportMissing(ResourceKind::File, file);
        return nullptr;
    }
    const PlistValue& d = *plist;
    Settings s;
    // The particle property-list form names its values one way (maxParticles, particleLifespan,
    // startColorRed, ...); the engine's own short names are read where that form is silent.
    auto number = [&d](const char* standard, const char* own, float fallback) {
        // The second name is tried only when the first is absent; a first name holding text that
        // is no number gives the fallback.
        const PlistValue& v = d[standard];
        return v.isNone() ? d[own].asFloat(fallback) : v.asFloat(fallback);
    };
    auto colour = [&d](const char* standard, const char* own, Color4F fallback) {
        const std::string stem = standard;
        // The red key decides which form is read. Once it is present, each other missing channel
        // falls back separately.
        if (d[stem + "Red"].isNone()) return readColor(d[own], fallback);
        return Color4F{d[stem + "Red"].asFloat(fallback.r), d[stem + "Green"].asFloat(fallback.g),
                       d[stem + "Blue"].asFloat(fallback.b), d[stem + "Alpha"].asFloat(fallback.a)};
    };
    s.count = int(number("maxParticles", "count", float(s.count)));
    s.duration = number("duration", "duration", s.duration);
    // Without a rate key this stays 0, and update derives the rate from count and life.
    s.rate = d["rate"].asFloat(s.rate);
    s.life = number("particleLifespan", "life", s.life);
    s.lifeVariance = number("particleLifespanVariance", "lifeVariance", 0);
    s.speed = number("speed", "speed", s.speed);
    s.speedVariance = number("speedVariance", "speedVariance", 0);
    s.angle = number("angle", "angle", s.angle);
    s.angleVariance = number("angleVariance", "angleVariance", 0);
    s.positionVariance = Vec2(number("sourcePositionVariancex", "positionVarianceX", 0),
                              number("sourcePositionVariancey", "positionVarianceY", 0));
    s.gravity = Vec2(number("gravityx", "gravityX", 0), number("gravityy", "gravityY", 0));
    s.radialAcceleration = number("radialAcceleration", "radialAcceleration", 0);
    s.radialAccelerationVariance = number("radialAccelVariance", "radialAccelerationVariance", 0);
    s.tangentialAcceleration = number("tangentialAcceleration", "tangentialAcceleration", 0);
    s.tangentialAccelerationVariance =
        number("tangentialAccelVariance", "tangentialAccelerationVariance", 0);
    s.startSize = number("startParticleSize", "startSize", s.startSize);
    s.startSizeVariance = number("startParticleSizeVariance", "startSizeVariance", 0);
    s.endSize = number("finishParticleSize", "endSize", kSameAsStart);
    s.endSizeVariance = number("finishParticleSizeVariance", "endSizeVariance", 0);
    s.startSpin = number("rotationStart", "startSpin", 0);
    s.startSpinVariance = number("rotationStartVariance", "startSpinVariance", 0);
    s.endSpin = number("rotationEnd", "endSpin", 0);
    s.endSpinVariance = number("rotationEndVariance", "endSpinVariance", 0);
    s.startColor = colour("startColor", "startColor", s.startColor);
    s.startColorVariance = colour("startColorVariance", "startColorVariance", s.startColorVariance);
    s.endColor = colour("finishColor", "endColor", s.endColor);
    s.endColorVariance = colour("finishColorVariance", "endColorVariance", s.endColorVariance);
    // Blending onto the destination at full weight (GL_ONE) is the additive glow.
    s.additive = d["blendFuncDestination"].isNone() ? d["additive"].asBool(false)
                                                    : d["blendFuncDestination"].asInt(0) == 1;
    Texture* texture = nullptr;
    std::string picture =
        d["textureFileName"].isNone() ? d["texture"].asString() : d["textureFileName"].asString();
    if (!picture.empty()) texture = TextureCache::instance().addImage(folderOf(file) + picture);
    return create(s, texture);
}

Ptr<ParticleSystem> ParticleSystem::createSnow() {
    Settings s;
    Size win = Director::instance().winSize();
    s.count = 700;
    s.life = 4.5f;
    s.lifeVariance = 0;
    s.speed = 5;
    s.speedVariance = 1;
    s.angle = -90;
    s.angleVariance = 5;
    s.gravity = Vec2(0, -1);
    s.positionVariance = Vec2(win.width / 2, 0);
    s.radialAcceleration = 0;
    s.radialAccelerationVariance = 1;
    s.tangentialAcceleration = 0;
    s.tangentialAccelerationVariance = 1;
    s.startSize = 10;
    s.startSizeVariance = 5;
    // At 10 births a second and 4.5 seconds of life about 45 flakes are alive at once, so the rate
    // sets the density here, well before the count matters.
    s.rate = 10;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0};
    auto p = create(s);
    p->setPosition(win.width / 2, win.height + 10);
    return p;
}

void ParticleSystem::setCount(int count) {
    settings_.count = std::clamp(count, 0, kMaxParticles);
    // Resizing happens only to shrink, so no blank particles appear. Those cut are at the end of
    // the list, which need not be the newest because update fills gaps from the back.
    if (particles_.size() > size_t(settings_.count)) particles_.resize(size_t(settings_.count));
    particles_.reserve(size_t(settings_.count));
}

// Ends births only: live particles play out in update, and an auto-removing emitter leaves once
// the last has died.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(1);
}

// Gives an even spread around the value: 90 with a variance of 5 lies between 85 and 95. A zero
// variance takes no random number, so giving a setting its first variance shifts the sequence for
// the rolls that follow.
float ParticleSystem::spread(float value, float variance) {
    if (variance == 0) return value;
    return value + variance * float(pq::random().drand48() * 2 - 1);
}

void ParticleSystem::emit() {
    if (particles_.size() >= size_t(settings_.count)) return;
    const Settings& s = settings_;
    Particle p{};
    p.life = std::max(0.0f, spread(s.life, s.lifeVariance));
    p.position = Vec2(spread(0, s.positionVariance.x), spread(0, s.positionVariance.y));
    p.start = Vec2();
    float a = spread(s.angle, s.angleVariance) * kDegreesToRadians;
    float speed = spread(s.speed, s.speedVariance);
    // The stored direction is a velocity, with the speed already in it: 90 degrees at speed 100
    // gives about (0, 100).
    p.direction = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    p.radial = spread(s.radialAcceleration, s.radialAccelerationVariance);
    p.tangential = spread(s.tangentialAcceleration, s.tangentialAccelerationVariance);
    auto color = [&](const Color4F& c, const Color4F& v) {
        return Color4F{
            std::clamp(spread(c.r, v.r), 0.0f, 1.0f), std::clamp(spread(c.g, v.g), 0.0f, 1.0f),
            std::clamp(spread(c.b, v.b), 0.0f, 1.0f), std::clamp(spread(c.a, v.a), 0.0f, 1.0f)};
    };
    p.color = color(s.startColor, s.startColorVariance);
    Color4F end = color(s.endColor, s.endColorVariance);
    // Stands in as the divisor for a life of 0, so the rates below stay finite.
    float life = p.life > 0 ? p.life : 1;
    // Change per second, found by spreading the whole difference over the life: alpha 1 to 0 in
    // 4.5 seconds is about -0.22.
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, spread(s.startSize, s.startSizeVariance));
    // The marker repeats the size just rolled, not the setting, so a particle born at 12 stays at
    // 12 and the end variance plays no part.
    float endSize =
        s.endSize == kSameAsStart ? p.size : std::max(0.0f, spread(s.endSize, s.endSizeVariance));
    p.sizeDelta = (endSize - p.size) / life;
    p.spin = spread(s.startSpin, s.startSpinVariance);
    p.spinDelta = (spread(s.endSpin, s.endSpinVariance) - p.spin) / life;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    const Settings& s = settings_;
    if (active_) {
        float rate = s.rate > 0 ? s.rate : (s.life > 0 ? float(s.count) / s.life : 0);
        if (rate > 0) {
            emitCounter_ += dt;
            float every = 1 / rate;
            // Time not yet spent carries over. At 100 births a second a step of 0.016 emits one
            // and leaves 0.006, so the next such step reaches 0.022 and emits two.
            while (emitCounter_ > every && particles_.size() < size_t(s.count)) {
                emit();
                emitCounter_ -= every;
            }
            // A full list forgets the time owed, otherwise places coming free would be filled in
            // one burst.
            if (particles_.size() >= size_t(s.count)) emitCounter_ = 0;
        }
        elapsed_ += dt;
        if (s.duration != kForever && elapsed_ > s.duration) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // so that the moved one is handled too; drawing order is not kept.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        Vec2 radial;
        float len = p.position.length();
        // A particle exactly on the emitter has no outward direction, and the check avoids
        // dividing by its length of 0.
        if (len > 0) radial = Vec2(p.position.x / len, p.position.y / len);
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radial + tangential * p.tangential + s.gravity;
        p.direction = p.direction + accel * dt;
        p.position = p.position + p.direction * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                   p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        ++i;
    }
    if (!active_ && particles_.empty() && autoRemove_) {
        // Leaving the parent may release the last reference to this object, so it stays the final
        // act and no member is touched after it.
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer) {
    if (particles_.empty() || !texture_) return;
    BlendFunc blend = blend_;
    // A blend function set by the caller wins; after it comes additive, then the choice by the
    // texture's alpha form.
    if (!blendSet_ && !settings_.additive)
        blend =
            texture_->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straight();
    if (!blendSet_ && settings_.additive) blend = BlendFunc::additive();
    bool pre = texture_->hasPremultipliedAlpha() && !settings_.additive;
    const Transform& t = drawTransform_;
    for (const Particle& p : particles_) {
        float half = p.size / 2;
        float c = 1, s = 0;
        if (p.spin != 0) {
            c = std::cos(-p.spin * kDegreesToRadians);
            s = std::sin(-p.spin * kDegreesToRadians);
        }
        auto clampByte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255); };
        uint8_t a = clampByte(p.color.a);
        // Premultiplied blending expects colour already scaled by alpha: white at alpha 0.5
        // becomes 127 in all four bytes, while otherwise its colour bytes stay 255.
        float k = pre ? p.color.a : 1;
        uint8_t r = clampByte(p.color.r * k), g = clampByte(p.color.g * k),
                b = clampByte(p.color.b * k);
        // With y pointing up, the corners run bottom left, bottom right, top left, top right, the
        // same order ProgressTimer hands to drawQuad.
        const float xs[4] = {-half, half, -half, half}, ys[4] = {-half, -half, half, half};
        const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 local(p.position.x + xs[i] * c - ys[i] * s, p.position.y + xs[i] * s + ys[i] * c);
            Vec2 w = t.apply(local);
            quad[i] = {w.x, w.y, r, g, b, a, us[i], vs[i]};
        }
        renderer.drawQuad(texture_.get(), quad, blend);
    }
}

} // namespace eng
