/*
 * Turns a music setting into a looping track. A stage start reads the saved setting, puts the
 * finale in its place when the fiftieth clear is at stake, and passes it on. A random choice is
 * drawn after that, just before the file name is looked up.
 */
#include "play/StageMusic.h"

#include "engine/platform/Platform.h"
#include "play/Progress.h"
#include "rules/Stages.h"

#include <array>

namespace budge {

using namespace engine;
using enum Music;

namespace {

constexpr int clearsBeforeFinale = firstSetStageCount - 1;

const char* trackOf(Music music) {
    switch (music) {
    case Track00:
        return "1525.mp3";
    case Track01:
        return "1451.mp3";
    case Track02:
        return "1566.mp3";
    case Track03:
        return "507.mp3";
    case Track0E:
        return "1028.mp3";
    default:
        return nullptr;
    }
}

/// Three chances for each everyday track, and one for the finale.
Music randomTrack(int clearedCount) {
    // There are thirteen draws, 0 to 12. The remainder by four shares out 0 to 11 evenly; 12 is
    // the finale, or a fourth chance for Track00 while fewer than 49 stages are cleared.
    constexpr std::array everyday{Track03, Track02, Track01, Track00};
    constexpr int finaleDraw = 3 * everyday.size();
    const int draw = randomBelow(finaleDraw + 1);
    if (draw == finaleDraw)
        return clearedCount >= clearsBeforeFinale ? Track0E : Track00;
    return everyday[draw % everyday.size()];
}

} // namespace

void playStageMusic(Music music, int clearedCount) {
    if (music == Off)
        audio().stopMusic();
    else if (const char* track = trackOf(music == Random ? randomTrack(clearedCount) : music))
        audio().playMusic(track, Playback::Loop);
}

void startStageMusic(int stage) {
    const Music setting = saved().getMusicOnOff();
    const int clearedCount = clearedStageCount();
    // Replaying a stage that is already cleared adds nothing to the count, so it does not bring
    // the finale.
    const bool fiftiethClear =
        clearedCount == clearsBeforeFinale && saved().getStageCleaed(stage) == 0;
    playStageMusic(setting != Off && fiftiethClear ? Track0E : setting, clearedCount);
}

} // namespace budge
