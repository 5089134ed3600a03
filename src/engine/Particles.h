#pragma once

#include "engine/Node.h"

#include <random>

namespace engine {

/// A value that differs from particle to particle by up to `variance` either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// Red, green, blue and alpha, each from 0 to 1.
using ParticleColor = std::array<float, 4>;

struct ParticleSettings {
    /// The most that live at a time.
    int count = 0;
    /// Seconds for which particles leave, at `rate` a second.
    float duration = 0;
    float rate = 0;
    /// How far from the emitter's position a particle may start.
    Vec2 spread;
    /// Degrees, counter-clockwise from the right.
    Varied angle;
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied life;
    Varied startSize;
    Varied endSize;
    ParticleColor startColor{};
    ParticleColor endColor{};
    /// Of red, green and blue, at the start and at the end.
    float colorVariance = 0;

    /// Everything at once, in all directions and many colours.
    static ParticleSettings explosion();
    /// A steady, narrow stream from a small area.
    static ParticleSettings fire();
};

/// A burst of glowing particles, which removes itself when the last one is gone.
class Particles : public Node {
public:
    Particles(const std::string& picture, const ParticleSettings& burst, Vec2 at);

private:
    struct Particle {
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration;
        float life;
        float startSize;
        float endSize;
        ParticleColor startColor;
        ParticleColor endColor;
        float age = 0;
    };

    void step(float seconds) override;
    void draw(Quads& quads, const Transform& transform) const override;

    void emit();
    float pick(Varied range);
    ParticleColor pick(ParticleColor color);

    ParticleSettings settings;
    TexturePtr texture;
    std::minstd_rand random;
    std::vector<Particle> particles;
    float emittedFor = 0;
    float owed = 0;
};

} // namespace engine
