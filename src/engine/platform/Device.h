#pragma once

#include <string>

namespace engine {

enum class Language { Japanese, Other };

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual Language language() const = 0;
    /// 0 to 23.
    virtual int localHour() const = 0;
    virtual unsigned random() = 0;
    virtual void logDebug(const std::string& tag, const std::string& text) = 0;
};

} // namespace engine
