#pragma once

#include "rules/BlockShape.h"

#include <string>

namespace budge {

// A bird code is one integer that fixes both a piece's shape and its parrot. Codes are saved, so
// their values must not change.

constexpr int playerBirdCode = 99;

enum class BirdFrame { restPicture = 1, idlePosePicture = 2, dragPosePicture = 3 };

/// Whether a piece can be made with this code.
bool isBirdCode(int code);

/// Also knows four codes of the L shapes that are set aside but have no complete pictures.
std::optional<BlockShape> blockShapeOf(int code);

int firstBirdCodeOf(BlockShape shape);

/// `code` must have a shape.
std::string birdPictureName(int code, BirdFrame frame);

/// Two of the L shapes use the pictures of their mirror images.
constexpr bool isDrawnMirrored(BlockShape shape) {
    return shape == BlockShape::LReverse || shape == BlockShape::LUpsideDown;
}

constexpr bool hasDragPose(BlockShape shape) {
    return shape == BlockShape::HeightLong || shape == BlockShape::LUpsideDown ||
           shape == BlockShape::LUpsideDownReverse || shape == BlockShape::Cross;
}

/// These shapes stay in their idle pose until they are touched.
constexpr bool keepsIdlePose(BlockShape shape) {
    return shape == BlockShape::SquareBig || shape == BlockShape::WidthLong ||
           shape == BlockShape::HeightLong || shape == BlockShape::LUpsideDown ||
           shape == BlockShape::LUpsideDownReverse;
}

} // namespace budge
