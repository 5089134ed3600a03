#pragma once

#include <chrono>

namespace engine {

/// Turns real time into steps of a sixtieth of a second, whatever the display's own rate.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int stepsPerSecond = 60;
    static constexpr float stepSeconds = 1.0f / stepsPerSecond;

    explicit FrameClock(Time now) { restart(now); }

    /// Forgets the time up to `now`.
    void restart(Time now) { next = now + stepLength; }

    Time nextStep() const { return next; }

    /// How many steps have come due. A very long gap means that the process was held up, by a
    /// dialog or a suspended machine, and is not made up for.
    int takeSteps(Time now) {
        if (now < next)
            return 0;
        if (now - next > longestGap) {
            restart(now);
            return 1;
        }
        const auto steps = static_cast<int>((now - next) / stepLength) + 1;
        next += steps * stepLength;
        return steps;
    }

private:
    static constexpr auto stepLength = std::chrono::nanoseconds(1'000'000'000) / stepsPerSecond;
    static constexpr auto longestGap = std::chrono::milliseconds(500);

    Time next;
};

} // namespace engine
