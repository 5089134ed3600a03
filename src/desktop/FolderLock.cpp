#include "desktop/FolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace desktop {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // This closes on exec, so a browser that we start does not keep the lock.
    handle.reset(opendir(folder.c_str()));
    if (handle && flock(dirfd(handle.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("the game is already running with the save in " + folder.string());
}

} // namespace desktop
