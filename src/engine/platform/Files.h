#pragma once

#include "engine/PropertyList.h"

#include <optional>
#include <string>

namespace engine {

/// The game's read-only assets, found by file name along a list of search paths.
class Files {
public:
    virtual ~Files() = default;

    /// Appends a folder of the assets to the search paths.
    virtual void addSearchPath(const std::string& folder) = 0;

    /// The file's bytes; nothing if it cannot be read.
    virtual std::optional<std::string> read(const std::string& name) const = 0;

    /// Throws an AssetError if the file is missing or malformed.
    virtual PropertyList readPropertyList(const std::string& name) const = 0;
};

} // namespace engine
