/*
 * Builds the timelines that nodes play. Each factory wraps a callable that receives a node and the
 * time since the start, and playTo limits that time to the duration and reports the end.
 * Sequences, groups and repeats play their parts through the same playTo, with times shifted to
 * the part's own start. Start values and positions in a sequence live inside the callable, so
 * copying an action also copies the progress it has made.
 */
#include "engine/Action.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

/// Sums of float durations and of frame times differ in their last digits. That must not put a
/// step off to the next frame.
constexpr double timeTolerance = 1e-5;

/// Takes one property of the node from where it finds it to `targetOf(start)`.
template <class T, class TargetOf>
Action tween(float seconds, T Node::*property, TargetOf targetOf) {
    return {seconds, [=, start = std::optional<T>()](Node& node, double time) mutable {
                // The start value is read on the first call, not when the action is built, so a
                // tween inside a sequence sets out from where the step before it left the node.
                if (!start)
                    start = node.*property;
                const T target = targetOf(*start);
                // The end assigns the target itself, which leaves no rounding error and keeps a
                // duration of 0 away from the division.
                node.*property = time >= seconds ? target
                                                 : *start + (target - *start) *
                                                                static_cast<float>(time / seconds);
            }};
}

template <class T>
Action tweenTo(float seconds, T Node::*property, T target) {
    return tween(seconds, property, [target](T) { return target; });
}

Action eased(Action action, std::function<double(double)> curve) {
    const double length = action.duration();
    // playTo takes a time within one timeTolerance of the length for the end, so a margin of two
    // keeps the inner action from ending before the outer one. Without it, bounce would end the
    // action at p = 1 / 2.75, where it first reaches 1.
    return {length, [=](Node& node, double time) mutable {
                // A bounce touches its end early, so the curve is kept just short of it until then.
                const double shown = time >= length ? length
                                                    : std::min(curve(time / length) * length,
                                                               length - 2 * timeTolerance);
                action.playTo(node, shown);
            }};
}

// Four parabolas that meet at 1. The first rises from 0, and the others dip to 0.75, 0.9375 and
// 0.984375 halfway through their stretch.
double bounce(double p) {
    const auto arc = [p](double top, double height) {
        return 7.5625 * (p - top / 2.75) * (p - top / 2.75) + height;
    };
    if (p < 1 / 2.75)
        return arc(0, 0);
    if (p < 2 / 2.75)
        return arc(1.5, 0.75);
    if (p < 2.5 / 2.75)
        return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

} // namespace

bool Action::playTo(Node& node, double time) {
    const bool over = time + timeTolerance >= length;
    // The lower limit matters in a sequence: a step that ended within the tolerance can leave the
    // next one with a start slightly after `time`.
    player(node, over ? length : std::max(time, 0.0));
    return over;
}

Action delay(float seconds) {
    return {seconds, [](Node&, double) {}};
}

Action call(std::function<void()> callback) {
    // With no duration, the first playTo is also the last, so the callback runs once.
    return {0, [callback = std::move(callback)](Node&, double) { callback(); }};
}

Action moveTo(float seconds, Vec2 position) {
    return tweenTo(seconds, &Node::position, position);
}

Action scaleTo(float seconds, Vec2 scale) {
    return tweenTo(seconds, &Node::scale, scale);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](float start) { return start + degrees; });
}

Action fadeIn(float seconds) {
    return tweenTo(seconds, &Node::opacity, opaque);
}

Action fadeOut(float seconds) {
    return tweenTo(seconds, &Node::opacity, 0.0f);
}

Action sequence(std::vector<Action> steps) {
    double length = 0;
    for (const Action& step : steps)
        length += step.duration();
    // `start` adds up planned durations, not the times at which ends were noticed, so time left
    // over goes to the next step. With steps of 0.1 and 0.2 seconds and a first call at 0.15, the
    // first step ends and the second is played at 0.05.
    return {length, [steps = std::move(steps), next = std::size_t{0},
                     start = 0.0](Node& node, double time) mutable {
                // A step may remove the node, which ends the sequence.
                while (next < steps.size() && node.isRunning() &&
                       steps[next].playTo(node, time - start))
                    start += steps[next++].duration();
            }};
}

Action together(std::vector<Action> parts) {
    double length = 0;
    for (const Action& part : parts)
        length = std::max(length, part.duration());
    return {length, [parts = std::move(parts)](Node& node, double time) mutable {
                // A finished part is erased at once, because playTo must not be called on it again
                // while longer parts go on.
                for (auto part = parts.begin(); part != parts.end() && node.isRunning();)
                    part = part->playTo(node, time) ? parts.erase(part) : part + 1;
            }};
}

Action repeat(int times, const Action& action) {
    return sequence(std::vector<Action>(times, action));
}

Action forever(Action action) {
    // A round without length would be over as soon as it began, and the loop below would not end.
    if (action.duration() <= timeTolerance)
        throw std::invalid_argument("an endless repeat needs an action that takes time");
    return {std::numeric_limits<double>::infinity(),
            [action, round = action, start = 0.0](Node& node, double time) mutable {
                while (node.isRunning() && round.playTo(node, time - start)) {
                    start += action.duration();
                    // A played round holds used-up state, so each new round is a fresh copy of the
                    // unplayed action. A rotateBy therefore turns on from the angle it has
                    // reached.
                    round = action;
                }
            }};
}

Action easeIn(float rate, Action action) {
    return eased(std::move(action), [rate](double p) { return std::pow(p, rate); });
}

Action easeOut(float rate, Action action) {
    // A rate of 2 takes the square root, so a quarter of the time gives half of the progress.
    return easeIn(1 / rate, std::move(action));
}

Action exponentialOut(Action action) {
    // The curve gets only to about 0.999 at p = 1. The target is still met, because eased plays
    // the full length at the end.
    return eased(std::move(action), [](double p) { return 1 - std::exp2(-10 * p); });
}

Action bounceOut(Action action) {
    return eased(std::move(action), bounce);
}

} // namespace engine
