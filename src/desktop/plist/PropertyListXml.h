#pragma once

#include "engine/PropertyList.h"

#include <string_view>

namespace desktop {

/// Parses an XML property list. Values other than strings and integers that fit an int are left
/// out, and are missed only by whoever needs them.
/// Throws an AssetError that names `file` if the text is not an array of dictionaries.
engine::PropertyList parsePropertyList(std::string_view xml, const std::string& file);

} // namespace desktop
