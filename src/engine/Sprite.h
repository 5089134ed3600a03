#pragma once

#include "engine/Node.h"

namespace engine {

/// A node that shows a picture, and takes its size from the first one.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    /// Left and right swapped, in place.
    bool mirrored = false;

    /// Size, anchor and mirroring stay as they are.
    void setPicture(const std::string& picture);

    /// Shows the pictures in turn without end, starting with the first.
    void alternate(const std::string& first, const std::string& second, float secondsEach);

private:
    void draw(Quads& quads, const Transform& transform) const override;

    TexturePtr texture;
};

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 position, int z = 0);
/// With `anchor` instead of its centre at `position`.
Sprite& addSprite(Node& parent, const std::string& picture, Vec2 anchor, Vec2 position, int z);

} // namespace engine
