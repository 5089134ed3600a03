#include "stages/Generator.h"

#include "stages/Critic.h"
#include "stages/LayoutMaker.h"
#include "stages/LoosenessGate.h"

#include <algorithm>

namespace budge {
namespace {

/// A single climb tends to get stuck on one idea. So the first climbs each start afresh, and the
/// rest go on from the most promising stage that any has met.
constexpr int climbCount = 8;
constexpr int freshClimbCount = 5;

/// A climb accepts a stage with up to this many more faults, and ever fewer towards its end.
constexpr int firstTolerance = 160;

/// What varying a layout costs, in positions.
constexpr std::size_t layoutEffort = 10;

/// A search may be a few times as large as that of the stage it is a variation of.
constexpr std::size_t searchGrowth = 3;
constexpr std::size_t leastPositionLimit = 8'000;
constexpr std::size_t mostPositionLimit = 80'000;

struct Candidate {
    StageBlocks blocks;
    std::size_t positions = 0;
    Verdict verdict;
};

void keepBetter(std::optional<Candidate>& kept, const Candidate& other) {
    if (!kept || other.verdict.faults < kept->verdict.faults)
        kept = other;
}

/// Simulated annealing: varies a layout again and again, and keeps what the critic likes.
class Climber {
public:
    explicit Climber(const Recipe& wanted) : recipe(wanted), dice(wanted.seed) {}

    void climb(std::size_t effort, bool afresh) {
        std::optional<Candidate> current = afresh ? std::nullopt : promising;
        StageBlocks base = current ? current->blocks : maker.fresh();
        LoosenessGate gate;
        for (std::size_t spent = 0; spent < effort; spent += layoutEffort) {
            const auto tolerance = static_cast<int>(firstTolerance * (effort - spent) / effort);
            const auto layout = maker.vary(base);
            if (!layout || Position(*layout) == Position(base))
                continue;
            spent += LoosenessGate::effort;
            if (!gate.admits(Position(*layout)))
                continue;

            const SearchResult search = searchStage(*layout, positionLimit(current));
            spent += search.positions;
            gate.learn(search.gaveUp);
            if (search.solution) {
                const Candidate next{*layout, search.positions, judge(recipe, *layout, search)};
                remember(next);
                if (!current ||
                    next.verdict.faults <= current->verdict.faults + dice.below(tolerance + 1))
                    current = next;
            }
            // Until some layout can be solved, the climb just wanders.
            base = current ? current->blocks : *layout;
        }
    }

    const std::optional<Candidate>& bestShippable() const { return shippable; }

private:
    static std::size_t positionLimit(const std::optional<Candidate>& current) {
        return std::clamp(current ? current->positions * searchGrowth : 0, leastPositionLimit,
                          mostPositionLimit);
    }

    void remember(const Candidate& candidate) {
        keepBetter(promising, candidate);
        if (candidate.verdict.shippable)
            keepBetter(shippable, candidate);
    }

    const Recipe& recipe;
    Dice dice;
    LayoutMaker maker{recipe, dice};
    std::optional<Candidate> promising;
    std::optional<Candidate> shippable;
};

} // namespace

std::optional<StageBlocks> generateStage(const Recipe& recipe, std::size_t effort,
                                         const std::function<void(GeneratorProgress)>& report) {
    Climber climber(recipe);
    const auto& best = climber.bestShippable();
    for (int climb = 1; climb <= climbCount; ++climb) {
        climber.climb(effort / climbCount, climb <= freshClimbCount);
        report(
            {100 * climb / climbCount, best ? std::optional(best->verdict.faults) : std::nullopt});
    }
    if (!best)
        return std::nullopt;
    return Position(best->blocks).blocks();
}

} // namespace budge
