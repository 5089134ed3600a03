/*
 * Turns a frame of textured and plain quads into SDL render calls inside a letterboxed area of the
 * window. Pictures and text both pass through upload, which converts, premultiplies and shrinks
 * the pixels as the renderer requires and records which tiles are opaque or clear. present works
 * out where all quads lie before it draws the first, so that tiles hidden by later quads can be
 * skipped. The constructor settles once whether colour is premultiplied; the uploaded pixels, the
 * tints and the blend modes must all follow that one flag.
 */
#include "desktop/SdlDisplay.h"

#include <stdexcept>

namespace desktop {

using namespace engine;

namespace {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The source factor is one because the colour already carries its alpha. Half-transparent red,
// stored as 128, 0, 0, 128, adds its 128 to about half of the backdrop in normal blending, and to
// the whole backdrop in additive blending.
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
        for (SDL_Color& pixel : rowOf(rgba, row)) {
            const auto scaled = [&pixel](int value) {
                // The division rounds down: 200 at alpha 128 becomes 100. No result exceeds the
                // alpha, so it fits a byte.
                return static_cast<Uint8>(value * pixel.a / 255);
            };
            if (pixel.a == SDL_ALPHA_TRANSPARENT)
                pixel = {};
            else if (pixel.a != SDL_ALPHA_OPAQUE)
                pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

// Premultiplied blending no longer multiplies the source by its alpha, so the opacity has to dim
// the tint's colour as well: at half of `opaque`, a red of 200 becomes 100. Straight blending does
// this by itself and gets the colour unchanged.
SDL_Color tintOf(const Quad& quad, bool premultiplied) {
    const float factor = premultiplied ? quad.opacity / opaque : 1;
    const auto byte = [](float value) { return static_cast<Uint8>(value + 0.5f); };
    return {byte(quad.color.red * factor), byte(quad.color.green * factor),
            byte(quad.color.blue * factor), byte(quad.opacity)};
}

/// Shrunk where it exceeds the renderer's largest texture. Null if that fails.
Surface fitted(Surface rgba, const SDL_RendererInfo& limits) {
    // A limit of zero sets no bound. Each side is cut by itself, so 5000 by 1000 under a limit of
    // 4096 becomes 4096 by 1000. The drawn shape does not suffer, as it comes from the quad's
    // corners.
    const auto fit = [](int side, int limit) { return limit > 0 ? std::min(side, limit) : side; };
    const int width = fit(rgba->w, limits.max_texture_width);
    const int height = fit(rgba->h, limits.max_texture_height);
    if (width == rgba->w && height == rgba->h)
        return rgba;
    Surface smaller(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (smaller && SDL_SoftStretchLinear(rgba.get(), nullptr, smaller.get(), nullptr) != 0)
        smaller.reset();
    return smaller;
}

// Keeps two sizes apart. The one handed to the game is that of the picture before any shrinking;
// the tiles count in pixels of the texture as uploaded, and so do the parts and the texture
// coordinates.
struct Picture final : Texture {
    Picture(SdlTexture uploaded, const SDL_Surface& rgba, Size extent)
        : texture(std::move(uploaded)), tiles(rgba), points(extent) {}

    Size size() const override { return points; }

    SdlTexture texture;
    Tiles tiles;
    Size points;
};

// The cast is unchecked, so a quad may carry no other kind of texture than those made by upload.
// Null stays null and means a plain colour.
const Picture* pictureOf(const Quad& quad) {
    return static_cast<const Picture*>(quad.texture.get());
}

/// A plain colour counts as a picture of one pixel.
constexpr Size onePixel{1, 1};

// Each axis is the step on the screen for one pixel of the picture: a picture 100 pixels wide
// whose upper corners lie 200 apart gets an x axis of {2, 0}. The lower right corner is not looked
// at, so the quad has to be a parallelogram.
Tiles::Placement placementOf(const Quad& quad, const Letterbox& box) {
    const Picture* picture = pictureOf(quad);
    const Size size = picture ? picture->tiles.size() : onePixel;
    const auto [lowerLeft, lowerRight, upperRight, upperLeft] = quad.corners;
    const Vec2 origin = box.toArea(upperLeft);
    // A faded or additive picture lets the backdrop through even where its own pixels are opaque,
    // so it must not hide anything.
    const bool solid = picture && quad.opacity == opaque && quad.blend == Blend::Normal;
    return {{(box.toArea(upperRight) - origin) / size.width,
             (box.toArea(lowerLeft) - origin) / size.height, origin},
            solid ? &picture->tiles : nullptr};
}

/// A picture that lies pixel on pixel looks the same unsmoothed, and is drawn much faster so.
void chooseSmoothing(SDL_Renderer* renderer, SDL_Texture* texture, const Transform& toScreen) {
    const bool exact = toScreen.xAxis == Vec2{1, 0} && toScreen.yAxis == Vec2{0, 1} &&
                       toScreen.origin == truncated(toScreen.origin);
    const SDL_ScaleMode wanted = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (SDL_ScaleMode mode{}; SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted) {
        // The change would also reach what is still queued.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

void drawTriangles(SDL_Renderer* renderer, const Picture* picture, Rect part,
                   const Transform& toScreen, SDL_Color tint) {
    static constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    const Size size = picture ? picture->tiles.size() : onePixel;
    std::array<SDL_Vertex, 4> vertices;
    std::ranges::transform(cornersOf(part), vertices.begin(), [&](Vec2 pixel) {
        const Vec2 place = toScreen.apply(pixel);
        // Texture coordinates are fractions of the whole texture: pixel 32 of 128 becomes 0.25.
        return SDL_Vertex{{place.x, place.y}, tint, {pixel.x / size.width, pixel.y / size.height}};
    });
    SDL_RenderGeometry(renderer, picture ? picture->texture.get() : nullptr, vertices.data(), 4,
                       triangles, 6);
}

/// Each edge is rounded by itself, so that neighbours meet.
SDL_Rect wholePixels(const std::array<Vec2, 4>& corners) {
    // Rounding down after adding a half also works left of zero, where a cast alone would round
    // the other way: -2.7 becomes -3. Two tiles that meet at 10.4 both get the edge 10.
    const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    // Corners 0 and 2 lie opposite each other. In a mirrored picture they come in reverse order,
    // and sorting them keeps the width positive.
    const auto [left, right] = std::minmax({whole(corners[0].x), whole(corners[2].x)});
    const auto [top, bottom] = std::minmax({whole(corners[0].y), whole(corners[2].y)});
    return {left, top, right - left, bottom - top};
}

/// For upright pictures on the software renderer, which smooths copies but not triangles.
void drawCopy(SDL_Renderer* renderer, const Picture* picture, Rect part, const Transform& toScreen,
              SDL_Color tint) {
    SDL_Texture* texture = picture->texture.get();
    const auto setTint = [texture](SDL_Color color) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    };
    const SDL_Rect from = wholePixels(cornersOf(part));
    const SDL_Rect to = wholePixels(cornersOf(part, toScreen));
    setTint(tint);
    // Sorting the edges has lost the mirroring, so it is passed on as a flip. Upside-down pictures
    // do not get here, as drawQuad sends them to drawTriangles.
    SDL_RenderCopyEx(renderer, texture, &from, &to, 0, nullptr,
                     toScreen.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // The texture itself keeps the modulation beyond this call, so it is put back to neutral.
    setTint({255, 255, 255, SDL_ALPHA_OPAQUE});
}

} // namespace

SdlDisplay::SdlDisplay(const Window& window, const AssetFiles& assets) : files(assets) {
    // SDL reads this hint whenever it makes a texture and the next one when it makes the renderer,
    // so both are set first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_GetRendererInfo(renderer.get(), &abilities);
    // Setting the mode is the test: a renderer that does not support it returns an error, and
    // straight alpha is used instead. This has to be known before the first upload.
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
    // Taken before any shrinking, so that the size the game sees does not depend on the renderer's
    // limits.
    const Size points = sizeOf(*surface);
    // The code that reads pixels treats them as SDL_Color, whose byte order is that of RGBA32.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw AssetError(name, std::string("cannot be converted: ") + SDL_GetError());
    // Done before shrinking, so that averaging at the edges weighs each colour by its alpha.
    if (premultiplied)
        premultiply(*surface);
    surface = fitted(std::move(surface), abilities);
    // If shrinking failed, the surface is null here. SDL then returns no texture, and the throw
    // below keeps the null from being used.
    SdlTexture texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    if (!texture)
        throw AssetError(name, std::string("cannot be made a texture: ") + SDL_GetError());
    return std::make_shared<Picture>(std::move(texture), *surface, points);
}

void SdlDisplay::present(const Frame& frame) {
    int width = 0;
    int height = 0;
    // Asked anew for each frame, so a resized window needs no other handling. These are pixels,
    // which can outnumber the window's own units on a dense display.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Letterbox box(design, {static_cast<float>(width), static_cast<float>(height)});
    const SDL_Rect area{static_cast<int>(box.area.origin.x), static_cast<int>(box.area.origin.y),
                        static_cast<int>(box.area.size.width),
                        static_cast<int>(box.area.size.height)};

    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    // From here on coordinates count from the corner of the area, and drawing is clipped to it.
    // The clearing before it covered the bars too.
    SDL_RenderSetViewport(renderer.get(), &area);
    draw(frame.quads, box);
    if (frame.overlayOpacity > 0)
        drawOverlay(frame, box);
    SDL_RenderPresent(renderer.get());
    // SDL would rescale finger events to the viewport, but they are wanted for the whole window.
    SDL_RenderSetViewport(renderer.get(), nullptr);
}

void SdlDisplay::draw(const Quads& quads, const Letterbox& box) {
    std::vector<Tiles::Placement> placements;
    for (const Quad& quad : quads)
        placements.push_back(placementOf(quad, box));
    // The list runs from back to front, so each quad is tested only against those after it; the
    // last one gets an empty span.
    for (std::size_t i = 0; i < quads.size(); ++i)
        drawQuad(quads[i], placements[i].toScreen, box.area.size,
                 std::span(placements).subspan(i + 1));
}

void SdlDisplay::drawQuad(const Quad& quad, const Transform& toScreen, Size screen,
                          std::span<const Tiles::Placement> inFront) {
    const auto blend = premultiplied ? premultipliedBlend(quad.blend) : straightBlend(quad.blend);
    const SDL_Color tint = tintOf(quad, premultiplied);
    const Picture* picture = pictureOf(quad);
    if (!picture) {
        // Without a texture, SDL takes the blend mode from the renderer. Plain quads are drawn
        // whole, and their placements hide nothing.
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        drawTriangles(renderer.get(), nullptr, {{}, onePixel}, toScreen, tint);
        return;
    }
    const std::vector<Rect> parts = picture->tiles.visible(toScreen, screen, inFront);
    // Choosing the smoothing can cost a flush, which a hidden picture is not worth.
    if (parts.empty())
        return;
    SDL_SetTextureBlendMode(picture->texture.get(), blend);
    chooseSmoothing(renderer.get(), picture->texture.get(), toScreen);
    // Neither turned nor upside down; mirroring from left to right is allowed, since drawCopy can
    // do that.
    const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.yAxis.y > 0;
    const bool software = (abilities.flags & SDL_RENDERER_SOFTWARE) != 0;
    const auto drawPart = software && upright ? drawCopy : drawTriangles;
    for (const Rect part : parts)
        drawPart(renderer.get(), picture, part, toScreen, tint);
}

// Draws the overlay at full strength into a layer and fades the layer as a whole, so that
// overlapping pictures in it do not show through each other.
void SdlDisplay::drawOverlay(const Frame& frame, const Letterbox& box) {
    const SdlTexture layer(SDL_CreateTexture(
        renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
        static_cast<int>(box.area.size.width), static_cast<int>(box.area.size.height)));
    // A renderer that cannot draw into a texture cuts instead of fading.
    if (!layer || SDL_SetRenderTarget(renderer.get(), layer.get()) != 0)
        return;
    // The draw colour is still the black set in present, so parts that the overlay leaves empty
    // fade to black.
    SDL_RenderClear(renderer.get());
    draw(frame.overlay, box);
    // Going back to the window also restores its viewport, so the copy below fills exactly the
    // letterboxed area.
    SDL_SetRenderTarget(renderer.get(), nullptr);

    // The layer has no alpha of its own, so straight blending is right here even when the pictures
    // are premultiplied. An opacity of 64 leaves about three quarters of the frame beneath.
    SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(layer.get(), static_cast<Uint8>(frame.overlayOpacity));
    SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
}

} // namespace desktop
