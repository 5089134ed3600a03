#pragma once

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace budge {

/// Where a finger took hold of a sheet.
struct SheetGrip {
    engine::Vec2 touchDownPoint;
    engine::Vec2 grabOffset;

    void take(engine::Vec2 location, const engine::Node& sheet) {
        touchDownPoint = location;
        grabOffset = truncated(location - sheet.position);
    }

    /// Where the finger has pulled the sheet, in whole points and within its bounds.
    engine::Vec2 pull(engine::Vec2 location, engine::Vec2 least, engine::Vec2 most) const {
        const engine::Vec2 wanted = location - grabOffset;
        return engine::truncated(
            {std::clamp(wanted.x, least.x, most.x), std::clamp(wanted.y, least.y, most.y)});
    }

    bool isTap(engine::Vec2 location, float slack) const {
        const engine::Vec2 travel = location - touchDownPoint;
        return std::abs(travel.x) < slack && std::abs(travel.y) < slack;
    }
};

} // namespace budge
