#pragma once

#include "engine/Touch.h"

#include <SDL_events.h>

#include <optional>

namespace desktop {

struct TouchEvent {
    engine::TouchPhase phase;
    engine::Touch touch;
};

/// The touch that an event of the left mouse button or of a finger stands for, if any. A touch can
/// begin only inside the design area, but may move and end anywhere.
std::optional<TouchEvent> touchOf(const SDL_Event& event, engine::Size design, engine::Size window);

} // namespace desktop
