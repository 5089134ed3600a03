#pragma once

#include "app/Design.h"
#include "engine/Label.h"

namespace budge {

// What the play screen and the select screens have in common, so that one turns into the other
// without anything jumping.

namespace places {

constexpr engine::Vec2 cloud = fromCentre(0, 220);
constexpr engine::Vec2 heading = fromCentre(0, 430);
constexpr engine::Vec2 leftButton = fromCentre(-246, 430);
constexpr engine::Vec2 rightButton = fromCentre(246, 430);
constexpr engine::Vec2 door = fromCentre(270, -158);
constexpr engine::Vec2 timePlate = fromCentre(-217, -293);
constexpr engine::Vec2 movePlate = fromCentre(217, -293);
constexpr engine::Vec2 clearMedal = fromCentre(-47, -293);
constexpr engine::Vec2 moveMedal = fromCentre(47, -293);
constexpr engine::Vec2 deskTrophy = fromCentre(170, -386);

} // namespace places

constexpr int plainBoardCount = 5;

/// The board without a grid; any index but 0 to 4 gives the first set's grid instead.
std::string plainBoardPicture(int index);
std::string gridBoardPicture(int stage);
std::string doorPicture(int stage);
std::string stageNumberPicture(int stage);
std::string trophyPicture(int stage);
std::string deskTrophyPicture(int stage);

/// One of the two buttons beside the heading: a plate, with `icon` over it unless that is null.
void addCornerButton(engine::Node& screen, const char* icon, engine::Vec2 place, int z,
                     std::function<void()> onPress);

/// The figures on the time plate and on the move plate.
engine::Label& addTimeFigures(engine::Node& screen, const std::string& text, int z);
engine::Label& addMoveFigures(engine::Node& screen, const std::string& text, int z);

} // namespace budge
