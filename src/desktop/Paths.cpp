/*
 * Finds the assets from where the running program lies, and the save folder from the user's
 * environment.
 */
#include "desktop/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

namespace {

fs::path home() {
    if (const char* variable = std::getenv("HOME"); variable && *variable)
        return variable;
    // Without a usable HOME, the user database decides, and the root folder if it has no entry.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

} // namespace

fs::path assetFolder() {
    // This link names the running program, so the working directory does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    return fs::exists(beside) ? beside
                              : (programFolder / BUDGE_INSTALLED_ASSETS).lexically_normal();
}

fs::path saveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset.
    const bool usable = dataHome && fs::path(dataHome).is_absolute();
    return (usable ? fs::path(dataHome) : home() / ".local/share") / "budge-up";
}

} // namespace desktop
