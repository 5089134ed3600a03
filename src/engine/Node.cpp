/*
 * Keeps the scene tree, turns each node's placement into transforms and plays its timelines.
 * Children stay sorted by z, which collecting and drawing depend on. Entering a running scene
 * starts the clocks of a whole subtree, and leaving stops it. Timelines that have ended or been
 * cancelled are only marked, and playTimelines sweeps them out after its loop, since their
 * callbacks may start or cancel others.
 */
#include "engine/Node.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

Rect Node::boundingBox() const {
    return {position - Vec2{anchor.x * contentSize.width, anchor.y * contentSize.height},
            contentSize};
}

Transform Node::toParent() const {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // Rotation is clockwise while y grows upward, hence the minus: at 90 degrees the x axis points
    // down. The origin is first the anchor's place, and the next statement shifts it to the
    // lower-left corner.
    Transform transform{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    transform.origin =
        transform.apply({-anchor.x * contentSize.width, -anchor.y * contentSize.height});
    return transform;
}

Transform Node::toWindow() const {
    return parentNode ? parentNode->toWindow() * toParent() : toParent();
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    Node& node = *child;
    node.parentNode = this;
    node.zOrder = z;
    // upper_bound finds the place after all children of equal z, which keeps ties in the order
    // added.
    children.insert(std::ranges::upper_bound(children, z, {}, &Node::zOrder), std::move(child));
    if (running)
        node.enter();
}

void Node::remove() {
    if (!parentNode)
        return;
    // parentNode is cleared first, so a second call to remove returns at once.
    auto& siblings = std::exchange(parentNode, nullptr)->children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The node is handed over before its slot is erased. Erasing first would destroy it while its
    // own code may still be on the call stack.
    runtime().retire(std::move(*self));
    siblings.erase(self);
}

void Node::removeChildrenByTag(int childTag) {
    // Each round searches afresh, because a removal shifts the children. Only direct children are
    // looked at.
    while (Node* child = childByTag(childTag))
        child->remove();
}

Node* Node::childByTag(int childTag) const {
    const auto found = std::ranges::find(children, std::optional(childTag), &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

void Node::collect(std::vector<Node*>& nodes) {
    // The split at z 0 must match the one in drawTree, or this list would no longer be in drawing
    // order.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children.end(); ++child)
        (*child)->collect(nodes);
}

void Node::drawTree(Quads& quads, const Transform& parentTransform) const {
    const Transform transform = parentTransform * toParent();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->drawTree(quads, transform);
    draw(quads, transform);
    for (; child != children.end(); ++child)
        (*child)->drawTree(quads, transform);
}

void Node::enter() {
    std::vector<Node*> nodes;
    collect(nodes);
    // All nodes are running, with their clocks set, before the first timeline plays, since a
    // callback may reach any of them. Time spent waiting outside a running scene does not count.
    for (Node* node : nodes) {
        node->running = true;
        for (Timeline& timeline : node->timelines)
            timeline.startTime = runtime().now();
    }
    for (Node* node : nodes)
        node->playTimelines();
}

void Node::leave() {
    running = false;
    runtime().touches.release(*this);
    for (const auto& child : children)
        child->leave();
}

void Node::run(Action action) {
    start({std::move(action)});
}

void Node::after(float seconds, std::function<void()> callback) {
    start({.action = sequence(delay(seconds), call(std::move(callback))), .isTimer = true});
}

void Node::start(Timeline timeline) {
    timeline.startTime = runtime().now();
    // Playing at once is what applies instant steps without waiting for a frame. The list keeps
    // this reference valid if a callback starts further timelines.
    play(timelines.emplace_back(std::move(timeline)));
}

void Node::play(Timeline& timeline) {
    if (running && !timeline.over &&
        timeline.action.playTo(*this, runtime().now() - timeline.startTime))
        timeline.over = true;
}

void Node::playTimelines() {
    for (Timeline& timeline : timelines)
        play(timeline);
    timelines.remove_if([](const Timeline& timeline) { return timeline.over; });
}

void Node::cancelScheduled() {
    stopStepping();
    // Timers are marked, not erased, because one of them may be making this call from inside
    // playTimelines.
    for (Timeline& timeline : timelines)
        timeline.over = timeline.over || timeline.isTimer;
}

void Node::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (!enabled)
        runtime().touches.release(*this);
}

void Node::preload(const std::string& picture) {
    preloaded.push_back(runtime().texture(picture));
}

} // namespace engine
