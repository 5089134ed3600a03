#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rules/StageFile.h"
#include "rules/Stages.h"

namespace budge {

/// All that tells the two select screens apart; their pictures follow from the stage number.
struct StageSet {
    int firstStage;
    int lastStage;
    bool hasStageList;
};

/// Shows one stage of a set at a time, with its records, exactly as it will look in play. Showing a
/// stage chooses its parrots and saves the choice for the play screen.
class StageSelect : public engine::Node {
protected:
    explicit StageSelect(StageSet stageSet);

private:
    static constexpr int previewZ = 1;
    static constexpr int previewTag = 50;

    // GameSelectScene.cpp
    void addBoard(int plainBoard);
    void addDisplays();
    void addStartControls();
    /// Whether a button may act now. If so, no other may until they are enabled again.
    bool acceptPress();
    void btnPushedBool() { buttonsEnabled = true; }
    void pressBackBtn();
    void pressListBtn();
    static void pressTimeBtn() {}
    static void pressMoveBtn() {}
    void pressSelectBtnRight() { turnPage(1, "button4.mp3"); }
    void pressSelectBtnLeft() { turnPage(-1, "button3.mp3"); }
    void turnPage(int stages, const char* effect);
    void pressGameStartBtn();
    void pressGameStart();

    // StagePreview.cpp
    void readPlist();
    void initBirdBlock();
    void cakeDeskSet();
    void scoreLabelSet();

    const StageSet set;
    const int clearedStageCount;
    int currentStage;
    StageBlocks stageBlocks;
    bool buttonsEnabled = true;

    engine::Sprite* gridOverlay = nullptr;
    engine::Sprite* boardBackground = nullptr;
    engine::Sprite* stageNumberLabel = nullptr;
    engine::Sprite* startBackRect = nullptr;
    engine::Menu* startMenu = nullptr;
    engine::Label* bestMovesLabel = nullptr;
    engine::Label* bestTimeLabel = nullptr;
    engine::Sprite* deskTrophy = nullptr;
    engine::Sprite* clearMedal = nullptr;
    engine::Sprite* moveMedal = nullptr;
};

class GameSelectScene final : public StageSelect {
public:
    static engine::ScenePtr scene() { return engine::makeScene<GameSelectScene>(); }

    GameSelectScene() : StageSelect({1, firstSetStageCount, true}) {}
};

class GameSelectScene2 final : public StageSelect {
public:
    static engine::ScenePtr scene() { return engine::makeScene<GameSelectScene2>(); }

    GameSelectScene2() : StageSelect({firstSetStageCount + 1, stageCount, false}) {}
};

} // namespace budge
