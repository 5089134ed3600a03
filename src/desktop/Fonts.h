#pragma once

#include "desktop/Surface.h"
#include "engine/platform/Display.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

namespace desktop {

/// The system's fonts, found through fontconfig.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// White text in the nearest installed face; for Japanese, the nearest that has it.
    Surface render(const std::string& text, engine::Font font);

private:
    TTF_Font* face(engine::Font font, bool japanese);

    std::map<std::tuple<std::string, int, bool>, Owned<TTF_Font, TTF_CloseFont>> faces;
};

} // namespace desktop
