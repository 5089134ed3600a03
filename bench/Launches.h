#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes(int process);

struct Launch {
    /// From the start of the process until the middle of the X screen is no longer black.
    double milliseconds;
    double megabytes;
};

/// Launches the programs in turn, many times over, and gives the median launch of each.
std::vector<Launch> timeLaunches(const std::vector<std::filesystem::path>& programs);

} // namespace bench
