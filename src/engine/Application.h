#pragma once

namespace engine {

/// The game, as the platform sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the Runtime is ready. Returns whether the game can run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
