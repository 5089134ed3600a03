#pragma once

#include "desktop/MutedStderr.h"
#include "desktop/Owned.h"

#include <SDL_image.h>

#include <string>

namespace desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Null if the bytes are not a picture; SDL_GetError then tells why.
inline Surface decodePicture(const std::string& bytes) {
    const MutedStderr muted;
    return Surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

} // namespace desktop
