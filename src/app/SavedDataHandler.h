#pragma once

namespace budge {

/// The values of the "music" setting.
enum class Music {
    Off = 0,
    Track00 = 1,
    Track01 = 2,
    Track02 = 3,
    Track03 = 4,
    Track0E = 5, ///< The finale, offered once the first set is cleared.
    Random = 8,
};

/// Everything that the game keeps between runs. It alone knows the store's keys and their defaults.
/// A setter has reached permanent storage when it returns; a default is never written.
class SavedDataHandler {
public:
    static SavedDataHandler& sharedSavedDataHandler();

    /// What the two records of a stage read while there is none.
    static constexpr int noMoveRecord = 99;
    static constexpr int noTimeRecord = 600;

    int getScoreMove(int stage) const;
    void changeScoreMove(int moves, int stage);

    int getScoreTime(int stage) const;
    void changeScoreTime(int seconds, int stage);

    /// 1 once the stage has been cleared, 0 before.
    int getStageCleaed(int stage) const;
    void changeStageCleared(int flag, int stage);

    /// The look of each entry of the stage that was previewed last.
    int getSelectBird(int entryIndex) const;
    void saveSelectBird(int birdCode, int entryIndex);

    bool getSoundOnOff() const;
    /// Toggles.
    void changeSoundOnOff();

    Music getMusicOnOff() const;
    void changeMusicOnOff(Music music);

    /// The stage that a select screen opens on.
    int getLastStageNumbered() const;
    void saveLastPlayedStageNumber(int stage);

    /// Which plain board is shown while the grid is off.
    int getStageBackGroundNumber() const;
    void saveSelectBackGroundNumber(int index);

    /// 1 if the board shows its grid.
    int getGridSelectedBool() const;
    void saveGridSelectedBool(int flag);
};

inline SavedDataHandler& saved() {
    return SavedDataHandler::sharedSavedDataHandler();
}

} // namespace budge
