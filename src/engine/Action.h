#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

/// A change that a node goes through over time. Actions are values: build a timeline from the
/// functions below and hand it to Node::run. A change starts from whatever state the node is in
/// when its turn comes.
class Action {
public:
    /// Brings the node to its state at a time since the start. The last call, and only
    /// that one, is at exactly the duration.
    using Player = std::function<void(Node&, double time)>;

    Action(double seconds, Player timeline) : length(seconds), player(std::move(timeline)) {}

    double duration() const { return length; }

    /// Plays up to `time` and returns whether the action is over. Not to be called after that.
    bool playTo(Node& node, double time);

private:
    double length;
    Player player;
};

Action delay(float seconds);
Action call(std::function<void()> callback);

Action moveTo(float seconds, Vec2 position);
Action scaleTo(float seconds, Vec2 scale);
Action scaleTo(float seconds, float scale);
/// Clockwise.
Action rotateBy(float seconds, float degrees);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

inline Action setScale(float scale) {
    return scaleTo(0, scale);
}

Action sequence(std::vector<Action> steps);
/// Lasts as long as the longest of them.
Action together(std::vector<Action> parts);
Action repeat(int times, const Action& action);
/// `action` must take some time.
Action forever(Action action);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Progress p becomes p to the power `rate`.
Action easeIn(float rate, Action action);
/// Progress p becomes p to the power 1 / `rate`.
Action easeOut(float rate, Action action);
Action exponentialOut(Action action);
Action bounceOut(Action action);

} // namespace engine
