#pragma once

#include "engine/Scene.h"
#include "engine/TouchRouter.h"
#include "engine/platform/Platform.h"

#include <any>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Runs the scenes. The platform feeds it time and touches and asks it to draw; the game reaches it
/// through runtime(). There is one at a time, and it lasts as long as the game runs.
class Runtime {
public:
    explicit Runtime(const Platform& parts);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Platform platform;

    // For the game.

    void setDesignSize(Size size);
    Size designSize() const { return design; }
    /// At once, without a transition. Not for use inside an event: see replaceScene.
    void runScene(ScenePtr next);
    void stopFrames();
    void startFrames() { framesOn = true; }

    /// A picture is loaded once, and shared for as long as anything holds it.
    TexturePtr texture(const std::string& picture);

    /// The one T of this run of the game, made on first use.
    template <class T>
    T& shared() {
        std::any& slot = sharedObjects[typeid(T)];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

    // For the platform.

    void step(float seconds);
    void touch(TouchPhase phase, const Touch& finger);
    void cancelTouches();
    /// Presents the current frame, unless the display shows it already.
    void draw();
    /// The display has lost what it showed.
    void invalidate() { shownIsValid = false; }

    bool framesRunning() const { return framesOn; }
    bool changingScene() const { return requested || arriving; }
    /// Counts the scenes handed over, so that a frame loop can leave their building time out.
    int scenesBuilt() const { return sceneCount; }

private:
    friend class Node;
    friend void replaceScene(Transition transition, ScenePtr scene);

    struct SceneChange {
        ScenePtr scene;
        Transition transition;
        double startTime = 0;
    };

    double now() const { return clock; }
    void retire(std::unique_ptr<Node> node);
    /// What has to wait until no callback is under way.
    void finishEvent();
    float transitionProgress() const;
    void finishTransition();
    void compose(Frame& frame) const;

    Size design;
    double clock = 0;
    bool framesOn = true;
    int sceneCount = 0;

    std::unordered_map<std::type_index, std::any> sharedObjects;
    std::unordered_map<std::string, std::weak_ptr<const Texture>> textures;
    TouchRouter touches;

    ScenePtr scene;
    std::optional<SceneChange> arriving;
    std::optional<SceneChange> requested;
    std::vector<std::unique_ptr<Node>> retired;

    // Kept between frames so that a frame allocates nothing.
    std::vector<Node*> steppedNodes;
    Frame composed;
    Frame shown;
    bool shownIsValid = false;
};

Runtime& runtime();

} // namespace engine
