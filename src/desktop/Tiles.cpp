/*
 * Sorts the squares of a picture by their alpha once, when it is loaded, so that each frame can
 * leave out those that would not show. For each tile, visible takes the upright box around it on
 * the screen and asks the pictures in front whether they hide it. They map the box back into their
 * own pixels and look up the tiles there.
 */
#include "desktop/Tiles.h"

#include "desktop/Surface.h"
#include "engine/Frame.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

/// Smaller tiles cost more to set up than they save.
constexpr int tileSide = 32;

/// The least and the greatest corner of the upright box around `corners`, as far as it lies within
/// `limit`.
std::pair<Vec2, Vec2> boundsOf(const std::array<Vec2, 4>& corners, Size limit) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
    // A box off the screen comes out reversed: from 900 to 950 on a screen 800 wide gives 900 and
    // 800, which visible takes as nothing to draw.
    return {{std::max(left.x, 0.0f), std::max(top.y, 0.0f)},
            {std::min(right.x, limit.width), std::min(bottom.y, limit.height)}};
}

} // namespace

// The column count is rounded up: 70 pixels make 3 columns, the last 6 wide. Tiles are stored row
// by row, and hide relies on that order to find them.
Tiles::Tiles(const SDL_Surface& rgba)
    : extent(sizeOf(rgba)), columns((rgba.w + tileSide - 1) / tileSide) {
    for (int y = 0; y < rgba.h; y += tileSide) {
        for (int x = 0; x < rgba.w; x += tileSide) {
            const int width = std::min(tileSide, rgba.w - x);
            const int height = std::min(tileSide, rgba.h - y);
            const Rect area{{static_cast<float>(x), static_cast<float>(y)},
                            {static_cast<float>(width), static_cast<float>(height)}};
            // Smoothing reaches one pixel beyond the tile.
            tiles.push_back({area, coverOf(rgba, {x - 1, y - 1, width + 2, height + 2})});
        }
    }
}

Tiles::Cover Tiles::coverOf(const SDL_Surface& rgba, SDL_Rect area) {
    const SDL_Rect whole{0, 0, rgba.w, rgba.h};
    SDL_Rect part{};
    SDL_IntersectRect(&area, &whole, &part);
    // The first stays at 255 only while each alpha is 255, the second at 0 only while each is 0.
    // Once both have changed, no further pixel can alter the answer.
    Uint8 inAll = SDL_ALPHA_OPAQUE;
    Uint8 inAny = SDL_ALPHA_TRANSPARENT;
    for (int row = part.y; row < part.y + part.h; ++row) {
        for (const SDL_Color& pixel : rowOf(rgba, row).subspan(part.x, part.w)) {
            inAll &= pixel.a;
            inAny |= pixel.a;
        }
        if (inAll != SDL_ALPHA_OPAQUE && inAny != SDL_ALPHA_TRANSPARENT)
            return Cover::Mixed;
    }
    return inAll == SDL_ALPHA_OPAQUE ? Cover::Opaque : Cover::Clear;
}

std::vector<Rect> Tiles::visible(const Transform& toScreen, Size screen,
                                 std::span<const Placement> inFront) const {
    std::vector<Rect> areas;
    for (const auto& [area, cover] : tiles) {
        if (cover == Cover::Clear)
            continue;
        const auto bounds = boundsOf(cornersOf(area, toScreen), screen);
        const auto hides = [&bounds](const Placement& other) {
            return other.screening &&
                   other.screening->hide(other.toScreen, bounds.first, bounds.second);
        };
        const bool onScreen = bounds.first.x < bounds.second.x && bounds.first.y < bounds.second.y;
        if (onScreen && std::ranges::none_of(inFront, hides))
            areas.push_back(area);
    }
    return areas;
}

bool Tiles::hide(const Transform& toScreen, Vec2 first, Vec2 last) const {
    std::array<Vec2, 4> corners{first, {last.x, first.y}, last, {first.x, last.y}};
    for (Vec2& corner : corners) {
        corner = toScreen.revert(corner);
        // The picture has no dents, so if all four corners lie inside it, the whole box does.
        if (!Rect{{}, extent}.contains(corner))
            return false;
    }
    const auto [from, to] = boundsOf(corners, extent);
    // A range from 40 to 70 checks tiles 1 and 2; one that ends at exactly 64 leaves out tile 2,
    // which it only touches.
    for (int row = static_cast<int>(from.y) / tileSide; row * tileSide < to.y; ++row) {
        for (int column = static_cast<int>(from.x) / tileSide; column * tileSide < to.x; ++column) {
            if (tiles[row * columns + column].cover != Cover::Opaque)
                return false;
        }
    }
    return true;
}

} // namespace desktop
