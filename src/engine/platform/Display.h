#pragma once

#include "engine/Frame.h"

#include <string>

namespace engine {

/// A system font, which the display matches as nearly as it can.
struct Font {
    const char* name;
    int size;
};

class Display {
public:
    virtual ~Display() = default;

    /// From now on the display shows all of this area, scaled uniformly, and nothing outside it.
    virtual void setDesignSize(Size size) = 0;

    /// Throws an AssetError if the picture is missing or malformed.
    virtual TexturePtr loadPicture(const std::string& name) = 0;

    /// One line of text, not empty, in white.
    virtual TexturePtr renderText(const std::string& text, Font font) = 0;

    virtual void present(const Frame& frame) = 0;
};

} // namespace engine
