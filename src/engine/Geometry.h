#pragma once

namespace engine {

/// A point or an offset in design points. The origin is at the lower left and y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) {
        return {a.x / divisor, a.y / divisor};
    }
};

/// Both coordinates cut to whole points, toward zero.
Vec2 truncated(Vec2 point);

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
               point.y <= origin.y + size.height;
    }
};

/// One coordinate system seen from another: where its unit axes point and where its origin lies.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The point that `apply` takes to `point`. A system scaled to nothing gives no finite point.
    Vec2 revert(Vec2 point) const;

    /// First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

} // namespace engine
