/*
 * Reads the parrots from a property list and tells which one a clear wins. The parser checks the
 * number of entries first, then each bird code, and throws at the first bad one. File order is
 * kept, because it numbers the parrots.
 */
#include "rules/ParrotList.h"

#include "rules/BirdCode.h"
#include "rules/Stages.h"

namespace budge {
namespace {

ParrotHeight heightNamed(const std::string& name) {
    if (name == "up")
        return ParrotHeight::Up;
    // Any other text, even an empty one, counts as Down.
    return name == "mid" ? ParrotHeight::Mid : ParrotHeight::Down;
}

} // namespace

std::vector<Parrot> parseParrotList(const engine::PropertyList& entries) {
    engine::requireEntries(entries, parrotCount, parrotListFileName);
    std::vector<Parrot> parrots;
    for (const auto& entry : entries) {
        const int code = entry.integer("type");
        if (!isBirdCode(code))
            throw entry.error("\"type\" " + std::to_string(code) + " is not a bird code");
        parrots.push_back(
            {entry.text("getParrot"), heightNamed(entry.text("height")), code, entry.text("name")});
    }
    return parrots;
}

std::optional<int> parrotWonAt(int clearedCount) {
    // The nine parrots that the player starts with are numbered between the two sets'.
    constexpr int lastStarter = 59;
    if (!inSecondSet(clearedCount))
        return clearedCount;
    // Clear 51 wins none; clear 52 is 2 beyond and wins number 59 + 1 = 60.
    const int beyond = clearedCount - firstSetStageCount;
    return beyond % 2 == 0 ? std::optional(lastStarter + beyond / 2) : std::nullopt;
}

} // namespace budge
