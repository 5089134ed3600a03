#pragma once

#include "rules/StageFile.h"
#include "stages/Recipe.h"

#include <functional>

namespace budge {

struct GeneratorProgress {
    int percent = 0;
    /// The faults of the best stage so far, if there is one.
    std::optional<int> faults;
};

/// The effort with which the game's stages were made: about half a minute each.
constexpr std::size_t fullEffort = 160'000'000;

/// Looks for the stage that follows the recipe with the fewest faults; there may be none. Effort
/// is counted in positions searched and not in time, so a recipe always gives the same stage.
std::optional<StageBlocks> generateStage(const Recipe& recipe, std::size_t effort,
                                         const std::function<void(GeneratorProgress)>& report);

} // namespace budge
