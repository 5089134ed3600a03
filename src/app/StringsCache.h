#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace budge {

/// The pairs of the device language's strings file, as one parser sees them. The file is read on
/// the first lookup, and again only for as long as it has given nothing.
class StringsCache {
public:
    using Pairs = std::map<std::string, std::string, std::less<>>;
    using Parser = Pairs (*)(std::string_view text);

    explicit StringsCache(Parser parser) : parse(parser) {}

    std::string lookUp(std::string_view key, std::string_view fallback);

private:
    Parser parse;
    Pairs pairs;
};

} // namespace budge
