/*
 * Formats text in two passes, one to measure and one to write.
 */
#include "app/Text.h"

#include <cstdarg>
#include <cstdio>

namespace budge {

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text(std::vsnprintf(nullptr, 0, format, arguments), '\0');
    va_end(arguments);

    // The first pass used the arguments up, so they start anew. The extra character is the closing
    // zero.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string clockText(int seconds) {
    return formatted("%02d:%02d", seconds / 60, seconds % 60);
}

} // namespace budge
