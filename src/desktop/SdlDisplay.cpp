#include "desktop/SdlDisplay.h"

#include <span>
#include <stdexcept>

namespace desktop {

using namespace engine;

namespace {

SDL_BlendMode premultipliedBlend(Blend blend) {
    const auto backdrop =
        blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, backdrop, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, backdrop, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode straightBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

/// Nearly all of our pixels are opaque or clear, and those need no arithmetic.
void premultiply(SDL_Surface& rgba) {
    for (int row = 0; row < rgba.h; ++row) {
        auto* pixels =
            static_cast<SDL_Color*>(rgba.pixels) + row * (rgba.pitch / sizeof(SDL_Color));
        for (SDL_Color& pixel : std::span(pixels, rgba.w)) {
            const auto scaled = [&pixel](int value) {
                return static_cast<Uint8>(value * pixel.a / 255);
            };
            if (pixel.a == SDL_ALPHA_TRANSPARENT)
                pixel = {};
            else if (pixel.a != SDL_ALPHA_OPAQUE)
                pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

SDL_Color tintOf(const Quad& quad, bool premultiplied) {
    const float factor = premultiplied ? quad.opacity / opaque : 1;
    const auto byte = [](float value) { return static_cast<Uint8>(value + 0.5f); };
    return {byte(quad.color.red * factor), byte(quad.color.green * factor),
            byte(quad.color.blue * factor), byte(quad.opacity)};
}

} // namespace

class SdlDisplay::Picture final : public Texture {
public:
    Picture(SdlTexture uploaded, Size points) : texture(std::move(uploaded)), extent(points) {}

    Size size() const override { return extent; }

    const SdlTexture texture;

private:
    Size extent;
};

SdlDisplay::SdlDisplay(const Window& window, const AssetFiles& assets) : files(assets) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    premultiplied =
        SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend(Blend::Normal)) == 0;
}

TexturePtr SdlDisplay::loadPicture(const std::string& name) {
    Surface picture = decodePicture(files.require(name));
    if (!picture)
        throw AssetError(name, std::string("not a readable picture: ") + IMG_GetError());
    return upload(std::move(picture), name);
}

TexturePtr SdlDisplay::renderText(const std::string& text, Font font) {
    return upload(fonts.render(text, font), text);
}

TexturePtr SdlDisplay::upload(Surface surface, const std::string& name) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw AssetError(name, std::string("cannot be converted: ") + SDL_GetError());
    if (premultiplied)
        premultiply(*surface);
    SdlTexture texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    if (!texture)
        throw AssetError(name, std::string("cannot be made a texture: ") + SDL_GetError());
    return std::make_shared<Picture>(
        std::move(texture), Size{static_cast<float>(surface->w), static_cast<float>(surface->h)});
}

void SdlDisplay::present(const Frame& frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Letterbox box(design, {static_cast<float>(width), static_cast<float>(height)});
    const SDL_Rect area{static_cast<int>(box.area.origin.x), static_cast<int>(box.area.origin.y),
                        static_cast<int>(box.area.size.width),
                        static_cast<int>(box.area.size.height)};

    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    SDL_RenderSetViewport(renderer.get(), &area);
    draw(frame.quads, box);
    if (frame.overlayOpacity > 0)
        drawOverlay(frame, box);
    SDL_RenderPresent(renderer.get());
    // SDL would rescale finger events to the viewport, but they are wanted for the whole window.
    SDL_RenderSetViewport(renderer.get(), nullptr);
}

void SdlDisplay::draw(const Quads& quads, const Letterbox& box) {
    static constexpr SDL_FPoint textureCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    static constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    for (const Quad& quad : quads) {
        SDL_Texture* texture =
            quad.texture ? static_cast<const Picture&>(*quad.texture).texture.get() : nullptr;
        const auto blend =
            premultiplied ? premultipliedBlend(quad.blend) : straightBlend(quad.blend);
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        const SDL_Color tint = tintOf(quad, premultiplied);
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 point = box.toArea(quad.corners[i]);
            vertices[i] = {{point.x, point.y}, tint, textureCorners[i]};
        }
        SDL_RenderGeometry(renderer.get(), texture, vertices, 4, triangles, 6);
    }
}

void SdlDisplay::drawOverlay(const Frame& frame, const Letterbox& box) {
    const SdlTexture layer(SDL_CreateTexture(
        renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
        static_cast<int>(box.area.size.width), static_cast<int>(box.area.size.height)));
    // A renderer that cannot draw into a texture cuts instead of fading.
    if (!layer || SDL_SetRenderTarget(renderer.get(), layer.get()) != 0)
        return;
    SDL_RenderClear(renderer.get());
    draw(frame.overlay, box);
    SDL_SetRenderTarget(renderer.get(), nullptr);

    SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(layer.get(), static_cast<Uint8>(frame.overlayOpacity));
    SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
}

} // namespace desktop
