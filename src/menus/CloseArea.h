#pragma once

#include "app/Design.h"
#include "engine/Menu.h"

namespace budge {

constexpr int closeAreaZ = 101;

/// An invisible button as large as the screen, which shields what lies under a window.
inline void addCloseArea(engine::Node& window, std::function<void()> onPress) {
    const auto wholeScreen = engine::unchanging("gamePlay_backGround_list.png");
    addButton(window, wholeScreen, centre, closeAreaZ, std::move(onPress)).opacity = 0;
}

} // namespace budge
