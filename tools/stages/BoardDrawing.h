#pragma once

#include "rules/StageFile.h"

#include <string>
#include <string_view>

namespace budge {

// A drawing shows a board as text, top row first: '.' is a free cell, '@' the player, '#' a
// fixture, and every other piece has a letter of its own. White space means nothing.

/// The character that `drawBoard` gives to a piece.
char symbolOf(const StageBlocks& blocks, std::size_t piece);

std::string drawBoard(const StageBlocks& blocks);

/// The pieces, from the lower left. Throws std::invalid_argument if the drawing is not of a whole
/// field or shows a shape that the game does not have.
StageBlocks parseDrawing(std::string_view drawing);

} // namespace budge
