/*
 * Fills in the settings of an engine particle system and places the result at the window's centre,
 * in points, as the window is at that moment. node() and initWithTotalParticles() share
 * settingsFor(), so both fires differ in nothing but their count.
 */
#include "battle/scenes/WParticleSun.h"

#include "engine/Director.h"

eng::Ptr<eng::ParticleSystem> WParticleSun::node() {
    return initWithTotalParticles(kParticles);
}

eng::Ptr<eng::ParticleSystem> WParticleSun::initWithTotalParticles(int particles) {
    eng::Ptr<eng::ParticleSystem> sun = eng::ParticleSystem::create(settingsFor(particles));
    const eng::Size window = eng::Director::instance().winSize();
    sun->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    return sun;
}

eng::ParticleSystem::Settings WParticleSun::settingsFor(int particles) {
    eng::ParticleSystem::Settings s;
    s.count = particles;
    s.duration = eng::ParticleSystem::kForever;
    s.gravity = eng::Vec2(0, 0);
    s.radialAcceleration = 0;
    s.radialAccelerationVariance = 0;
    s.speed = 20;
    s.speedVariance = 5;
    s.angle = 90;
    s.angleVariance = 360;
    s.positionVariance = eng::Vec2(0, 0);
    // Lives average one second, so births at the particle count a second keep the system about
    // full: 60 a second for 1 s is about 60 alive.
    s.life = 1.0f;
    s.lifeVariance = 0.5f;
    s.startSize = 30;
    s.startSizeVariance = 10;
    s.endSize = eng::ParticleSystem::kSameAsStart;
    // As many born a second as there are particles.
    s.rate = float(particles);
    s.startColor = {0.76f, 0.25f, 0.12f, 1.0f};
    s.startColorVariance = {0, 0, 0, 0};
    // Under additive blending black adds no light, so particles fade out by colour while their
    // alpha stays 1.
    s.endColor = {0, 0, 0, 1.0f};
    s.endColorVariance = {0, 0, 0, 0};
    s.additive = true;
    return s;
}
