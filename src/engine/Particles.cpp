/*
 * Simulates a shower of particles and draws each as a square, additively blended quad. The
 * constructor starts the per-frame step, which emits what has come due, moves all particles, drops
 * the expired ones and finally removes the node once emission is over and nothing is left. Offsets
 * are relative to the node and transformed only when drawn, so moving the node moves the whole
 * shower.
 */
#include "engine/Particles.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ParticleSettings ParticleSettings::explosion() {
    ParticleSettings settings;
    settings.count = 700;
    settings.duration = 0.1f;
    // At this rate the 0.1 seconds of emission yield about 700 particles, which matches the count.
    settings.rate = 7000;
    settings.angle = {90, 360};
    settings.life.variance = 2;
    settings.startSize.variance = 10;
    settings.colorVariance = 0.5f;
    return settings;
}

ParticleSettings ParticleSettings::fire() {
    ParticleSettings settings;
    settings.count = 250;
    // The count divided by the mean life, so that about as many particles expire as are emitted
    // once the fire is burning steadily.
    settings.rate = 250.0f / 3;
    settings.spread = {40, 20};
    settings.angle = {90, 10};
    settings.life = {3, 0.25f};
    settings.startSize.variance = 10;
    return settings;
}

Particles::Particles(const std::string& picture, const ParticleSettings& burst, Vec2 at)
    : settings(burst), texture(runtime().texture(picture)), random(platform().device.random()) {
    position = at;
    startStepping();
}

float Particles::pick(Varied range) {
    // Spreads evenly over value ± variance, so {90, 10} gives 80 to 100. The result can be
    // negative if the variance exceeds the value.
    return range.value + range.variance * std::uniform_real_distribution<float>(-1, 1)(random);
}

ParticleColor Particles::pick(ParticleColor color) {
    // Only red, green and blue vary. The fourth channel, which draw uses as opacity, is passed on
    // as set.
    for (int channel = 0; channel < 3; ++channel)
        color[channel] = std::clamp(pick(Varied{color[channel], settings.colorVariance}), 0.f, 1.f);
    return color;
}

void Particles::emit() {
    const float radians = pick(settings.angle) * std::numbers::pi_v<float> / 180;
    // Life and sizes are cut off at 0, since a wide variance can pick negative ones.
    particles.push_back({
        .offset = {pick(Varied{0, settings.spread.x}), pick(Varied{0, settings.spread.y})},
        .velocity = Vec2{std::cos(radians), std::sin(radians)} * pick(settings.speed),
        .radialAcceleration = pick(settings.radialAcceleration),
        .life = std::max(pick(settings.life), 0.0f),
        .startSize = std::max(pick(settings.startSize), 0.0f),
        .endSize = std::max(pick(settings.endSize), 0.0f),
        .startColor = pick(settings.startColor),
        .endColor = pick(settings.endColor),
    });
}

void Particles::step(float seconds) {
    // Only the part of this step that lies within the duration counts. Fractions carry over: at
    // 7000 a second, a step of 1/60 second owes about 116.7, so 116 are emitted and 0.7 waits for
    // the next step.
    owed += std::clamp(settings.duration - emittedFor, 0.0f, seconds) * settings.rate;
    emittedFor += seconds;
    // The debt is paid off even when the count is reached, so particles that found no room are not
    // made up for later.
    for (; owed >= 1; --owed) {
        if (std::ssize(particles) < settings.count)
            emit();
    }

    for (Particle& particle : particles) {
        Vec2 acceleration = settings.gravity;
        // A particle exactly at the centre has no outward direction, and dividing by its distance
        // would give no number.
        if (const float distance = std::hypot(particle.offset.x, particle.offset.y); distance > 0)
            acceleration =
                acceleration + particle.offset * (particle.radialAcceleration / distance);
        particle.velocity = particle.velocity + acceleration * seconds;
        // Uses the velocity just updated, so the order of these two lines affects the path.
        particle.offset = particle.offset + particle.velocity * seconds;
        particle.age += seconds;
    }
    // This comes after ageing, so a particle with a life of 0 is gone before it can be drawn, and
    // the division by life in draw is never by 0.
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    // Being empty is not enough, because more particles may still be due.
    if (particles.empty() && emittedFor >= settings.duration)
        remove();
}

void Particles::draw(Quads& quads, const Transform& transform) const {
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        // Size and colour run in a straight line from start to end over the particle's life. A
        // size from 10 to 30 is 20 at half its life.
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        const auto channel = [&](int index) {
            return static_cast<std::uint8_t>(
                255 * std::lerp(particle.startColor[index], particle.endColor[index], progress));
        };
        quads.push_back(
            {texture,
             cornersOf({particle.offset - Vec2{side, side} * 0.5f, {side, side}}, transform),
             {channel(0), channel(1), channel(2)},
             static_cast<float>(channel(3)),
             Blend::Additive});
    }
}

} // namespace engine
