#pragma once

#include "engine/PropertyList.h"

#include <optional>

namespace budge {

constexpr int parrotCount = 70;
constexpr const char* parrotListFileName = "newParrotGetList.plist";

/// How a parrot stands in its window.
enum class ParrotHeight {
    Up,   ///< On the upper line.
    Mid,  ///< On the upper line, with its tail hanging below.
    Down, ///< On the lower line.
};

struct Parrot {
    std::string picture;
    ParrotHeight height;
    int birdCode;
    /// The key of its name in the strings files.
    std::string nameKey;
};

/// Parrot number N is at index N - 1. Throws an AssetError unless all of them are there and valid.
std::vector<Parrot> parseParrotList(const engine::PropertyList& entries);

/// The number of the parrot that the clear of a `clearedCount`th stage wins. Beyond the first set's
/// fifty, only every other clear wins one.
std::optional<int> parrotWonAt(int clearedCount);

} // namespace budge
