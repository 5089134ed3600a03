#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file that the game cannot do without is missing or malformed. The message names the file.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem)
        : std::runtime_error(file + ": " + problem) {}
};

} // namespace engine
