/*
 * Answers the engine's questions about language and hour from the environment and the system
 * clock, and passes debug lines to syslog.
 */
#include "desktop/DesktopDevice.h"

#include <syslog.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace desktop {

engine::Language DesktopDevice::language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides alone: LC_ALL=C with
        // LANG=ja_JP.UTF-8 gives Other.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            // Compares only the language part, so ja_JP.UTF-8 and plain ja both match.
            const bool japanese = locale.substr(0, locale.find_first_of("_.@")) == "ja";
            return japanese ? engine::Language::Japanese : engine::Language::Other;
        }
    }
    return engine::Language::Other;
}

int DesktopDevice::localHour() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

void DesktopDevice::logDebug(const std::string& tag, const std::string& text) {
    syslog(LOG_DEBUG, "%s: %s", tag.c_str(), text.c_str());
}

} // namespace desktop
