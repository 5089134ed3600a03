#pragma once

#include "app/Design.h"
#include "app/LocalizedString.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/ParrotList.h"

/// The parts that the new-parrot window and the collection's info window share.
namespace budge::parrotWindow {

constexpr engine::Vec2 middle = fromCentre(0, 130);

/// Where the middle of the parrot's lower edge goes for it to stand on its line.
engine::Vec2 footing(const Parrot& parrot);

engine::Sprite& addLine(engine::Node& window, const Parrot& parrot);
engine::Sprite& addNamePlate(engine::Node& window);
engine::Label& addName(engine::Node& window, const Parrot& parrot, TextLookup lookup);
engine::Sprite& addNumberCard(engine::Node& window, int parrotIndex);

} // namespace budge::parrotWindow
