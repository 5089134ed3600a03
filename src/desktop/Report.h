#pragma once

#include <iostream>
#include <string>

namespace desktop {

/// Tells the user of a problem, in one line.
inline void report(const std::string& problem) {
    std::cerr << "budge-up: " + problem + '\n';
}

} // namespace desktop
