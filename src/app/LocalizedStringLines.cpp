#include "app/LocalizedStringLines.h"

#include "app/LocalizedString.h"

#include <sstream>

namespace budge {
namespace {

StringsCache::Pairs parseLines(std::string_view text) {
    StringsCache::Pairs pairs;
    std::istringstream lines{std::string(text.substr(0, text.find('\0')))};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // The character before the sign is taken to be a blank or the key's closing quote.
        const std::string key = equals == 0 ? line : line.substr(0, equals - 1);
        std::string value = line.substr(equals + 1);
        value.erase(value.find_last_not_of(" \";") + 1);
        pairs.emplace(trim(key, " \""), trim(value, " \""));
    }
    return pairs;
}

} // namespace

LocalizedStringLines::LocalizedStringLines() : StringsCache(parseLines) {}

} // namespace budge
