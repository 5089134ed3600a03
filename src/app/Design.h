#pragma once

#include "engine/Geometry.h"

namespace budge {

/// Every screen is laid out for this size, which the engine scales to the real window.
constexpr engine::Size designSize{640, 1136};
constexpr engine::Vec2 centre{designSize.width / 2, designSize.height / 2};

constexpr engine::Vec2 fromCentre(float x, float y) {
    return centre + engine::Vec2{x, y};
}

constexpr const char* boldFont = "Verdana-Bold";

/// Windows and menus that open over a screen lie above all of it.
constexpr int overlayZ = 100;
/// The opacity of the black behind those that dim the screen.
constexpr float overlayShade = 150;

} // namespace budge
