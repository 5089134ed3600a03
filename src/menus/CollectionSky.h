#pragma once

#include "engine/Sprite.h"

namespace budge {

/// The sky behind the collection's landscape: day, sunset or night by the local hour, with an
/// endless chain of cloud pictures, and the player's own cloud once the first set is cleared.
class CollectionSky {
public:
    /// Adds its pictures to `screen`, which owns them.
    explicit CollectionSky(engine::Node& screen);

    /// One frame's drift. The landscape reaches from `left` to `right`.
    void drift(float left, float right);

    /// The landscape's upper-left corner has been dragged to `corner`, `delta` points sideways.
    void follow(engine::Vec2 corner, float delta);

private:
    struct TimeOfDay;
    /// Tiny steps taken in floats would round differently for each cloud, and open gaps between
    /// them within minutes; so the exact position is kept here.
    struct Cloud {
        engine::Sprite* sprite = nullptr;
        double x = 0;

        double rightEdge() const { return x + sprite->size().width; }
        void moveTo(double newX) { sprite->position.x = static_cast<float>(x = newX); }
    };

    static const TimeOfDay& timeOfDayAt(int hour);
    void driftPair(Cloud& left, Cloud& right, const Cloud& otherRight, float landscapeLeft) const;

    const TimeOfDay& timeOfDay;
    Cloud cloudLeftA;
    Cloud cloudRightA;
    Cloud cloudLeftB;
    Cloud cloudRightB;
    std::optional<Cloud> playerCloud;
    engine::Sprite* sunsetFoundationLeft = nullptr;
    engine::Sprite* sunsetFoundationRight = nullptr;
};

/// Where the next picture of a row begins.
inline float rightEdgeOf(const engine::Node& picture) {
    return picture.position.x + picture.size().width;
}

} // namespace budge
