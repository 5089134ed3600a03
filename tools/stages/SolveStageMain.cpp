/*
 * Solves the stage files named on the command line and prints each board, its minimum and a
 * shortest solution. A file that cannot be read or solved does not stop the ones after it, but it
 * does make the exit status a failure. `printSolution` works on its own copy of the blocks and
 * moves them along as it prints.
 */
#include "stages/BoardDrawing.h"
#include "stages/Solver.h"
#include "stages/StageStorage.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace {

using namespace budge;

/// Far more than a stage may need, and still well under a gigabyte.
constexpr std::size_t positionLimit = 5'000'000;

std::string cellText(Cell cell) {
    return std::to_string(cell.column) + ',' + std::to_string(cell.row);
}

// A move runs along one axis, so `right` or `up` is zero and their sum is the signed distance.
// From 3,5 to 1,5 gives -2 and 0, printed as "left 2 (3,5 to 1,5)".
std::string slideText(Cell from, Cell to) {
    const int right = to.column - from.column;
    const int up = to.row - from.row;
    const std::string direction = right > 0 ? "right" : right < 0 ? "left" : up > 0 ? "up" : "down";
    return direction + ' ' + std::to_string(std::abs(right + up)) + " (" + cellText(from) + " to " +
           cellText(to) + ')';
}

/// Returns whether the stage was solved.
bool printSolution(StageBlocks blocks) {
    std::cout << drawBoard(blocks);
    const SearchResult search = searchStage(blocks, positionLimit);
    if (!search.solution) {
        std::cout << (search.gaveUp ? "Gave up" : "No solution");
        std::cout << " (" << search.positions << " positions)\n";
        return false;
    }
    std::cout << "Minimum: " << search.solution->size() << " moves (" << search.positions
              << " positions)\n";
    for (int number = 0; const auto& [piece, to] : *search.solution) {
        // Some shapes leave their anchor empty, so name a cell that one can take hold of.
        const Cell grip = cellsOf(*blocks[piece].shape).front();
        std::cout << std::setw(3) << ++number << ". " << symbolOf(blocks, piece) << ' '
                  << slideText(blocks[piece].anchor + grip, to + grip) << '\n';
        // The next line's starting cell and symbol are read from `blocks`, so the board must keep
        // up with the moves.
        blocks[piece].anchor = to;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> files(argv + 1, argv + argc);
    if (files.empty() || files.front().starts_with('-')) {
        std::cerr << "usage: solve-stage STAGE_FILE...\n"
                     "Prints each stage's board, its minimum and a shortest solution.\n";
        return EXIT_FAILURE;
    }
    bool allSolved = true;
    for (const auto& file : files) {
        try {
            const StageBlocks blocks = readStage(file);
            std::cout << file << '\n';
            // `&=` does not short-circuit, so later files are still solved and printed after a
            // failure.
            allSolved &= printSolution(blocks);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            allSolved = false;
        }
    }
    return allSolved ? EXIT_SUCCESS : EXIT_FAILURE;
}
