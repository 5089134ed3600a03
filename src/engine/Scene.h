#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of a screen's tree.
class Scene final : public Node {};

using ScenePtr = std::unique_ptr<Scene>;

/// A scene, not yet running, whose only child is a new `Screen`.
template <std::derived_from<Node> Screen, class... Args>
ScenePtr makeScene(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    scene->add<Screen>(0, std::forward<Args>(args)...);
    return scene;
}

/// How one scene gives way to the next. Both of them run meanwhile.
struct Transition {
    float seconds = 0;
    /// The colour at the half-way point; none for a cross-fade.
    std::optional<Color> through;
};

constexpr Transition fade(float seconds, Color through = black) {
    return {seconds, through};
}

constexpr Transition crossFade(float seconds) {
    return {seconds, std::nullopt};
}

/// The change starts after the event that asked for it. From now to the end of the transition no
/// touch is delivered, and those that are held are cancelled.
void replaceScene(Transition transition, ScenePtr scene);

} // namespace engine
