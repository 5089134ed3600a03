#pragma once

#include "app/SavedDataHandler.h"
#include "engine/platform/Platform.h"

namespace budge {

inline bool musicIsOn() {
    return saved().getMusicOnOff() != Music::Off;
}

/// Plays an effect unless the player has turned them off.
inline void playSound(const std::string& effect) {
    if (saved().getSoundOnOff())
        engine::audio().playEffect(effect);
}

/// The effects that several screens share.
namespace sounds {

constexpr const char* pop = "pon.mp3";
constexpr const char* click = "kachi38.wav";
constexpr const char* beep = "Beep005@22St.wav";

} // namespace sounds
} // namespace budge
