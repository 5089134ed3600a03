#pragma once

namespace budge {

/// A cell of the board, or an offset between two. Columns grow to the right and rows upward.
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr Cell operator*(Cell a, int n) { return {a.column * n, a.row * n}; }
};

/// The playing field is columns and rows 1 to `fieldSize`.
constexpr int fieldSize = 7;

/// A stage is cleared when the player's piece is dropped with its anchor here.
constexpr Cell exitSpot{7, 1};

constexpr bool inField(Cell cell) {
    return cell.column >= 1 && cell.column <= fieldSize && cell.row >= 1 && cell.row <= fieldSize;
}

} // namespace budge
