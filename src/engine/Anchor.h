#pragma once

#include "engine/Geometry.h"

/// The usual values of Node::anchor.
namespace engine::anchors {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 lowerLeft{0, 0};
constexpr Vec2 upperLeft{0, 1};
constexpr Vec2 bottom{0.5f, 0};
constexpr Vec2 right{1, 0.5f};

} // namespace engine::anchors
