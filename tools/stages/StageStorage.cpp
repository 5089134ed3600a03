/*
 * Reads and writes stages and move targets as XML property lists. Reading loads the whole file and
 * leaves its meaning to the parsers in the rules. Writing builds the text of one dictionary per
 * block or target, then wraps them all in a single array.
 */
#include "stages/StageStorage.h"

#include "desktop/plist/PropertyListXml.h"

#include <fstream>
#include <sstream>

namespace budge {
namespace {

engine::PropertyList readList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw engine::AssetError(file.string(), "cannot be read");
    std::ostringstream xml;
    xml << in.rdbuf();
    return desktop::parsePropertyList(xml.str(), file.string());
}

void writeList(const std::filesystem::path& file, const std::vector<std::string>& dictionaries) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (const auto& dictionary : dictionaries)
        out << "  <dict>\n" << dictionary << "  </dict>\n";
    out << "</array>\n</plist>\n";
    // One check at the end is enough: a failed open or write leaves the stream in a failed state,
    // and the flush brings out errors still hidden by buffering.
    if (!out.flush())
        throw engine::AssetError(file.string(), "cannot be written");
}

std::string keyLine(const std::string& key, int number) {
    return "    <key>" + key + "</key><integer>" + std::to_string(number) + "</integer>\n";
}

// Nothing is escaped, so neither argument may hold characters that are special in XML, such as an
// ampersand.
std::string keyLine(const std::string& key, std::string_view text) {
    return "    <key>" + key + "</key><string>" + std::string(text) + "</string>\n";
}

} // namespace

StageBlocks readStage(const std::filesystem::path& file) {
    return parseStage(readList(file));
}

void writeStage(const std::filesystem::path& file, const StageBlocks& blocks) {
    std::vector<std::string> dictionaries;
    for (const auto& [shape, anchor] : blocks) {
        // A block without a shape makes `value` throw here, before `writeList` opens the file and
        // empties it.
        dictionaries.push_back(keyLine("type", typeNameOf(shape.value())) +
                               keyLine("position_x", anchor.column) +
                               keyLine("position_y", anchor.row));
    }
    writeList(file, dictionaries);
}

std::vector<int> readMoveTargets(const std::filesystem::path& file) {
    return parseMoveTargets(readList(file));
}

void writeMoveTargets(const std::filesystem::path& file, const std::vector<int>& targets) {
    std::vector<std::string> dictionaries;
    for (const int target : targets)
        dictionaries.push_back(keyLine("clearMove", target));
    writeList(file, dictionaries);
}

} // namespace budge
