/*
 * Looks texts up in the strings file of the device's language, whose folder must join the search
 * path before the file is read. A file that cannot be read counts as empty.
 */
#include "app/StringsCache.h"

#include "engine/platform/Platform.h"

namespace budge {

using namespace engine;

std::string StringsCache::lookUp(std::string_view key, std::string_view fallback) {
    if (pairs.empty()) {
        const bool japanese = platform().device.language() == Language::Japanese;
        platform().files.addSearchPath(japanese ? "ja.lproj" : "en.lproj");
        pairs = parse(platform().files.read("Localizable.strings").value_or(""));
    }
    const auto found = pairs.find(key);
    return found == pairs.end() ? std::string(fallback) : found->second;
}

} // namespace budge
