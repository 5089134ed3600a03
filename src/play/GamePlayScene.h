#pragma once

#include "app/Recorded.h"
#include "app/SavedDataHandler.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "play/BirdClass.h"
#include "rules/SlideLimits.h"
#include "rules/StageFile.h"
#include "rules/Stages.h"

namespace budge {

class GameSceneLayer;

/// One attempt at one stage, from the first touch to the tap that leaves it. The screen builds
/// itself, music included, when it is made. Each group of operations below has a file of its own.
class GamePlayScene : public engine::Node {
public:
    static engine::ScenePtr sceneWithGameModeTag(GameModeTag stage);
    /// The play screen built last; null once that is gone.
    static GamePlayScene* sharedScene() { return gamePlaySceneInstance; }
    static std::string LocalizedString(std::string_view key, std::string_view fallback);

    explicit GamePlayScene(GameModeTag stage);

    const BoardGrid& grid() const { return collisionArray; }
    /// In the order of the stage file.
    const std::vector<BirdClass*>& pieces() const { return birds; }

private:
    friend class GameSceneLayer;

    /// What the end of a touch does.
    enum class ClearState { Playing = 0, SelectNext = 1, NewParrotNext = 2, Busy = 9 };
    enum class MoveMedalState { None = 0, AlreadyHeld = 1, JustEarned = 2 };

    static constexpr int frameZ = 15;
    static constexpr int displayZ = 16;
    static constexpr int deskZ = 17;
    static constexpr int flashZ = 20;
    /// The pause overlay, or the new-parrot window: never both.
    static constexpr int overlayTag = 31;
    static constexpr int soundMenuTag = 32;

    /// One of our operations as a callback.
    std::function<void()> bound(void (GamePlayScene::*operation)()) {
        return [this, operation] { (this->*operation)(); };
    }

    // GamePlayScene.cpp
    void stageNum();
    void addBoard();
    void addDisplays();
    void step(float seconds) override;
    void leaveForStageSelect(float fadeSeconds);

    // StageLoading.cpp
    void readPlist();
    void initBirdBlock();
    void initCollisionArray() { collisionArray = BoardGrid(); }

    // Selection.cpp
    void touchBlock(engine::Vec2 location);
    static void preloadTouchVoices();

    // Drag.cpp
    void moveBlock_X(engine::Vec2 location) { dragAlong(DragAxis::Horizontal, location); }
    void moveBlock_Y(engine::Vec2 location) { dragAlong(DragAxis::Vertical, location); }
    void dragAlong(DragAxis axis, engine::Vec2 location);

    // Drop.cpp
    void moveBlockCancel();
    void abandonDrag();
    void endDragOn(Cell anchorCell);

    // ClearSequence.cpp
    void preloadClear();
    void gameClear();
    engine::Action clearSequence();
    void block_clear_effect();
    void bird_Sprite_DeskSet();
    void Block_Finish_Text();
    static void astShow();
    void clear_end_bool_change();
    void pressBackSelect();

    // Records.cpp
    void preloadRecordEffects();
    void clearScoreSaved();
    void clearedHiScoreEffect_Move();
    void clearedHiScoreEffect_Time();

    // Rewards.cpp
    void preloadRewards();
    void cake_Sprite_set();
    void cake_Sprite_DeskSet();
    void medalGetEffect();
    void medalGetEffect_Next();

    // NewParrotWindow.cpp
    void newParrotsEffect_iPad();
    void blockMedalAction();

    // PauseMenu.cpp
    void pressBackBtn();
    void pressOptionBtn();
    void addPauseOverlay();
    void onResumePressed();
    void onResumePressed_02();
    void onSelectPressed();
    void onRetryPressed();
    void endAttempt();

    // SoundMenu.cpp
    void onSoundPressed();
    void addMusicButtons(engine::Node& overlay, bool offerFinale);
    void chooseMusic(Music music);
    void pressed_music_off() { chooseMusic(Music::Off); }
    void pressed_music_00() { chooseMusic(Music::Track00); }
    void pressed_music_01() { chooseMusic(Music::Track01); }
    void pressed_music_02() { chooseMusic(Music::Track02); }
    void pressed_music_03() { chooseMusic(Music::Track03); }
    void pressed_music_0E() { chooseMusic(Music::Track0E); }
    void pressed_music_random() { chooseMusic(Music::Random); }
    void chooseSound(bool on);
    void pressed_sound_on() { chooseSound(true); }
    void pressed_sound_off() { chooseSound(false); }
    void chooseGrid(bool on);
    void pressed_grid_on() { chooseGrid(true); }
    void pressed_grid_off() { chooseGrid(false); }

    struct MusicButton;
    static std::span<const MusicButton> musicButtons();

    static inline GamePlayScene* gamePlaySceneInstance = nullptr;
    Recorded<GamePlayScene> recorded{gamePlaySceneInstance, *this};

    // The stage.
    const GameModeTag currentGameModeTag;
    int currentStage = 0;
    StageBlocks stageBlocks;
    BoardGrid collisionArray;
    std::vector<BirdClass*> birds;

    // The piece in hand.
    BirdClass* selectedBird = nullptr;
    engine::Vec2 selectedBirdStartPos;
    engine::Vec2 touchStartPos;
    engine::Vec2 grabOffset;
    DragAxis dragAxis = DragAxis::None;

    // The attempt.
    /// In a float, the rounding of each frame would add up to seconds.
    double elapsedTime = 0;
    int elapsedSeconds = 0;
    int moveCount = 0;
    bool isCleared = false;
    bool firstClear = false;
    ClearState clearState = ClearState::Playing;
    MoveMedalState moveMedalState = MoveMedalState::None;

    // The menus.
    bool optionArmed = true;
    bool pauseMenuOpen = false;
    bool soundMenuOpen = false;
    bool leavingScene = false;

    // The descendants that change after they are made. The tree owns them.
    Node* gameSceneLayer = nullptr;
    engine::Sprite* boardBackground = nullptr;
    engine::Sprite* clearDoor = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Sprite* timeLabelSprite = nullptr;
    engine::Sprite* timeButtonSprite = nullptr;
    engine::Label* moveCountLabel = nullptr;
    engine::Sprite* moveLabelSprite = nullptr;
    engine::Sprite* moveButtonSprite = nullptr;
    Node* newParrotLayer = nullptr;

    // Valid while the pause overlay shows.
    engine::Menu* pauseMenu = nullptr;
    engine::Sprite* overlayBack = nullptr;
    engine::Sprite* pauseText = nullptr;

    // Valid while the sound menu shows. There is no `music0EItem` until it has been earned.
    engine::Button* musicOffItem = nullptr;
    engine::Button* musicRandomItem = nullptr;
    engine::Button* music00Item = nullptr;
    engine::Button* music01Item = nullptr;
    engine::Button* music02Item = nullptr;
    engine::Button* music03Item = nullptr;
    engine::Button* music0EItem = nullptr;
    engine::Button* soundOnItem = nullptr;
    engine::Button* soundOffItem = nullptr;
    engine::Button* gridOnItem = nullptr;
    engine::Button* gridOffItem = nullptr;
};

} // namespace budge
