#pragma once

#include "app/StringsCache.h"

namespace budge {

/// The second reader of the strings file: one pair to a line, so a value may hold "=" and ";".
/// Each screen class that uses it has an instance of its own.
class LocalizedStringLines : public StringsCache {
public:
    LocalizedStringLines();
};

} // namespace budge
