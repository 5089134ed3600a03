#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// A picture or a rendered text, ready to draw. Each display has its own kind.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

enum class Blend { Normal, Additive };

struct Quad {
    /// Null for a plain colour.
    TexturePtr texture;
    /// Where the texture's lower-left, lower-right, upper-right and upper-left corners go.
    std::array<Vec2, 4> corners;
    Color color = white;
    float opacity = opaque;
    Blend blend = Blend::Normal;

    friend bool operator==(const Quad&, const Quad&) = default;
};

inline std::array<Vec2, 4> cornersOf(Rect rect, const Transform& transform = {}) {
    const auto [x, y] = rect.origin;
    const auto [width, height] = rect.size;
    return {transform.apply({x, y}), transform.apply({x + width, y}),
            transform.apply({x + width, y + height}), transform.apply({x, y + height})};
}

/// Back to front.
using Quads = std::vector<Quad>;

/// Everything that the window shows at one moment. Being a plain value, it can be compared with
/// the last one, and a screen on which nothing moves is not drawn again.
struct Frame {
    Quads quads;
    /// In a cross-fade: a second scene, laid over the first as one picture.
    Quads overlay;
    float overlayOpacity = 0;

    friend bool operator==(const Frame&, const Frame&) = default;
};

} // namespace engine
