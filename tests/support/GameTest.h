#pragma once

#include "app/Design.h"
#include "app/SavedDataHandler.h"
#include "play/GamePlayScene.h"
#include "rules/BoardGeometry.h"
#include "support/EngineTest.h"
#include "support/Plists.h"

using namespace budge;

/// Where the buttons are that have no picture of their own to find them by.
namespace buttons {

constexpr Vec2 home{74, 998};
constexpr Vec2 option{566, 998};
constexpr Vec2 resume{420, 468};
constexpr Vec2 select{420, 668};
constexpr Vec2 retry{220, 668};
constexpr Vec2 sound{220, 468};

} // namespace buttons

constexpr Vec2 middleOf(Cell cell) {
    return cornerOf(cell) + Vec2{45, 45};
}

class GameTest : public EngineTest {
protected:
    struct Piece {
        int birdCode;
        Cell anchor;
    };

    /// Starts `stage` with these pieces instead of its own.
    void play(const std::vector<Piece>& pieces, int stage = 1) {
        StageBlocks blocks;
        for (const auto& [birdCode, anchor] : pieces) {
            saved().saveSelectBird(birdCode, static_cast<int>(blocks.size()));
            blocks.push_back({blockShapeOf(birdCode), anchor});
        }
        files.replaced[stageFileName(stage)] = stagePlist(blocks);
        open(GamePlayScene::sceneWithGameModeTag(tagOfStage(stage)));
    }

    /// The player alone, one move from the exit.
    void playAlone(int stage = 1) { play({{playerBirdCode, {1, 1}}}, stage); }
    void dragCell(Cell from, Cell to) { drag(middleOf(from), middleOf(to)); }
    void reachExit() { dragCell({1, 1}, exitSpot); }

    void markCleared(int first, int last) {
        for (int stage = first; stage <= last; ++stage)
            saved().changeStageCleared(1, stage);
    }

    /// The figures on the time plate and on the move plate.
    std::string shownTime() { return textIn({{10, 250}, {105, 50}}); }
    std::string shownMoves() { return textIn({{525, 250}, {85, 50}}); }

    std::string textIn(Rect area) {
        for (const Seen& seen : lookForAll("*")) {
            if (seen.fontSize > 0 && area.contains(seen.centre))
                return seen.name;
        }
        return "";
    }

    /// The frontmost picture whose centre is at `place`, of those that match `name`.
    std::string pictureAt(Vec2 place, const std::string& name = "*") {
        std::string found;
        for (const Seen& seen : lookForAll(name))
            found = seen.centre == place ? seen.name : found;
        return found;
    }

    bool onTitle() { return shows("TitlePicture*"); }
    bool onSelect() { return shows("gamePlayStartRectBtn.png"); }
};
