/*
 * Translates a mouse or finger event of SDL into a touch in design coordinates, or into nothing.
 * `windowTouchOf` picks out the events that count and places them in the window; `touchOf` then
 * maps the location through the Letterbox and turns away touches that begin outside the design
 * area.
 */
#include "desktop/Pointers.h"

#include "desktop/Letterbox.h"

#include <limits>

namespace desktop {

using namespace engine;

namespace {

// The mouse needs an id of its own beside those that SDL gives to fingers.
constexpr TouchId mouseId = std::numeric_limits<TouchId>::min();

/// In window coordinates. SDL can echo a finger as the mouse and the mouse as a finger; echoes are
/// dropped.
std::optional<TouchEvent> windowTouchOf(const SDL_Event& event, Size window) {
    const auto mouse = [](TouchPhase phase, const auto& source) -> std::optional<TouchEvent> {
        if (source.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return {{phase, {mouseId, {static_cast<float>(source.x), static_cast<float>(source.y)}}}};
    };
    const auto finger = [&](TouchPhase phase) -> std::optional<TouchEvent> {
        const auto& source = event.tfinger;
        if (source.touchId == SDL_MOUSE_TOUCHID)
            return std::nullopt;
        // SDL gives a finger's position as a fraction of the window, so 0.5 in a width of 800 is
        // 400. The mouse comes in window coordinates already.
        return {{phase, {source.fingerId, {source.x * window.width, source.y * window.height}}}};
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                     event.button);
    case SDL_MOUSEMOTION:
        // Motion without the left button held is hovering, not a touch.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
            return std::nullopt;
        return mouse(TouchPhase::Moved, event.motion);
    case SDL_FINGERDOWN:
        return finger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return finger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return finger(TouchPhase::Ended);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<TouchEvent> touchOf(const SDL_Event& event, Size design, Size window) {
    auto found = windowTouchOf(event, window);
    if (!found)
        return std::nullopt;
    Vec2& location = found->touch.location;
    location = Letterbox(design, window).toDesign(location);
    // A 320x480 design in a 640x480 window starts at x 160, so a press at x 100 maps to -60 and is
    // dropped. Moves and ends pass from anywhere, so that a touch begun inside gets its end; they
    // can also arrive for one whose beginning was dropped.
    if (found->phase == TouchPhase::Began && !Rect{{}, design}.contains(location))
        return std::nullopt;
    return found;
}

} // namespace desktop
