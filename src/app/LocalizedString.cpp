/*
 * Answers lookups from a cache of parsed statements that is shared through the runtime. Parsing
 * rests on split() and trim(), first at semicolons and then at equals signs.
 */
#include "app/LocalizedString.h"

#include "app/StringsCache.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace budge {
namespace {

constexpr std::string_view blanks = " \t\v\r\n";

StringsCache::Pairs parseStatements(std::string_view text) {
    StringsCache::Pairs pairs;
    // A statement keeps its quotes, so that an empty value can be told from none.
    for (const std::string& statement : split(text, ";", blanks)) {
        // This split also strips quotes. A value ends at its next equals sign: "a" = "b=c" gives
        // a, b and c, of which c is dropped.
        const auto parts = split(statement, "=");
        if (parts.size() >= 2)
            pairs.emplace(parts[0], parts[1]);
    }
    return pairs;
}

struct StatementCache : StringsCache {
    StatementCache() : StringsCache(parseStatements) {}
};

} // namespace

std::string LocalizedString(std::string_view key, std::string_view fallback) {
    return engine::runtime().shared<StatementCache>().lookUp(key, fallback);
}

bool languageProbe(TextLookup lookup) {
    // Without the key the fallback comes back, which differs from the Japanese text and so gives
    // false.
    return lookup("pemu", "pemu") == "ペム";
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters,
                               std::string_view padding) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Past the last delimiter the search gives npos, which the minimum turns into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start)
            pieces.push_back(trim(text.substr(start, end - start), padding));
        start = end + 1;
    }
    return pieces;
}

std::string trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

} // namespace budge
