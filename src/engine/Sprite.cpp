/*
 * Draws a shared picture as a single quad; setPicture or an endless timeline changes the texture,
 * while the size stays that of the first picture.
 */
#include "engine/Sprite.h"

#include "engine/Runtime.h"

namespace engine {

Sprite::Sprite(const std::string& picture) : texture(runtime().texture(picture)) {
    setSize(texture->size());
}

void Sprite::setPicture(const std::string& picture) {
    texture = runtime().texture(picture);
}

void Sprite::alternate(const std::string& first, const std::string& second, float secondsEach) {
    const auto show = [&](const std::string& picture) {
        // The texture is fetched now and held by the timeline, so switching never loads a picture.
        // With secondsEach at 0.5 a full round takes one second.
        return sequence(call([this, next = runtime().texture(picture)] { texture = next; }),
                        delay(secondsEach));
    };
    run(forever(sequence(show(first), show(second))));
}

void Sprite::draw(Quads& quads, const Transform& transform) const {
    if (opacity <= 0)
        return;
    auto corners = cornersOf({{}, size()}, transform);
    // Swapping after the transform leaves the quad where it is, even when turned, and flips only
    // the picture.
    if (mirrored)
        corners = {corners[1], corners[0], corners[3], corners[2]};
    quads.push_back({texture, corners, white, opacity});
}

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    return addSprite(parent, picture, anchors::centre, position, z);
}

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 anchor, Vec2 position, int z) {
    auto& sprite = parent.add<Sprite>(z, picture);
    sprite.anchor = anchor;
    sprite.position = position;
    return sprite;
}

} // namespace engine
