#pragma once

#include "engine/Geometry.h"

#include <span>

namespace budge {

/// Where one parrot of the collection sits.
struct Perch {
    /// Which foundation picture carries it. Those of the right one reach far back over the middle.
    enum class Side { Left, Right };

    int parrotIndex;
    /// The cleared count from which it is there.
    int clearsNeeded;
    const char* picture;
    Side side;
    /// Of its centre, added to the position that its foundation is built at.
    engine::Vec2 offset;

    bool isExtra() const { return parrotIndex >= 60; }
    /// The extras skip 1060, which is the medals'.
    int tag() const { return 1000 + parrotIndex + (isExtra() ? 1 : 0); }
};

/// All seventy, in the order in which a tap tests them.
std::span<const Perch> perches();

} // namespace budge
