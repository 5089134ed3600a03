#pragma once

#include "engine/Node.h"
#include "engine/platform/Display.h"

namespace engine {

struct TextStyle {
    Font font;
    Color color = white;
    Vec2 anchor = anchors::centre;
};

/// One line of text in a system font, as large as the text makes it.
class Label : public Node {
public:
    Label(const std::string& text, const TextStyle& style);

    /// Costs nothing if the text is the same.
    void setText(const std::string& text);

private:
    void draw(Quads& quads, const Transform& transform) const override;

    Font font;
    Color color;
    std::string shownText;
    TexturePtr texture;
};

Label& addLabel(Node& parent, const std::string& text, const TextStyle& style, Vec2 position,
                int z = 0);

} // namespace engine
