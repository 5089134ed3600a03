#pragma once

#include "engine/PropertyList.h"

#include <string_view>

namespace desktop {

/// Parses an XML property list. Values other than integers and strings are left out.
/// Throws an AssetError that names `file` if the text is not an array of dictionaries.
engine::PropertyList parsePropertyList(std::string_view xml, const std::string& file);

} // namespace desktop
