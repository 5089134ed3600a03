#pragma once

#include "desktop/Owned.h"

#include <dirent.h>

#include <filesystem>

namespace desktop {

/// Keeps a save folder to one copy of the game, since two would overwrite each other's records.
/// The lock is on the folder itself, so it needs no room and ends with the process.
class FolderLock {
public:
    /// Throws if another copy has the folder. One that cannot be made or locked goes unguarded.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Owned<DIR, closedir> handle;
};

} // namespace desktop
