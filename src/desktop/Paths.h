#pragma once

#include <filesystem>

namespace desktop {

/// Beside the program in a build folder, or under share/ once it is installed.
std::filesystem::path assetFolder();

/// Where the player's own files go. It may not exist yet.
std::filesystem::path saveFolder();

} // namespace desktop
