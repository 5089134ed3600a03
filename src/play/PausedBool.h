#pragma once

namespace budge {

/// Whether a stage is paused, for anyone outside the play screen who asks.
class PausedBool {
public:
    static PausedBool& sharedScene() {
        static PausedBool pausedBoolInstance;
        return pausedBoolInstance;
    }

    void changeBool(bool paused) { pausedFlag = paused; }
    bool getBool() const { return pausedFlag; }

private:
    bool pausedFlag = false;
};

} // namespace budge
