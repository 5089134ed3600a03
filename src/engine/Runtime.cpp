/*
 * Drives the scenes from the platform's calls. step and touch pass events to the nodes and then
 * run finishEvent, which starts a requested scene change, completes one whose time is up and
 * destroys retired nodes. A change moves from requested to arriving to scene, so one asked for in
 * a callback waits until that callback has returned. draw composes one or both scenes and presents
 * the frame if it differs from the last.
 */
#include "engine/Runtime.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime() {
    if (!current)
        throw std::logic_error("the engine is not running");
    return *current;
}

const Platform& platform() {
    return runtime().platform;
}

void replaceScene(Transition transition, ScenePtr scene) {
    // A request that has not started yet is overwritten along with its scene, so the last one
    // wins; both add to sceneCount.
    runtime().requested = Runtime::SceneChange{std::move(scene), transition};
    ++runtime().sceneCount;
}

Runtime::Runtime(const Platform& parts) : platform(parts) {
    if (current)
        throw std::logic_error("the engine is already running");
    current = this;
}

Runtime::~Runtime() {
    current = nullptr;
}

void Runtime::setDesignSize(Size size) {
    design = size;
    platform.display.setDesignSize(size);
}

void Runtime::runScene(ScenePtr next) {
    replaceScene(fade(0), std::move(next));
    finishEvent();
}

void Runtime::stopFrames() {
    framesOn = false;
    cancelTouches();
}

TexturePtr Runtime::texture(const std::string& picture) {
    auto& known = textures[picture];
    TexturePtr loaded = known.lock();
    // The map holds weak pointers, so a picture that nothing holds any more is loaded again.
    if (!loaded)
        known = loaded = platform.display.loadPicture(picture);
    return loaded;
}

void Runtime::step(float seconds) {
    if (!framesOn || !scene)
        return;
    clock += seconds;
    steppedNodes.clear();
    scene->collect(steppedNodes);
    if (arriving)
        arriving->scene->collect(steppedNodes);
    for (Node* node : steppedNodes) {
        if (node->running && node->stepping)
            node->step(seconds);
        node->playTimelines();
    }
    finishEvent();
}

void Runtime::touch(TouchPhase phase, const Touch& finger) {
    if (!framesOn || !scene || changingScene())
        return;
    touches.deliver(phase, finger, *scene);
    finishEvent();
}

void Runtime::cancelTouches() {
    touches.cancelAll();
    finishEvent();
}

// The node may still be in a callback or in steppedNodes, so it leaves now but is destroyed only
// when finishEvent clears the list.
void Runtime::retire(std::unique_ptr<Node> node) {
    node->leave();
    retired.push_back(std::move(node));
}

void Runtime::finishEvent() {
    if (requested && !arriving) {
        // Cancelling can run callbacks that request yet another scene, so the request is taken
        // only afterwards.
        touches.cancelAll();
        arriving = std::exchange(requested, std::nullopt);
        arriving->startTime = clock;
        arriving->scene->enter();
    }
    if (arriving && transitionProgress() >= 1)
        finishTransition();
    retired.clear();
}

float Runtime::transitionProgress() const {
    const auto elapsed = static_cast<float>(clock - arriving->startTime);
    const float length = arriving->transition.seconds;
    // A length of 0 gives 1 at once, without dividing 0 by 0; half a second into a 2-second change
    // gives 0.25.
    return elapsed >= length ? 1 : elapsed / length;
}

void Runtime::finishTransition() {
    if (scene)
        retire(std::move(scene));
    scene = std::move(arriving->scene);
    arriving.reset();

    std::vector<Node*> nodes;
    scene->collect(nodes);
    for (Node* node : nodes) {
        if (node->running)
            node->transitionFinished();
    }
}

void Runtime::compose(Frame& frame) const {
    if (!arriving) {
        scene->drawTree(frame.quads, {});
        return;
    }
    const float progress = transitionProgress();
    if (const auto color = arriving->transition.through) {
        (progress < 0.5f ? scene : arriving->scene)->drawTree(frame.quads, {});
        // The colour hides the swap of scenes at the half-way point: progress 0.25 gives half of
        // opaque, 0.5 all of it, 0.75 half again.
        frame.quads.push_back(
            {nullptr, cornersOf({{}, design}), *color, opaque * (1 - std::abs(2 * progress - 1))});
    } else {
        scene->drawTree(frame.quads, {});
        arriving->scene->drawTree(frame.overlay, {});
        frame.overlayOpacity = opaque * progress;
    }
}

void Runtime::draw() {
    if (!framesOn || !scene)
        return;
    compose(composed);
    if (!shownIsValid || composed != shown) {
        platform.display.present(composed);
        std::swap(composed, shown);
        shownIsValid = true;
    }
    composed.quads.clear();
    composed.overlay.clear();
    composed.overlayOpacity = 0;
}

} // namespace engine
