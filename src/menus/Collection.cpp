/*
 * Builds a landscape of three ground pictures and three foreground pictures, hangs the player's
 * parrots and awards on the outer ground pictures, and lets the whole be dragged or tapped. The
 * touch layer reports to touchStageList, moveList and touchEndList, which share grip to tell a
 * drag from a tap. The constructor places the landscape before the exhibits, whose positions are
 * worked out from it.
 */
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
// The landscape goes left and up together, so x falls from 0 to -5474 while y rises by 160.
constexpr Vec2 landscapeEnd{-5474, designSize.height + 160};
constexpr float foundationHeight = 1196;
/// Until the first drag, while it is out of sight, the middle picture stands this much higher.
constexpr float centerLift = 56;

constexpr float tapSlack = 20;
constexpr const char* collectionMusic = "1557.mp3";

Sprite& addPart(Node& screen, const char* part, int z) {
    const std::string picture = formatted("collection_backGround_%s.png", part);
    return addSprite(screen, picture, anchors::upperLeft, {}, z);
}

// Each picture starts at the right edge of the one before, so they have to be placed from left to
// right.
void lineUp(Vec2 corner, Node& left, Node& center, Node& right) {
    left.position = corner;
    center.position = {rightEdgeOf(left), corner.y};
    right.position = {rightEdgeOf(center), corner.y};
}

} // namespace

Collection::Collection()
    : leftFoundation(addPart(*this, "Foundation_left", 3)),
      centerFoundation(addPart(*this, "Foundation_center", 1)),
      rightFoundation(addPart(*this, "Foundation_right", 2)),
      upperLeft(addPart(*this, "upper_left", upperZ)),
      upperCenter(addPart(*this, "upper_center", upperZ)),
      upperRight(addPart(*this, "upper_right", upperZ)) {
    moveLandscape(landscapeStart);
    // The lift has to follow moveLandscape, which sets all the heights and would wipe it out, as
    // the first drag does.
    centerFoundation.position.y += centerLift;
    upperCenter.position.y += centerLift;

    // At the lowest z, the layer is offered a touch only after the nodes in front of it, such as
    // the home button, have declined it.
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

void Collection::moveLandscape(Vec2 corner) {
    lineUp(corner, leftFoundation, centerFoundation, rightFoundation);
    lineUp(corner, upperLeft, upperCenter, upperRight);
}

Sprite& Collection::foundationOf(Perch::Side side) const {
    return side == Perch::Side::Left ? leftFoundation : rightFoundation;
}

void Collection::setStageList_iPad() {
    const int cleared = clearedStageCount();
    const auto exhibit = [](Node& parent, const char* picture, Vec2 offset, int exhibitTag) {
        // The parent's position is added once, while the landscape is at its start. After a drag
        // the same sum would put the exhibit elsewhere.
        addSprite(parent, picture, parent.position + offset, exhibitZ).tag = exhibitTag;
    };
    // Runs twice, so that the extra parrots are added before the trophy and the others after it,
    // all at one z. A perch that needs 10 clears is filled from the tenth on.
    const auto seatParrots = [&](bool extras) {
        for (const Perch& perch : perches()) {
            if (perch.isExtra() == extras && cleared >= perch.clearsNeeded)
                exhibit(foundationOf(perch.side), perch.picture, perch.offset, perch.tag());
        }
    };

    if (moveTargetStageCount() >= firstSetStageCount)
        exhibit(leftFoundation, "collection_all_move_clear_medal.png", {387, -120}, medalTag);
    if (cleared >= firstSetStageCount)
        exhibit(leftFoundation, "collection_all_clear_medal.png", {165, -120}, medalTag);
    seatParrots(true);
    if (cleared >= stageCount)
        exhibit(leftFoundation, "trofy_mini.png", {1484, -725}, trophyTag);
    seatParrots(false);
}

void Collection::musicStart() {
    audio().playMusic(collectionMusic, Playback::Loop);
}

void Collection::step(float) {
    sky->drift(leftFoundation.position.x, rightEdgeOf(rightFoundation));
}

void Collection::touchStageList(Vec2 location) {
    grip.take(location, leftFoundation);
}

void Collection::moveList(Vec2 location) {
    // The limits are the smallest x and y, then the largest, so each takes one coordinate from
    // either end of the landscape's path.
    const Vec2 corner =
        grip.pull(location, {landscapeEnd.x, landscapeStart.y}, {landscapeStart.x, landscapeEnd.y});
    // The sky needs the distance moved, so it comes before moveLandscape: from x -100 to -130 it
    // is told -30, but afterwards it would be told 0.
    sky->follow(corner, corner.x - leftFoundation.position.x);
    moveLandscape(corner);
}

void Collection::touchEndList(Vec2 location) {
    if (grip.isTap(location, tapSlack))
        pressedBird(location);
}

void Collection::pressedBird(Vec2 location) {
    for (const Perch& perch : perches()) {
        const Node& parent = foundationOf(perch.side);
        // Turns the touch into the foundation's own coordinates, measured from its lower-left
        // corner: 300 right of and 196 below the upper-left corner becomes (300, 1000).
        const Vec2 point = truncated(location - parent.position + Vec2{0, foundationHeight});
        const Node* parrot = parent.childByTag(perch.tag());
        // A parrot not yet won has no child here and is passed over. Where boxes overlap, the
        // first in the order of perches() opens.
        if (parrot && parrot->boundingBox().contains(point)) {
            openBirdWindow(perch.parrotIndex);
            return;
        }
    }
}

void Collection::pressBackBtn() {
    playSound(sounds::pop);
    // A musicStart still waiting out its first second is dropped too, so the music cannot begin
    // after it has been stopped here.
    cancelScheduled();
    audio().stopMusic();
    returnToTitle();
}

} // namespace budge
