/*
 * Runs an Xvfb process for as long as an XServer lives, and reads a window's pixels back from it.
 * The constructor waits on a pipe for the display number and puts it into the environment, so it
 * has to run before SDL starts its video. The destructor ends the process and reaps it.
 */
#include "support/XServer.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

XServer::XServer() {
    int channel[2];
    if (pipe(channel) != 0 || (process = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Standard output becomes the pipe, and -displayfd 1 has the server write its number
        // there.
        dup2(channel[1], STDOUT_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1200x2000x24", "-noreset",
               "-nolisten", "tcp", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this end still open, the read below would never see the end of the pipe if Xvfb failed
    // to start.
    close(channel[1]);
    // Once it is ready, the server names the display that it found free.
    std::string display = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(channel[0]);
    if (display == ":")
        throw std::runtime_error("cannot start Xvfb");
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

XServer::~XServer() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

Screenshot XServer::look(SDL_Window* window) {
    SDL_SysWMinfo system{};
    // SDL fills in the window's details only for a caller that states its version first.
    SDL_VERSION(&system.version);
    SDL_GetWindowWMInfo(window, &system);
    Screenshot shot{};
    SDL_GetWindowSize(window, &shot.width, &shot.height);
    // On SDL's own connection, where the request comes after the drawing.
    XImage* image = XGetImage(system.info.x11.display, system.info.x11.window, 0, 0, shot.width,
                              shot.height, AllPlanes, ZPixmap);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Red is in bits 16 to 23, so 0x204060 becomes 32, 64, 96.
            const auto pixel = XGetPixel(image, x, y);
            shot.pixels.push_back({Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), 255});
        }
    }
    XDestroyImage(image);
    return shot;
}
