#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <vector>

/// What a window shows, from the upper left.
struct Screenshot {
    SDL_Color at(int x, int y) const { return pixels.at(y * width + x); }

    int width;
    int height;
    std::vector<SDL_Color> pixels;
};

/// A virtual X server of the test's own. SDL opens its windows there while it lives.
class XServer {
public:
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    /// As the server has it, so that only what was presented counts.
    static Screenshot look(SDL_Window* window);

private:
    pid_t process;
};
