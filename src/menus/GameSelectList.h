#pragma once

#include "app/Recorded.h"
#include "engine/Scene.h"
#include "menus/SheetGrip.h"
#include "menus/SheetTouchLayer.h"

namespace budge {

class GameSelectList;
using GameSelectListLayer = SheetTouchLayer<GameSelectList>;

/// The fifty stages of the first set with their records, on a sheet that is dragged under a frame.
/// A tap on a cell opens the select screen on that stage.
class GameSelectList : public engine::Node {
public:
    static engine::ScenePtr scene() { return engine::makeScene<GameSelectList>(); }
    static GameSelectList* sharedScene() { return gameSelectListInstance; }

    GameSelectList();

private:
    friend GameSelectListLayer;

    // GameSelectList.cpp
    void setStageList_iPad();
    void touchStageList(engine::Vec2 location);
    void moveList(engine::Vec2 location);
    void touchEndList(engine::Vec2 location);
    void pressBackBtn();
    void pressListBtn();
    void pressMoveBtn();

    // TotalScoreWindow.cpp
    void pressScoreBtn();
    void pressScoreBtnRemove();
    static void rankingButtonPressed();

    static inline GameSelectList* gameSelectListInstance = nullptr;
    Recorded<GameSelectList> recorded{gameSelectListInstance, *this};

    Node* gameSelectListLayer = nullptr;
    Node* listSheet = nullptr;
    SheetGrip grip;
    bool leavingScene = false;
};

} // namespace budge
