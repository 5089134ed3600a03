#pragma once

#include "engine/Touch.h"

#include <vector>

namespace engine {

class Node;

/// Offers each new touch to the nodes from front to back, and sends the rest of its events to the
/// one that took it.
class TouchRouter {
public:
    void deliver(TouchPhase phase, const Touch& touch, Node& scene);
    void cancelAll();
    /// Forgets the node's touches without telling it.
    void release(const Node& node);

private:
    struct Claim {
        Touch touch;
        Node* node;
    };

    void begin(const Touch& touch, Node& scene);
    void forward(TouchPhase phase, Touch touch);

    std::vector<Claim> claims;
};

} // namespace engine
