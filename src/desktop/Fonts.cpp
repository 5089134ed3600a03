/*
 * Turns text into white surfaces with SDL_ttf, in whichever installed face fontconfig judges
 * nearest to the font asked for. `render` checks the text for Japanese, and `face` looks for an
 * opened font under name, size and that flag; only a miss starts a fontconfig search. Opened fonts
 * are kept until the destructor.
 */
#include "desktop/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// The game's font names as fontconfig patterns. The later families are look-alikes.
std::string patternOf(const std::string& name) {
    // The backslash escapes the hyphen, which would otherwise start a point size in fontconfig's
    // pattern syntax. A name that is not listed is used as a pattern itself.
    static const std::map<std::string, std::string> patterns{
        {"Verdana-Bold", "Verdana,DejaVu Sans,sans\\-serif:bold"},
        {"Arial", "Arial,Liberation Sans,sans\\-serif"},
        {"TimesNewRomanPS-BoldMT", "Times New Roman,Liberation Serif,serif:bold"},
        {"AppleGothic", "AppleGothic,DejaVu Sans,sans\\-serif"},
    };
    const auto found = patterns.find(name);
    return found == patterns.end() ? name : found->second;
}

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

Pattern nearestFace(const std::string& name, bool japanese) {
    const Pattern wanted(FcNameParse(fcText(patternOf(name).c_str())));
    // A face's characters count for more than its family, so this overrules the Latin ones.
    if (japanese) {
        const Owned<FcCharSet, FcCharSetDestroy> sample(FcCharSetCreate());
        for (const char32_t character : {U'あ', U'ア', U'鳥'})
            FcCharSetAddChar(sample.get(), character);
        // The pattern keeps its own hold on the set, so `sample` can be released at the end of
        // this block.
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, sample.get());
        FcPatternAddString(wanted.get(), FC_FAMILY, fcText("M PLUS 2"));
        FcPatternAddString(wanted.get(), FC_LANG, fcText("ja"));
    }
    // FcFontMatch expects both substitutions first: the user's configuration, then defaults for
    // whatever is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    return Pattern(FcFontMatch(nullptr, wanted.get(), &result));
}

/// Kana and kanji start at U+3000, whose first byte in UTF-8 is 0xE3.
bool hasJapanese(const std::string& text) {
    // The byte is taken as unsigned because plain char may be signed, and then no byte would reach
    // 0xE3. The later bytes of a character stay below 0xC0, so only first bytes can match: あ is E3
    // 81 82, é is C3 A9. Other characters from U+3000 up, such as emoji, match too.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3; });
}

} // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The map would otherwise be destroyed after this body, closing fonts when SDL_ttf has already
    // shut down.
    faces.clear();
    TTF_Quit();
}

TTF_Font* Fonts::face(engine::Font font, bool japanese) {
    // If the search below throws, the empty entry stays behind, and the next call tries again.
    auto& opened = faces[{font.name, font.size, japanese}];
    if (!opened) {
        const Pattern match = nearestFace(font.name, japanese);
        // This will point into the storage of `match`, so it is good only while `match` lives.
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
            // Picks the face within a collection file; without the property it stays 0, the first
            // face.
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            opened.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), font.size, index));
        }
        if (!opened)
            throw std::runtime_error(std::string("no installed font can stand in for ") +
                                     font.name);
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    }
    return opened.get();
}

Surface Fonts::render(const std::string& text, engine::Font font) {
    Surface rendered(
        TTF_RenderUTF8_Blended(face(font, hasJapanese(text)), text.c_str(), {255, 255, 255, 255}));
    if (!rendered)
        throw std::runtime_error("cannot draw \"" + text + "\": " + TTF_GetError());
    return rendered;
}

} // namespace desktop
