#pragma once

#include "engine/Sprite.h"
#include "play/StageScreen.h"
#include "rules/Stages.h"

namespace budge {

/// A stage's trophy. The picture is centred on the node, so it can turn while the node flies.
class CakeClass : public engine::Node {
public:
    explicit CakeClass(engine::Vec2 at) { position = at; }

    void setCake(GameModeTag stage) { show(trophyPicture(stageOfTag(stage))); }
    void setCakeDesk(GameModeTag stage) { show(deskTrophyPicture(stageOfTag(stage))); }

    engine::Sprite* cakeSprite = nullptr;

private:
    void show(const std::string& picture) { cakeSprite = &addSprite(*this, picture, {}); }
};

} // namespace budge
