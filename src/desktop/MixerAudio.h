#pragma once

#include "desktop/Owned.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"

#include <SDL_mixer.h>

#include <map>

namespace desktop {

/// Sound through SDL_mixer. Without a sound device, or without one of the files, it says so once
/// and stays silent. Files stay in memory once they are loaded.
class MixerAudio final : public engine::Audio {
public:
    explicit MixerAudio(const engine::Files& assets) : files(assets) {}
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void playMusic(const std::string& name, engine::Playback playback) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadMusic(const std::string& name) override { music(name); }
    void playEffect(const std::string& name) override;
    void preloadEffect(const std::string& name) override { effect(name); }

    /// Holds all sound while the window is minimised.
    void setPaused(bool paused);

private:
    enum class DeviceState { Untried, Open, Missing };

    /// Music is decoded as it plays, from `bytes`.
    struct Track {
        std::string bytes;
        Owned<Mix_Music, Mix_FreeMusic> stream;
    };

    /// The device is opened for the first sound, so that it does not hold up the splash screen.
    bool ready();
    bool isOpen() const { return device == DeviceState::Open; }
    Mix_Music* music(const std::string& name);
    Mix_Chunk* effect(const std::string& name);

    const engine::Files& files;
    DeviceState device = DeviceState::Untried;
    std::map<std::string, Track> tracks;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace desktop
