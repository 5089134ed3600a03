/*
 * Plays music and effects through SDL_mixer, opening the device and loading a file when first
 * needed. `music` and `effect` work alike: `ready` tries the device once, then the name gets a map
 * entry, where a failed load stays as null and is neither retried nor reported again. Callers take
 * null as silence. Stopping, pausing and asking whether music plays check `isOpen` instead, so
 * they do not open the device.
 */
#include "desktop/MixerAudio.h"

#include "desktop/MutedStderr.h"
#include "desktop/Report.h"

#include <SDL.h>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int anyChannel = -1;
constexpr int forever = -1;

bool openDevice() {
    // Stderr is back once this function returns, so the report in `ready` is seen.
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferFrames) == 0;
}

/// What `load` makes of a sound file's bytes; null, and reported, if that fails.
template <class Load>
auto decode(const std::string& name, const std::string& bytes, Load load) {
    // SDL_TRUE makes the loader close the stream, whether or not it can read the sound.
    auto* sound = load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!sound)
        report(name + (bytes.empty() ? ": sound not found" : ": not a playable sound"));
    return sound;
}

} // namespace

MixerAudio::~MixerAudio() {
    if (!isOpen())
        return;
    // Music and chunks must be freed while the mixer is still open, and the maps themselves would
    // go only after this body.
    tracks.clear();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::ready() {
    if (device == DeviceState::Untried) {
        const bool opened = openDevice();
        device = opened ? DeviceState::Open : DeviceState::Missing;
        if (!opened)
            report(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
    }
    return isOpen();
}

Mix_Music* MixerAudio::music(const std::string& name) {
    if (!ready())
        return nullptr;
    const auto [entry, isNew] = tracks.try_emplace(name);
    Track& track = entry->second;
    if (isNew) {
        // The stream reads these bytes as it plays, so they are stored in the entry first. A map
        // does not move its entries, so they stay in place as tracks are added.
        track.bytes = files.read(name).value_or("");
        track.stream.reset(decode(name, track.bytes, Mix_LoadMUS_RW));
    }
    return track.stream.get();
}

Mix_Chunk* MixerAudio::effect(const std::string& name) {
    if (!ready())
        return nullptr;
    const auto [entry, isNew] = effects.try_emplace(name);
    // An effect is decoded in full here, so its file's bytes can go at the end of the statement.
    if (isNew)
        entry->second.reset(decode(name, files.read(name).value_or(""), Mix_LoadWAV_RW));
    return entry->second.get();
}

void MixerAudio::playMusic(const std::string& name, engine::Playback playback) {
    // The old music stops even if the new one cannot be loaded.
    stopMusic();
    if (Mix_Music* stream = music(name))
        Mix_PlayMusic(stream, playback == engine::Playback::Loop ? forever : 1);
}

void MixerAudio::stopMusic() {
    if (isOpen())
        Mix_HaltMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return isOpen() && Mix_PlayingMusic() != 0;
}

void MixerAudio::setMusicVolume(float volume) {
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. This opens the device if need be,
    // so a volume set before the first sound is not lost.
    if (ready())
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::playEffect(const std::string& name) {
    // The last argument counts repeats, so 0 plays once, whereas Mix_PlayMusic takes the number of
    // plays.
    if (Mix_Chunk* chunk = effect(name))
        Mix_PlayChannel(anyChannel, chunk, 0);
}

void MixerAudio::setPaused(bool paused) {
    if (!isOpen())
        return;
    if (paused) {
        Mix_PauseMusic();
        // Here -1 means all channels, not the first free one.
        Mix_Pause(anyChannel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(anyChannel);
    }
}

} // namespace desktop
