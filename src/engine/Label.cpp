/*
 * Turns a line of text into a texture and draws it as one quad. The constructor and later changes
 * both go through setText, which also fits the node's size to the texture, so the anchor holds for
 * the new text.
 */
#include "engine/Label.h"

#include "engine/platform/Platform.h"

#include <cmath>

namespace engine {

Label::Label(const std::string& text, const TextStyle& style)
    : font(style.font), color(style.color) {
    anchor = style.anchor;
    setText(text);
}

void Label::setText(const std::string& text) {
    // shownText starts out empty, so a label made with empty text returns here, without a texture,
    // and draws nothing.
    if (text == shownText)
        return;
    shownText = text;
    texture = text.empty() ? nullptr : platform().display.renderText(text, font);
    setSize(texture ? texture->size() : Size{});
}

void Label::draw(Quads& quads, const Transform& transform) const {
    if (!texture || opacity <= 0)
        return;
    // Centring an odd size would leave the text between pixels, and blurred.
    Transform crisp = transform;
    crisp.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
    quads.push_back({texture, cornersOf({{}, size()}, crisp), color, opacity});
}

Label& addLabel(Node& parent, const std::string& text, const TextStyle& style, Vec2 position,
                int z) {
    auto& label = parent.add<Label>(z, text, style);
    label.position = position;
    return label;
}

} // namespace engine
