#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

using TouchId = std::int64_t;

/// One finger, at a place in design coordinates.
struct Touch {
    TouchId id = 0;
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace engine
