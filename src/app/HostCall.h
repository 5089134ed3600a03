#pragma once

#include "engine/platform/Platform.h"

#include <optional>

namespace budge {

/// Calls a static method of the host, with one text or without arguments. A method that the host
/// lacks is passed over in silence.
inline void callHost(std::string_view className, std::string_view method,
                     const std::optional<std::string>& text = std::nullopt) {
    const auto signature = text ? engine::Host::takesText : engine::Host::takesNothing;
    if (const auto found = engine::platform().host.findStaticMethod(className, method, signature))
        found(text.value_or(""));
}

} // namespace budge
