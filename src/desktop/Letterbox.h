#pragma once

#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace desktop {

/// The design area, as large as it fits in the middle of a window. Window coordinates run from the
/// upper left downward, and the area covers whole ones.
struct Letterbox {
    Letterbox(engine::Size designSize, engine::Size window) : design(designSize) {
        const float fit = std::min(window.width / design.width, window.height / design.height);
        area.size = {std::max(1.0f, std::round(design.width * fit)),
                     std::max(1.0f, std::round(design.height * fit))};
        area.origin = {std::floor((window.width - area.size.width) / 2),
                       std::floor((window.height - area.size.height) / 2)};
    }

    engine::Vec2 toDesign(engine::Vec2 inWindow) const {
        const engine::Vec2 offset = inWindow - area.origin;
        return {offset.x * design.width / area.size.width,
                design.height - offset.y * design.height / area.size.height};
    }

    /// From the area's own upper-left corner.
    engine::Vec2 toArea(engine::Vec2 point) const {
        return {point.x * area.size.width / design.width,
                (design.height - point.y) * area.size.height / design.height};
    }

    engine::Size design;
    engine::Rect area;
};

} // namespace desktop
