/*
 * Builds the particle settings for bursts of stars. Each function starts from an engine preset,
 * changes some fields and returns the result by value. Fields that are not assigned here keep what
 * the preset gave them.
 */
#pragma once

#include "engine/Particles.h"

namespace budge::stars {

constexpr const char* firstPicture = "effect_star_01.png";
constexpr const char* secondPicture = "effect_star_02.png";

constexpr engine::ParticleColor gold{0.9f, 0.5f, 0.3f, 1};

/// The stars that spill from a medal as it lands.
inline engine::ParticleSettings fromMedal(float sidewaysPull) {
    auto settings = engine::ParticleSettings::fire();
    settings.count = 40;
    settings.duration = 0.3f;
    settings.gravity = {sidewaysPull, -433};
    // Setting just `value` leaves the rest of the preset's life as it was, while `endSize` below
    // is replaced as a whole.
    settings.life.value = 0.5f;
    settings.startSize.value = 1;
    settings.endSize = {20, 100};
    settings.startColor = gold;
    return settings;
}

/// Stars that fly apart, fading to nothing.
inline engine::ParticleSettings explosion(int count, engine::Varied speed, float startSize,
                                          float endSize, engine::ParticleColor color) {
    auto settings = engine::ParticleSettings::explosion();
    settings.count = count;
    settings.speed = speed;
    settings.life.value = 0.5f;
    settings.startSize.value = startSize;
    settings.endSize.value = endSize;
    settings.startColor = color;
    return settings;
}

} // namespace budge::stars
