#pragma once

#include <string>

namespace engine {

enum class Playback { Once, Loop };

/// One piece of background music and any number of effects. Nothing here can fail the game.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays in place of whatever music is playing.
    virtual void playMusic(const std::string& name, Playback playback) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadMusic(const std::string& name) = 0;

    virtual void playEffect(const std::string& name) = 0;
    virtual void preloadEffect(const std::string& name) = 0;
};

} // namespace engine
