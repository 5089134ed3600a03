#pragma once

#include "engine/platform/Files.h"

#include <filesystem>
#include <vector>

namespace desktop {

/// The assets folder. Its data, pictures and sounds are on the search paths from the start.
class AssetFiles : public engine::Files {
public:
    explicit AssetFiles(std::filesystem::path folder) : root(std::move(folder)) {}

    void addSearchPath(const std::string& folder) override;
    std::optional<std::string> read(const std::string& name) const override;
    engine::PropertyList readPropertyList(const std::string& name) const override;

    /// For a file that the game cannot do without: throws an AssetError if it cannot be read.
    std::string require(const std::string& name) const;

private:
    std::filesystem::path root;
    std::vector<std::string> searchPaths{"pictures", "sounds", "data"};
};

} // namespace desktop
