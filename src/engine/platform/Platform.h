#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Store.h"

namespace engine {

/// All that lies outside the game. The desktop supplies the real parts; tests supply their own.
struct Platform {
    Display& display;
    Audio& audio;
    Store& store;
    Files& files;
    Host& host;
    Device& device;
};

/// The platform of the current Runtime.
const Platform& platform();

inline Audio& audio() {
    return platform().audio;
}

/// One draw from the platform's random source, modulo `count`.
inline int randomBelow(std::size_t count) {
    return static_cast<int>(platform().device.random() % count);
}

} // namespace engine
