/*
 * Does the arithmetic for nested coordinate systems, including the way back from an outer point to
 * an inner one.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Vec2 Transform::revert(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The infinite x lies in no finite rectangle, so a hit test against a node scaled to nothing
    // fails.
    if (determinant == 0)
        return {std::numeric_limits<float>::infinity(), 0};
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // Axes are directions, so they are turned without the outer origin. Only the inner origin is a
    // point.
    const Transform turn{outer.xAxis, outer.yAxis, {}};
    return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), outer.apply(inner.origin)};
}

} // namespace engine
