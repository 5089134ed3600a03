#include "desktop/Window.h"

#include "desktop/Report.h"
#include "desktop/Surface.h"

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

/// Leaves room for a title bar.
constexpr int decorationHeight = 48;

std::runtime_error noDisplay(const std::string& cause) {
    return std::runtime_error("cannot open a window: " + cause);
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A release outside the window still ends the touch.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const MutedStderr muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw noDisplay(SDL_GetError());

    // Left to choose, SDL settles for a driver that shows nothing rather than fail.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw noDisplay("no display is available");
    }
}

Window::Window(const char* title, engine::Size wanted) {
    float fit = 1;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        fit = std::min({fit, static_cast<float>(usable.w) / wanted.width,
                        static_cast<float>(usable.h - decorationHeight) / wanted.height});
    // Asking for OpenGL now saves the renderer from making the window a second time.
    for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(wanted.width * fit),
                                      static_cast<int>(wanted.height * fit),
                                      kind | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window)
            return;
    }
    throw noDisplay(SDL_GetError());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setIcon(const std::string& png) {
    if (const Surface icon = decodePicture(png))
        SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::showDialog(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 window.get()) != 0)
        report(std::string("cannot show a dialog: ") + SDL_GetError());
    // Clicks and touches on the game behind the dialog must not act now that it has gone.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN);
    SDL_FlushEvent(SDL_FINGERDOWN);
}

void Window::openInBrowser(const std::string& link) {
    // SDL hands the link to the desktop's opener as one argument, without a shell.
    if (SDL_OpenURL(link.c_str()) != 0)
        report("cannot open " + link + ": " + SDL_GetError());
}

} // namespace desktop
