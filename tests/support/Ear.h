#pragma once

#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>

/// Listens to what the mixer sends to the sound device, which must be open. It counts samples and
/// not time, so a busy machine hears the same.
class Ear {
public:
    /// Of 32767.
    static constexpr int audible = 1000;

    Ear() { Mix_SetPostMix(hear, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    /// The loudest sample from the start of `action` until half a second of sound after it.
    int peakFrom(const std::function<void()>& action) {
        std::unique_lock lock(mutex);
        loudest = 0;
        lock.unlock();
        action();
        lock.lock();
        samples = 0;
        heard.wait(lock, [this] { return samples >= halfSecond; });
        return loudest;
    }

    int peak() {
        return peakFrom([] {});
    }

private:
    /// In stereo.
    static constexpr std::size_t halfSecond = 44100;

    static void hear(void* listener, Uint8* bytes, int length) {
        auto& ear = *static_cast<Ear*>(listener);
        const std::span sound(reinterpret_cast<const Sint16*>(bytes), length / sizeof(Sint16));
        const std::lock_guard lock(ear.mutex);
        for (const int sample : sound)
            ear.loudest = std::max(ear.loudest, std::abs(sample));
        ear.samples += sound.size();
        ear.heard.notify_one();
    }

    std::mutex mutex;
    std::condition_variable heard;
    int loudest = 0;
    std::size_t samples = 0;
};
