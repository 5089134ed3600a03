#include "menus/Collection.h"

#include "app/Design.h"
#include "app/Sound.h"
#include "app/Text.h"
#include "engine/Menu.h"
#include "menus/HelloWorld.h"
#include "play/Progress.h"
#include "rules/Stages.h"

namespace budge {

using namespace engine;

namespace {

constexpr int touchZ = -5;
constexpr int groundZ = -2;
constexpr int upperZ = 5;
constexpr int buttonZ = 6;
constexpr int iconZ = 7;
constexpr int exhibitZ = 20;

constexpr int medalTag = 1060;
constexpr int trophyTag = 1090;

/// The landscape's upper-left corner at the start, and when dragged as far as it goes.
constexpr Vec2 landscapeStart{0, designSize.height};
constexpr Vec2 landscapeEnd{-5474, designSize.height + 160};
constexpr float foundationHeight = 1196;
/// Until the first drag, while it is out of sight, the middle picture stands this much higher.
constexpr float centerLift = 56;

constexpr float tapSlack = 20;
constexpr const char* collectionMusic = "1557.mp3";

} // namespace

void Collection::Panorama::moveTo(Vec2 corner) {
    left.position = corner;
    center.position = {rightEdgeOf(left), corner.y};
    right.position = {rightEdgeOf(center), corner.y};
}

Collection::Collection()
    : foundation(addPanorama("Foundation", 3, 1, 2)),
      upper(addPanorama("upper", upperZ, upperZ, upperZ)) {
    add<CollectionLayer>(touchZ);
    addSprite(*this, "collection_white_back.png", anchors::bottom, {centre.x, 0}, groundZ);
    sky.emplace(*this);
    setStageList_iPad();

    constexpr Vec2 homePlace = fromCentre(-246, 470);
    addButton(*this, pressable("collection_home_btn.png"), homePlace, buttonZ,
              [this] { pressBackBtn(); });
    addSprite(*this, "gameHomeBtn.png", homePlace, iconZ);

    if (musicIsOn()) {
        audio().preloadMusic(collectionMusic);
        after(1.0f, musicStart);
    }
    startStepping();
}

Collection::Panorama Collection::addPanorama(const char* name, int leftZ, int centerZ, int rightZ) {
    const auto addPart = [&](const char* part, int z) -> Sprite& {
        const std::string picture = formatted("collection_backGround_%s_%s.png", name, part);
        return addSprite(*this, picture, anchors::upperLeft, {}, z);
    };
    Panorama panorama{addPart("left", leftZ), addPart("center", centerZ), addPart("right", rightZ)};
    panorama.moveTo(landscapeStart);
    panorama.center.position.y += centerLift;
    return panorama;
}

Sprite& Collection::foundationOf(Perch::Side side) const {
    return side == Perch::Side::Left ? foundation.left : foundation.right;
}

void Collection::setStageList_iPad() {
    const int cleared = clearedStageCount();
    const auto exhibit = [](Node& parent, const char* picture, Vec2 offset, int exhibitTag) {
        addSprite(parent, picture, parent.position + offset, exhibitZ).tag = exhibitTag;
    };
    const auto seatParrots = [&](bool extras) {
        for (const Perch& perch : perches()) {
            if (perch.isExtra() == extras && cleared >= perch.clearsNeeded)
                exhibit(foundationOf(perch.side), perch.picture, perch.offset, perch.tag());
        }
    };

    if (moveTargetStageCount() >= firstSetStageCount)
        exhibit(foundation.left, "collection_all_move_clear_medal.png", {387, -120}, medalTag);
    if (cleared >= firstSetStageCount)
        exhibit(foundation.left, "collection_all_clear_medal.png", {165, -120}, medalTag);
    seatParrots(true);
    if (cleared >= stageCount)
        exhibit(foundation.left, "trofy_mini.png", {1484, -725}, trophyTag);
    seatParrots(false);
}

void Collection::musicStart() {
    audio().playMusic(collectionMusic, Playback::Loop);
}

void Collection::step(float) {
    sky->drift(foundation.left.position.x, rightEdgeOf(foundation.right));
}

void Collection::touchStageList(Vec2 location) {
    grip.take(location, foundation.left);
}

void Collection::moveList(Vec2 location) {
    const Vec2 corner =
        grip.pull(location, {landscapeEnd.x, landscapeStart.y}, {landscapeStart.x, landscapeEnd.y});
    sky->follow(corner, corner.x - foundation.left.position.x);
    foundation.moveTo(corner);
    upper.moveTo(corner);
}

void Collection::touchEndList(Vec2 location) {
    if (grip.isTap(location, tapSlack))
        pressedBird(location);
}

void Collection::pressedBird(Vec2 location) {
    for (const Perch& perch : perches()) {
        const Node& parent = foundationOf(perch.side);
        const Vec2 point = truncated(location - parent.position + Vec2{0, foundationHeight});
        const Node* parrot = parent.childByTag(perch.tag());
        if (parrot && parrot->boundingBox().contains(point)) {
            openBirdWindow(perch.parrotIndex);
            return;
        }
    }
}

void Collection::pressBackBtn() {
    playSound(sounds::pop);
    cancelScheduled();
    audio().stopMusic();
    returnToTitle();
}

} // namespace budge
