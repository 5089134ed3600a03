/*
 * A command-line tool that works in one of two ways. Normally it takes each chosen stage from the
 * book, either reading its drawing or generating it from its recipe, and writes a file for it.
 * With --targets it instead reads the finished files back, solves each and writes the table of
 * shortest lengths. The targets therefore need the files of all stages to be there first.
 */
#include "rules/Stages.h"
#include "stages/BoardDrawing.h"
#include "stages/Generator.h"
#include "stages/Solver.h"
#include "stages/StageBook.h"
#include "stages/StageStorage.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace {

using namespace budge;

constexpr const char* usage =
    "usage: generate-stages FOLDER [--seed N] [STAGE...]\n"
    "       generate-stages FOLDER --targets\n"
    "Makes the given stages, or all, from the stage book and writes them to FOLDER.\n"
    "  --seed N   use this seed in place of the book's\n"
    "  --targets  make no stage: solve those in FOLDER and write the table of move targets\n";

struct Options {
    std::filesystem::path folder;
    std::vector<int> stages;
    std::optional<int> seed;
    bool targets = false;
};

// The whole text must be a number: "12x", "+3" and an empty word give none, but a minus sign is
// accepted.
std::optional<int> numberIn(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, failure] = std::from_chars(text.data(), last, number);
    return failure == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

std::optional<Options> parseOptions(const std::vector<std::string_view>& words) {
    if (words.empty() || words.front().starts_with('-'))
        return std::nullopt;
    Options options;
    options.folder = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto stage = numberIn(words[i]);
        // --targets stands with the folder and nothing else; beside a seed or a stage it falls
        // through to the usage text.
        if (words[i] == "--targets" && words.size() == 2)
            options.targets = true;
        else if (words[i] == "--seed" && i + 1 < words.size() && numberIn(words[i + 1]))
            options.seed = numberIn(words[++i]);
        else if (stage && *stage >= 1 && *stage <= stageCount)
            options.stages.push_back(*stage);
        else
            return std::nullopt;
    }
    if (options.stages.empty()) {
        for (int stage = 1; stage <= stageCount; ++stage)
            options.stages.push_back(stage);
    }
    return options;
}

std::optional<StageBlocks> makeStage(int stage, std::optional<int> seed) {
    // A drawn stage involves no chance, so the seed has no effect on it.
    if (const auto* drawing = std::get_if<std::string_view>(&sourceOfStage(stage)))
        return parseDrawing(*drawing);
    // A copy, so that another seed leaves the book's recipe as it was.
    Recipe recipe = std::get<Recipe>(sourceOfStage(stage));
    if (seed)
        recipe.seed = static_cast<unsigned>(*seed);
    return generateStage(recipe, fullEffort, [&](GeneratorProgress progress) {
        std::cout << "Stage " << stage << ": " << progress.percent << "%, "
                  << (progress.faults ? std::to_string(*progress.faults) + " faults" : "none yet")
                  << std::endl;
    });
}

/// Returns whether every stage was made.
bool writeStages(const Options& options) {
    std::filesystem::create_directories(options.folder);
    bool allMade = true;
    for (const int stage : options.stages) {
        if (const auto blocks = makeStage(stage, options.seed)) {
            writeStage(options.folder / stageFileName(stage), *blocks);
            std::cout << "Wrote " << stageFileName(stage) << '\n' << drawBoard(*blocks) << '\n';
        } else {
            // A stage that cannot be found does not stop the rest; it only turns the exit status
            // into a failure.
            std::cerr << "Stage " << stage << ": nothing found; try another seed or recipe\n";
            allMade = false;
        }
    }
    return allMade;
}

void writeTargets(const std::filesystem::path& folder) {
    std::vector<int> targets;
    for (int stage = 1; stage <= stageCount; ++stage) {
        const auto solution = solve(readStage(folder / stageFileName(stage)));
        if (!solution)
            throw engine::AssetError(stageFileName(stage), "has no solution");
        targets.push_back(static_cast<int>(solution->size()));
        std::cout << "Stage " << stage << ": " << targets.back() << " moves" << std::endl;
    }
    // Written only once all stages are solved, so a stage without a solution leaves an earlier
    // table as it was.
    writeMoveTargets(folder / moveTargetsFileName, targets);
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << usage;
        return EXIT_FAILURE;
    }
    try {
        if (options->targets)
            writeTargets(options->folder);
        else if (!writeStages(*options))
            return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // An exception, unlike a stage that is not found, ends the run; files already written
        // stay.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
