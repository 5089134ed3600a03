/*
 * Lays out the sky's pictures once and then moves them in two ways. The constructor picks a set of
 * speeds and picture names by the local hour and strings four clouds together as two left-right
 * pairs, adding the player's cloud and the sunset pictures where they apply. Each drift moves the
 * clouds a small step left and sends a pair that has gone far enough round behind the other pair.
 * A drag of the landscape comes in through follow, which shifts the same stored positions, so
 * drift simply carries on from there.
 */
#include "menus/CollectionSky.h"

#include "app/Design.h"
#include "app/Text.h"
#include "engine/platform/Platform.h"
#include "play/Progress.h"
#include "rules/Stages.h"

namespace budge {

using namespace engine;

namespace {

constexpr int sunsetZ = -2;
constexpr int cloudZ = -1;
constexpr int playerCloudZ = 0;

/// Neighbours overlap a little, so that no gap shows between them.
constexpr float builtOverlap = 1;
constexpr float wrappedOverlap = 3;

} // namespace

struct CollectionSky::TimeOfDay {
    const char* pictureSuffix;
    /// Points a frame.
    float cloudStep;
    float playerCloudStep;
    bool isSunset;
};

// Hours 6 to 15 are day, 16 to 19 sunset, and the rest night, so 17 gives sunset and 5 gives
// night. The three values are static, which keeps the reference held in timeOfDay valid for the
// sky's whole life.
const CollectionSky::TimeOfDay& CollectionSky::timeOfDayAt(int hour) {
    static constexpr TimeOfDay day{"", 0.1f, 0.12f, false};
    static constexpr TimeOfDay sunset{"_suncet", 0.2f, 0.22f, true};
    static constexpr TimeOfDay night{"_night", 0.05f, 0.1f, false};
    if (hour < 6 || hour >= 20)
        return night;
    return hour < 16 ? day : sunset;
}

CollectionSky::CollectionSky(Node& screen) : timeOfDay(timeOfDayAt(platform().device.localHour())) {
    const auto addPart = [&screen](const char* part, const char* suffix, Vec2 corner, int z) {
        const std::string picture = formatted("collection_backGround_cloud_%s%s.png", part, suffix);
        return &addSprite(screen, picture, anchors::upperLeft, corner, z);
    };
    const auto addCloud = [&](const char* part, double x, int z = cloudZ) {
        const Vec2 corner{static_cast<float>(x), designSize.height - 160};
        return Cloud{addPart(part, timeOfDay.pictureSuffix, corner, z), x};
    };

    if (timeOfDay.isSunset) {
        const float top = designSize.height - 200;
        sunsetFoundationLeft = addPart("suncet_foundation", "_left", {0, top}, sunsetZ);
        sunsetFoundationRight = addPart("suncet_foundation", "_right",
                                        {rightEdgeOf(*sunsetFoundationLeft), top}, sunsetZ);
    }
    if (firstSetClearedCount() >= firstSetStageCount)
        playerCloud = addCloud("03_player", 3600, playerCloudZ);

    // Each cloud starts from the right edge of the one before, which is read from that cloud's
    // sprite, so they have to be made in this order.
    cloudLeftA = addCloud("left", 1600);
    cloudRightA = addCloud("right", cloudLeftA.rightEdge());
    cloudLeftB = addCloud("left", cloudRightA.rightEdge() - builtOverlap);
    cloudRightB = addCloud("right", cloudLeftB.rightEdge() - builtOverlap);
}

void CollectionSky::drift(float left, float right) {
    // Each pair queues behind the right cloud of the other. If pair A wraps, it is placed before
    // pair B takes this frame's step, so by day their overlap ends at 2.9 points instead of 3;
    // from then on both move alike and the seam holds.
    driftPair(cloudLeftA, cloudRightA, cloudRightB, left);
    driftPair(cloudLeftB, cloudRightB, cloudRightA, left);
    if (playerCloud) {
        const bool gone = playerCloud->x < left - 100;
        playerCloud->moveTo(gone ? right - wrappedOverlap
                                 : playerCloud->x - timeOfDay.playerCloudStep);
    }
}

void CollectionSky::driftPair(Cloud& left, Cloud& right, const Cloud& otherRight,
                              float landscapeLeft) const {
    // Only the left cloud is tested, and the pair wraps as a whole. With the landscape at 0, an x
    // of -2300 still drifts and -2300.1 wraps. The right cloud is set from the left one's new
    // edge, so the left must move first.
    if (left.x < landscapeLeft - 2300) {
        left.moveTo(otherRight.rightEdge() - wrappedOverlap);
        right.moveTo(left.rightEdge() - wrappedOverlap);
    } else {
        left.moveTo(left.x - timeOfDay.cloudStep);
        right.moveTo(right.x - timeOfDay.cloudStep);
    }
}

void CollectionSky::follow(Vec2 corner, float delta) {
    // Sideways the clouds move by the drag's delta, which keeps the distance they have already
    // drifted; their height has no drift in it and is taken straight from the corner.
    const auto carry = [&](Cloud& cloud) {
        cloud.moveTo(cloud.x + delta);
        cloud.sprite->position.y = corner.y;
    };
    for (Cloud* cloud : {&cloudLeftA, &cloudRightA, &cloudLeftB, &cloudRightB})
        carry(*cloud);
    if (playerCloud)
        carry(*playerCloud);
    if (timeOfDay.isSunset) {
        // These two never drift, so they are placed outright from the corner. The right one is
        // measured from the left one's new position and must come second.
        sunsetFoundationLeft->position = corner + Vec2{1570, -40};
        sunsetFoundationRight->position = {rightEdgeOf(*sunsetFoundationLeft),
                                           sunsetFoundationLeft->position.y};
    }
}

} // namespace budge
