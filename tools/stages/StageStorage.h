#pragma once

#include "rules/StageFile.h"

#include <filesystem>

namespace budge {

// The game's stage files on disk. Each function throws an AssetError that names the file.

StageBlocks readStage(const std::filesystem::path& file);
void writeStage(const std::filesystem::path& file, const StageBlocks& blocks);

std::vector<int> readMoveTargets(const std::filesystem::path& file);
void writeMoveTargets(const std::filesystem::path& file, const std::vector<int>& targets);

} // namespace budge
