#pragma once

#include "desktop/AssetFiles.h"
#include "engine/platform/Platform.h"

#include <deque>
#include <random>
#include <set>
#include <utility>

/// A platform without a window, on the shipped assets. Tests set what it answers and see what the
/// game did with it.
namespace headless {

struct Files : desktop::AssetFiles {
    Files() : AssetFiles(BUDGE_ASSET_DIR) {}

    std::optional<std::string> read(const std::string& name) const override {
        ++reads;
        const auto found = replaced.find(name);
        return found == replaced.end() ? AssetFiles::read(name) : found->second;
    }

    /// Stand-ins for shipped files; none for a file that is missing.
    std::map<std::string, std::optional<std::string>> replaced;
    mutable int reads = 0;
};

struct Texture : engine::Texture {
    Texture(std::string what, engine::Size points, int fontPoints = 0)
        : name(std::move(what)), extent(points), fontSize(fontPoints) {}

    engine::Size size() const override { return extent; }

    /// A picture's file name, or a label's text.
    std::string name;
    engine::Size extent;
    int fontSize;
};

struct Display : engine::Display {
    explicit Display(const Files& assets) : files(assets) {}

    void setDesignSize(engine::Size size) override { designSize = size; }
    engine::TexturePtr loadPicture(const std::string& name) override;
    engine::TexturePtr renderText(const std::string& text, engine::Font font) override;
    void present(const engine::Frame& next) override {
        frame = next;
        ++framesPresented;
    }

    const Files& files;
    engine::Size designSize;
    engine::Frame frame;
    int framesPresented = 0;
    int textsRendered = 0;
};

/// A sound that is not among the assets is an error here.
struct Audio : engine::Audio {
    explicit Audio(const Files& assets) : files(assets) {}

    void playMusic(const std::string& name, engine::Playback playback) override {
        load(name);
        music = name;
        looping = playback == engine::Playback::Loop;
    }
    void stopMusic() override { music.clear(); }
    bool isMusicPlaying() const override { return !music.empty(); }
    void setMusicVolume(float level) override { volume = level; }
    void preloadMusic(const std::string& name) override { load(name); }
    void playEffect(const std::string& name) override {
        load(name);
        effects.push_back(name);
    }
    void preloadEffect(const std::string& name) override { load(name); }

    void load(const std::string& name) {
        if (loaded.insert(name).second)
            files.require(name);
    }

    const Files& files;
    std::set<std::string> loaded;
    std::string music;
    bool looping = false;
    float volume = 1;
    std::vector<std::string> effects;
};

struct Store : engine::Store {
    void flush() override {
        for (const auto& [key, value] : std::exchange(unflushed, {}))
            flushed[key] = value;
    }

    Values flushed;
};

struct Host : engine::Host {
    Method findStaticMethod(std::string_view className, std::string_view name,
                            std::string_view signature) override;

    bool hasMethods = true;
    /// Such as "postScore 4863".
    std::vector<std::string> calls;
};

struct Device : engine::Device {
    engine::Language language() const override { return spoken; }
    int localHour() const override { return hour; }
    unsigned random() override;
    void logDebug(const std::string& tag, const std::string& text) override {
        log.push_back(tag + ": " + text);
    }

    engine::Language spoken = engine::Language::Other;
    int hour = 12;
    /// The next draws; after them comes `everyDraw` if there is one, or else a seeded sequence.
    std::deque<unsigned> draws;
    std::optional<unsigned> everyDraw;
    std::mt19937 generator;
    std::vector<std::string> log;
};

} // namespace headless
