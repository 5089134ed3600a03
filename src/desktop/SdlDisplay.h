#pragma once

#include "desktop/AssetFiles.h"
#include "desktop/Fonts.h"
#include "desktop/Letterbox.h"
#include "desktop/Tiles.h"
#include "desktop/Window.h"

namespace desktop {

/// Draws frames into the window, letterboxed and tile by tile. Textures hold premultiplied colour
/// wherever the renderer can blend it, so that scaling them leaves no dark fringes.
class SdlDisplay final : public engine::Display {
public:
    SdlDisplay(const Window& window, const AssetFiles& assets);

    void setDesignSize(engine::Size size) override { design = size; }
    engine::TexturePtr loadPicture(const std::string& name) override;
    engine::TexturePtr renderText(const std::string& text, engine::Font font) override;
    void present(const engine::Frame& frame) override;

private:
    engine::TexturePtr upload(Surface surface, const std::string& name);
    void draw(const engine::Quads& quads, const Letterbox& box);
    void drawQuad(const engine::Quad& quad, const engine::Transform& toScreen, engine::Size screen,
                  std::span<const Tiles::Placement> inFront);
    void drawOverlay(const engine::Frame& frame, const Letterbox& box);

    const AssetFiles& files;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SDL_RendererInfo abilities{};
    bool premultiplied = false;
    Fonts fonts;
    engine::Size design;
};

} // namespace desktop
