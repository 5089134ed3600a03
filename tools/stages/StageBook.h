#pragma once

#include "stages/Recipe.h"

#include <string_view>
#include <variant>

namespace budge {

/// Where a stage comes from: a drawing laid by hand (see BoardDrawing.h), or a recipe.
using StageSource = std::variant<std::string_view, Recipe>;

/// The source of one of the game's stages, by its number.
const StageSource& sourceOfStage(int stage);

} // namespace budge
