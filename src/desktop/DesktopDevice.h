#pragma once

#include "engine/platform/Device.h"

#include <random>

namespace desktop {

class DesktopDevice : public engine::Device {
public:
    /// By the first of LC_ALL, LC_MESSAGES and LANG that is set, installed as a locale or not.
    engine::Language language() const override;
    int localHour() const override;
    unsigned random() override { return static_cast<unsigned>(generator()); }
    /// To the system log.
    void logDebug(const std::string& tag, const std::string& text) override;

private:
    std::mt19937 generator{std::random_device()()};
};

} // namespace desktop
