#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace budge {

/// The text of `key` in the device's language, or `fallback`. This reader takes the strings file as
/// statements `key = value;`, wherever its lines break.
std::string LocalizedString(std::string_view key, std::string_view fallback);

using TextLookup = std::string (*)(std::string_view key, std::string_view fallback);

/// Whether the strings file in use is the Japanese one.
bool languageProbe(TextLookup lookup = LocalizedString);

/// The pieces between any of the `delimiters`, without the `padding` around them: blanks and
/// quotes. Delimiters in a row give no piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiters,
                               std::string_view padding = " \t\v\r\n\"'");

/// Without any of the `characters` at either end.
std::string trim(std::string_view text, std::string_view characters);

} // namespace budge
