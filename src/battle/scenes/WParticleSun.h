#pragma once
/// A small additive fire of 60 particles burning in the middle of the window; shells can carry
/// it as their glow. A quad particle system of the engine with the fire's settings.
#include "engine/ParticleSystem.h"

class WParticleSun {
public:
    static constexpr int kParticles = 60;

    /// The fire of 60 particles, placed at the centre of the window.
    static eng::Ptr<eng::ParticleSystem> node();
    /// The same fire with that many particles (born as many a second).
    static eng::Ptr<eng::ParticleSystem> initWithTotalParticles(int particles);
    /// The fire's settings for that many particles.
    static eng::ParticleSystem::Settings settingsFor(int particles);
};
