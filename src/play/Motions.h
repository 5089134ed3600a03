#pragma once

#include "engine/Node.h"

namespace budge {

// How windows and their contents come and go.

constexpr float popSeconds = 0.2f;

/// Grows from `startScale` while it fades in from whatever opacity it has.
inline engine::Action popIn(float startScale, float fadeSeconds = popSeconds) {
    using namespace engine;
    return sequence(setScale(startScale), together(scaleTo(popSeconds, 1), fadeIn(fadeSeconds)));
}

inline engine::Action popOut() {
    using namespace engine;
    return sequence(setScale(1), together(scaleTo(popSeconds, 0.5f), fadeOut(popSeconds)));
}

inline engine::Action fadeInAfter(float wait, float seconds) {
    return engine::sequence(engine::delay(wait), engine::fadeIn(seconds));
}

/// Hides the node, for an action that fades it in.
template <class T>
T& reveal(T& node, engine::Action entrance) {
    node.opacity = 0;
    node.run(std::move(entrance));
    return node;
}

} // namespace budge
