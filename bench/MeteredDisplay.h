/*
 * Passes every call on to the real display, and counts frames, pictures and texts on the way.
 * Whoever measures clears `counts` beforehand, while `corners` is replaced with each frame. The
 * real display is held by reference and must outlive this one.
 */
#pragma once

#include "engine/platform/Display.h"

#include <ctime>

namespace bench {

// The clock chosen decides whether one thread or the whole process is measured.
inline double cpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The real display, with a count of what is asked of it.
class MeteredDisplay final : public engine::Display {
public:
    struct Counts {
        int frames = 0;
        int pictures = 0;
        int texts = 0;
        /// This thread's time in `present`.
        double rasterMilliseconds = 0;
    };

    explicit MeteredDisplay(engine::Display& display) : real(display) {}

    void setDesignSize(engine::Size size) override { real.setDesignSize(size); }

    engine::TexturePtr loadPicture(const std::string& name) override {
        ++counts.pictures;
        return real.loadPicture(name);
    }

    engine::TexturePtr renderText(const std::string& text, engine::Font font) override {
        ++counts.texts;
        return real.renderText(text, font);
    }

    void present(const engine::Frame& frame) override {
        ++counts.frames;
        corners.clear();
        for (const engine::Quad& quad : frame.quads)
            corners.push_back(quad.corners.front());
        // The thread's clock stands still while the thread sleeps, so waiting for the screen is
        // not counted as drawing.
        const double start = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        real.present(frame);
        counts.rasterMilliseconds += cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
    }

    Counts counts;
    /// One corner of everything in the last frame.
    std::vector<engine::Vec2> corners;

private:
    engine::Display& real;
};

} // namespace bench
