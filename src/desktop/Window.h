#pragma once

#include "desktop/Owned.h"
#include "engine/Geometry.h"

#include <SDL.h>

#include <string>

namespace desktop {

/// The game's window, and the window system for as long as it is open.
class Window {
public:
    /// As large as `wanted`, or smaller in proportion if the display is. Throws if there is none.
    Window(const char* title, engine::Size wanted);

    SDL_Window* handle() const { return window.get(); }
    /// In the coordinates of pointer events.
    engine::Size size() const;

    void setIcon(const std::string& png);
    void showDialog(const std::string& title, const std::string& text);
    static void openInBrowser(const std::string& link);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
};

} // namespace desktop
