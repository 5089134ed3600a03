/*
 * Ties each finger to the node that accepted it, by a claim that lasts until the touch ends, is
 * cancelled or is released. Callbacks may change the claims, so the list is brought up to date
 * before a node is called.
 */
#include "engine/TouchRouter.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

void TouchRouter::deliver(TouchPhase phase, const Touch& touch, Node& scene) {
    if (phase == TouchPhase::Began)
        begin(touch, scene);
    else
        forward(phase, touch);
}

void TouchRouter::begin(const Touch& touch, Node& scene) {
    // If this finger is still known, its end got lost.
    forward(TouchPhase::Cancelled, touch);

    std::vector<Node*> nodes;
    scene.collect(nodes);
    std::ranges::reverse(nodes);
    for (Node* node : nodes) {
        const auto listening = [node] { return node->running && node->touchEnabled; };
        if (listening() && node->touchBegan(touch)) {
            // Accepting the touch may have stopped or disabled the node. It then gets no claim,
            // yet the touch goes to no other node.
            if (listening())
                claims.push_back({touch, node});
            return;
        }
    }
}

// The touch is taken by value because cancelAll passes one from inside claims, which the erase
// below would overwrite or destroy.
void TouchRouter::forward(TouchPhase phase, Touch touch) {
    const auto claim =
        std::ranges::find(claims, touch.id, [](const Claim& held) { return held.touch.id; });
    if (claim == claims.end())
        return;
    Node& node = *claim->node;
    if (phase == TouchPhase::Moved) {
        claim->touch = touch;
        node.touchMoved(touch);
        return;
    }
    claims.erase(claim);
    if (phase == TouchPhase::Ended)
        node.touchEnded(touch);
    else
        node.touchCancelled(touch);
}

void TouchRouter::cancelAll() {
    while (!claims.empty())
        forward(TouchPhase::Cancelled, claims.front().touch);
}

void TouchRouter::release(const Node& node) {
    std::erase_if(claims, [&node](const Claim& claim) { return claim.node == &node; });
}

} // namespace engine
