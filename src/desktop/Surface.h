/*
 * Owns SDL surfaces and helps to measure them, walk their pixels and decode them from memory.
 */
#pragma once

#include "desktop/MutedStderr.h"
#include "desktop/Owned.h"
#include "engine/Geometry.h"

#include <SDL_image.h>

#include <span>
#include <string>

namespace desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline engine::Size sizeOf(const SDL_Surface& surface) {
    return {static_cast<float>(surface.w), static_cast<float>(surface.h)};
}

inline std::span<SDL_Color> rowOf(const SDL_Surface& rgba, int row) {
    // A row can be padded, so the step is the pitch and not the width: with a pitch of 16 bytes,
    // rows of 3 pixels start 4 apart.
    return {static_cast<SDL_Color*>(rgba.pixels) + row * (rgba.pitch / sizeof(SDL_Color)),
            static_cast<std::size_t>(rgba.w)};
}

/// Null if the bytes are not a picture; SDL_GetError then tells why.
inline Surface decodePicture(const std::string& bytes) {
    const MutedStderr muted;
    return Surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

} // namespace desktop
