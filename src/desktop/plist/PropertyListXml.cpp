/*
 * Reads an XML property list, an array of dictionaries, into entries in the same order. Broken
 * structure throws, while values other than strings and whole numbers are skipped.
 */
#include "desktop/plist/PropertyListXml.h"

#include <pugixml.hpp>

#include <charconv>

namespace desktop {
namespace {

bool named(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

void readDictionary(pugi::xml_node dictionary, engine::PropertyEntry& entry) {
    if (!named(dictionary, "dict"))
        throw entry.error("not a dictionary");
    for (auto key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        const auto value = key.next_sibling();
        // Two keys in a row mean that a value is missing. Going on would shift the pairs by one
        // and take keys for values.
        if (!named(key, "key") || !value || named(value, "key"))
            throw entry.error("keys and values do not pair up");
        const std::string name = key.child_value();
        const std::string_view text = value.child_value();
        if (named(value, "string")) {
            entry.values.emplace(name, std::string(text));
        } else if (named(value, "integer")) {
            int number = 0;
            const char* last = text.data() + text.size();
            const auto [end, failure] = std::from_chars(text.data(), last, number);
            // The number has to fill the whole text and fit an int, so "12px", an empty text or an
            // overflow leaves the key out.
            if (failure == std::errc{} && end == last)
                entry.values.emplace(name, number);
        }
    }
}

} // namespace

engine::PropertyList parsePropertyList(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    // These options drop comments and blank text, so siblings in a dictionary are its keys and
    // values alone.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result)
        throw engine::AssetError(file, std::string("malformed XML: ") + result.description());
    // A missing element gives a null node with an empty name, which the next check refuses.
    const auto root = document.child("plist").first_child();
    if (!named(root, "array"))
        throw engine::AssetError(file, "not a property list of an array");

    engine::PropertyList list;
    for (const auto dictionary : root.children()) {
        engine::PropertyEntry entry{file, static_cast<int>(list.size()), {}};
        readDictionary(dictionary, entry);
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace desktop
