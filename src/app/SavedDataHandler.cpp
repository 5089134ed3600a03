/*
 * Gives each saved value a key with a default, and reads and writes it through the platform's
 * store. Nothing is cached here: a getter asks the store each time, and a setter also flushes it.
 * Renaming a key would cut players off from what they have saved under it.
 */
#include "app/SavedDataHandler.h"

#include "engine/platform/Platform.h"

namespace budge {
namespace {

template <class T>
struct Key {
    std::string name;
    T fallback;

    // The default is only handed out, not stored.
    T read() const { return engine::platform().store.get(name, fallback); }

    void write(T value) const {
        engine::platform().store.set(name, value);
        // Each write flushes, so a loop over many stages flushes once for every stage.
        engine::platform().store.flush();
    }
};

// Stage 7 is kept under "stageMoveScore_7" and reads 99 until it has a record.
Key<int> moveKey(int stage) {
    return {"stageMoveScore_" + std::to_string(stage), SavedDataHandler::noMoveRecord};
}

Key<int> timeKey(int stage) {
    return {"stageTimeScore_" + std::to_string(stage), SavedDataHandler::noTimeRecord};
}

Key<int> clearedKey(int stage) {
    return {"stageClearedBool_" + std::to_string(stage), 0};
}

Key<int> birdKey(int entryIndex) {
    return {"birdBlockArray_" + std::to_string(entryIndex), 0};
}

// Making a key does not touch the store, so these constants need no platform yet.
const Key<bool> soundKey{"sound", true};
const Key<int> musicKey{"music", static_cast<int>(Music::Random)};
const Key<int> stageKey{"stageNumber", 1};
const Key<int> boardKey{"selectBackGround", 0};
const Key<int> gridKey{"selectedGrid", 0};

} // namespace

SavedDataHandler& SavedDataHandler::sharedSavedDataHandler() {
    static SavedDataHandler handler;
    return handler;
}

int SavedDataHandler::getScoreMove(int stage) const {
    return moveKey(stage).read();
}

// Overwrites whatever is there; the caller decides whether it is a better record.
void SavedDataHandler::changeScoreMove(int moves, int stage) {
    moveKey(stage).write(moves);
}

int SavedDataHandler::getScoreTime(int stage) const {
    return timeKey(stage).read();
}

void SavedDataHandler::changeScoreTime(int seconds, int stage) {
    timeKey(stage).write(seconds);
}

int SavedDataHandler::getStageCleaed(int stage) const {
    return clearedKey(stage).read();
}

void SavedDataHandler::changeStageCleared(int flag, int stage) {
    clearedKey(stage).write(flag);
}

int SavedDataHandler::getSelectBird(int entryIndex) const {
    return birdKey(entryIndex).read();
}

void SavedDataHandler::saveSelectBird(int birdCode, int entryIndex) {
    birdKey(entryIndex).write(birdCode);
}

bool SavedDataHandler::getSoundOnOff() const {
    return soundKey.read();
}

void SavedDataHandler::changeSoundOnOff() {
    // With nothing saved the default is true, so the first call stores false.
    soundKey.write(!soundKey.read());
}

Music SavedDataHandler::getMusicOnOff() const {
    // The cast checks nothing, so a stored number outside the enumeration comes through as it is.
    return static_cast<Music>(musicKey.read());
}

void SavedDataHandler::changeMusicOnOff(Music music) {
    musicKey.write(static_cast<int>(music));
}

int SavedDataHandler::getLastStageNumbered() const {
    return stageKey.read();
}

void SavedDataHandler::saveLastPlayedStageNumber(int stage) {
    stageKey.write(stage);
}

int SavedDataHandler::getStageBackGroundNumber() const {
    return boardKey.read();
}

void SavedDataHandler::saveSelectBackGroundNumber(int index) {
    boardKey.write(index);
}

int SavedDataHandler::getGridSelectedBool() const {
    return gridKey.read();
}

void SavedDataHandler::saveGridSelectedBool(int flag) {
    gridKey.write(flag);
}

} // namespace budge
