/*
 * Looks an asset up by trying each search path under the root in turn, so the earliest folder with
 * a readable file of that name wins. `read` gives a miss back as an empty optional; `require`
 * turns it into an exception, and property lists go through `require`.
 */
#include "desktop/AssetFiles.h"

#include "desktop/plist/PropertyListXml.h"

#include <algorithm>
#include <fstream>

namespace desktop {

void AssetFiles::addSearchPath(const std::string& folder) {
    if (std::ranges::count(searchPaths, folder) == 0)
        searchPaths.push_back(folder);
}

std::optional<std::string> AssetFiles::read(const std::string& name) const {
    for (const std::string& folder : searchPaths) {
        const auto path = root / folder / name;
        std::error_code missing;
        const auto size = std::filesystem::file_size(path, missing);
        if (missing)
            continue;
        std::string bytes(size, '\0');
        // A read that comes up short fails the stream, so a file that cannot be opened or read
        // whole counts as absent and the next folder is tried. An empty file succeeds with empty
        // bytes.
        if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
            return bytes;
    }
    return std::nullopt;
}

std::string AssetFiles::require(const std::string& name) const {
    auto bytes = read(name);
    if (!bytes)
        throw engine::AssetError(name, "not found in " + root.string());
    return std::move(*bytes);
}

engine::PropertyList AssetFiles::readPropertyList(const std::string& name) const {
    return parsePropertyList(require(name), name);
}

} // namespace desktop
