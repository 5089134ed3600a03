#pragma once

#include "engine/Geometry.h"

#include <SDL_surface.h>

#include <span>
#include <vector>

namespace desktop {

/// A picture cut into small squares, each known to be clear, opaque or mixed, so that only what
/// shows need be drawn. Small pieces are also all that SDL's software renderer can take: its
/// arithmetic overflows on large triangles.
class Tiles {
public:
    /// A picture's place in a frame.
    struct Placement {
        /// From the picture's pixels to the screen's. Both run from the upper left.
        engine::Transform toScreen;
        /// The picture's tiles, if its opaque ones hide what is behind them.
        const Tiles* screening = nullptr;
    };

    explicit Tiles(const SDL_Surface& rgba);

    /// In pixels.
    engine::Size size() const { return extent; }

    /// Those that are not clear, not off the screen and not hidden by a picture in front.
    std::vector<engine::Rect> visible(const engine::Transform& toScreen, engine::Size screen,
                                      std::span<const Placement> inFront) const;

private:
    enum class Cover { Clear, Opaque, Mixed };
    struct Tile {
        engine::Rect area;
        Cover cover;
    };

    static Cover coverOf(const SDL_Surface& rgba, SDL_Rect area);
    /// Whether opaque tiles cover all between these corners on the screen.
    bool hide(const engine::Transform& toScreen, engine::Vec2 first, engine::Vec2 last) const;

    engine::Size extent;
    int columns;
    std::vector<Tile> tiles;
};

} // namespace desktop
