#pragma once

#include "engine/AssetError.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// One dictionary of a property list. It knows where it came from, so that whoever reads it can
/// say exactly what is wrong with the file.
struct PropertyEntry {
    std::string file;
    int index = 0;
    std::map<std::string, std::variant<int, std::string>> values;

    int integer(const std::string& key) const { return get<int>(key, "integer"); }
    const std::string& text(const std::string& key) const {
        return get<std::string>(key, "string");
    }
    AssetError error(const std::string& problem) const {
        return {file, "entry " + std::to_string(index) + ": " + problem};
    }

private:
    template <class T>
    const T& get(const std::string& key, const char* typeName) const {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<T>(found->second))
            throw error(std::string("no ") + typeName + " \"" + key + "\"");
        return std::get<T>(found->second);
    }
};

/// A property list whose root is an array of dictionaries.
using PropertyList = std::vector<PropertyEntry>;

inline void requireEntries(const PropertyList& list, std::size_t count, const std::string& file) {
    if (list.size() < count)
        throw PropertyEntry{file, static_cast<int>(list.size()), {}}.error(
            "missing; the list needs " + std::to_string(count) + " entries");
}

} // namespace engine
