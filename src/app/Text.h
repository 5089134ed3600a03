#pragma once

#include <string>

namespace budge {

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Minutes and seconds, as in "01:05". The minutes are not capped.
std::string clockText(int seconds);

} // namespace budge
