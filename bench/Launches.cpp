/*
 * Measures how long programs take to light a black X screen, and how much memory they then hold.
 * Each launch polls one pixel, kills the program once it is lit and waits for black again, so that
 * the next starts from the same state. Anything else that lights the pixel spoils the figures.
 */
#include "Launches.h"

#include "desktop/Owned.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int launchCount = 15;
constexpr double patienceMilliseconds = 10'000;

bool screenIsLit(Display* display) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                              DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the 24 bits of colour.
    const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

Launch launch(Display* display, std::string program) {
    const auto start = Clock::now();
    // Both waits count from the start of the launch and share its ten seconds.
    const auto awaitScreen = [&](bool lit) {
        while (screenIsLit(display) != lit) {
            if (millisecondsSince(start) > patienceMilliseconds)
                throw std::runtime_error("gave up on " + program);
            std::this_thread::sleep_for(1ms);
        }
    };

    pid_t process = 0;
    char* arguments[] = {program.data(), nullptr};
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    awaitScreen(true);
    // Memory has to be read while the process still lives.
    const Launch result{millisecondsSince(start), residentMegabytes(process)};
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    awaitScreen(false);
    return result;
}

} // namespace

double residentMegabytes(int process) {
    double pages = 0;
    // The second number, the resident pages, overwrites the first, the total size. A process that
    // is gone gives 0.
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::vector<Launch> timeLaunches(const std::vector<std::filesystem::path>& programs) {
    const desktop::Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display)
        throw std::runtime_error("no X display");
    std::vector<std::vector<Launch>> launches(programs.size());
    // Taking turns spreads a passing load on the machine over all programs.
    for (int round = 0; round < launchCount; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i)
            launches[i].push_back(launch(display.get(), programs[i]));
    }
    std::vector<Launch> medians;
    for (auto& ofOneProgram : launches) {
        std::ranges::sort(ofOneProgram, {}, &Launch::milliseconds);
        // Of 15 sorted launches, number 7 has seven on either side. Its memory comes along, and is
        // not a median itself.
        medians.push_back(ofOneProgram[launchCount / 2]);
    }
    return medians;
}

} // namespace bench
