#pragma once

#include "engine/Runtime.h"

namespace engine {

/// A colour over the whole window. It blocks no touches.
class ColorLayer : public Node {
public:
    ColorLayer(Color fill, float startOpacity) : color(fill) {
        anchor = anchors::lowerLeft;
        opacity = startOpacity;
        setSize(runtime().designSize());
    }

private:
    void draw(Quads& quads, const Transform& transform) const override {
        if (opacity > 0)
            quads.push_back({nullptr, cornersOf({{}, size()}, transform), color, opacity});
    }

    Color color;
};

} // namespace engine
