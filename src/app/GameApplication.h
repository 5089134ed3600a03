#pragma once

#include "engine/Application.h"

#include <memory>

namespace budge {

/// Starts the game on its splash screen, and stops its frames while it is in the background.
class GameApplication final : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// The start-up hook: the platform calls it once, and keeps the application for as long as it runs.
std::unique_ptr<engine::Application> nativeAppInit();

} // namespace budge
