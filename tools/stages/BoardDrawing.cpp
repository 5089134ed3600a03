/*
 * Turns a list of pieces into text and text back into pieces. Drawing asks, cell by cell, which
 * piece covers it; reading goes the other way, gathering the cells of each character into one set
 * and then finding the shape with that outline. The player and the fixtures are told by their
 * fixed characters, since their outlines alone would name other shapes.
 */
#include "stages/BoardDrawing.h"

#include "stages/Position.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace budge {
namespace {

constexpr char freeSymbol = '.';
constexpr char playerSymbol = '@';
constexpr char fixtureSymbol = '#';
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::map<char, Bitboard> cellsBySymbol(std::string_view drawing) {
    std::string symbols(drawing);
    std::erase_if(symbols, [](unsigned char symbol) { return std::isspace(symbol); });
    if (symbols.size() != fieldSize * fieldSize)
        throw std::invalid_argument("a drawing needs one character for each cell of the field");

    std::map<char, Bitboard> cells;
    for (int i = 0; const char symbol : symbols) {
        // The text runs from the top row down, while rows count from the bottom: character 0 is
        // column 1 of row 7, and character 48 is column 7 of row 1.
        if (symbol != freeSymbol)
            cells[symbol] |= bitOf({i % fieldSize + 1, fieldSize - i / fieldSize});
        ++i;
    }
    return cells;
}

/// All fixtures share a symbol and may touch, so they are peeled off one by one.
void addAll(StageBlocks& blocks, BlockShape shape, Bitboard cells, char symbol) {
    while (cells != 0) {
        // The leftmost cell of the lowest row left can only be the first cell of a piece, as
        // nothing remains before it.
        const Cell anchor = anchorOf(shape, cells);
        // The anchor is tested first because `bitsOf` expects a piece inside the field.
        if (!inField(anchor) || (bitsOf(shape, anchor) & ~cells) != 0)
            throw std::invalid_argument(std::string("'") + symbol + "' has the wrong shape");
        cells &= ~bitsOf(shape, anchor);
        blocks.push_back({shape, anchor});
    }
}

} // namespace

char symbolOf(const StageBlocks& blocks, std::size_t piece) {
    if (blocks.at(piece).shape == BlockShape::Player)
        return playerSymbol;
    if (blocks.at(piece).shape == BlockShape::Zero)
        return fixtureSymbol;
    return letters[piece % letters.size()];
}

std::string drawBoard(const StageBlocks& blocks) {
    std::string drawing;
    for (int row = fieldSize; row >= 1; --row) {
        for (int column = 1; column <= fieldSize; ++column) {
            char symbol = freeSymbol;
            for (std::size_t piece = 0; piece < blocks.size(); ++piece) {
                const auto& [shape, anchor] = blocks[piece];
                if (shape && (bitsOf(*shape, anchor) & bitOf({column, row})) != 0)
                    symbol = symbolOf(blocks, piece);
            }
            drawing += {symbol, column < fieldSize ? ' ' : '\n'};
        }
    }
    return drawing;
}

StageBlocks parseDrawing(std::string_view drawing) {
    StageBlocks blocks;
    for (const auto& [symbol, cells] : cellsBySymbol(drawing)) {
        if (symbol == playerSymbol)
            addAll(blocks, BlockShape::Player, cells, symbol);
        else if (symbol == fixtureSymbol)
            addAll(blocks, BlockShape::Zero, cells, symbol);
        else if (const auto shape = shapeOfBits(cells))
            blocks.push_back({shape, anchorOf(*shape, cells)});
        else
            throw std::invalid_argument(std::string("'") + symbol + "' is no shape of the game");
    }
    // The map yields pieces in the order of their characters; the round trip through Position
    // sorts them by their first cells.
    return Position(blocks).blocks();
}

} // namespace budge
