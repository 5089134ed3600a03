#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color black{0, 0, 0};
constexpr Color white{255, 255, 255};

/// Opacity runs from 0, invisible, to this.
constexpr float opaque = 255;

} // namespace engine
