#pragma once

#include "app/Recorded.h"
#include "engine/Scene.h"
#include "menus/CollectionSky.h"
#include "menus/Perches.h"
#include "menus/SheetGrip.h"
#include "menus/SheetTouchLayer.h"

namespace budge {

class Collection;
using CollectionLayer = SheetTouchLayer<Collection>;

/// A wide landscape, dragged sideways, on which sits every parrot that the player has won. A tap on
/// a parrot opens its card.
class Collection : public engine::Node {
public:
    static engine::ScenePtr scene() { return engine::makeScene<Collection>(); }
    static Collection* sharedScene() { return collectionInstance; }

    Collection();

private:
    friend CollectionLayer;

    // Collection.cpp
    void moveLandscape(engine::Vec2 corner);
    engine::Sprite& foundationOf(Perch::Side side) const;
    void setStageList_iPad();
    void step(float seconds) override;
    void touchStageList(engine::Vec2 location);
    void moveList(engine::Vec2 location);
    void touchEndList(engine::Vec2 location);
    void pressedBird(engine::Vec2 location);
    void pressBackBtn();
    static void musicStart();

    // ParrotInfoWindow.cpp
    void openBirdWindow(int parrotIndex);
    void pressBirdWindowRemove();

    static inline Collection* collectionInstance = nullptr;
    Recorded<Collection> recorded{collectionInstance, *this};

    // The landscape and its foreground: three pictures each, side by side.
    engine::Sprite& leftFoundation;
    engine::Sprite& centerFoundation;
    engine::Sprite& rightFoundation;
    engine::Sprite& upperLeft;
    engine::Sprite& upperCenter;
    engine::Sprite& upperRight;
    std::optional<CollectionSky> sky;
    SheetGrip grip;
};

} // namespace budge
