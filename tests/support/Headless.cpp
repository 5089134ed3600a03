/*
 * Answers the engine's requests without a screen, speakers or a phone: textures are only names
 * with sizes, calls to the host are written down, and random numbers can be fixed by the test.
 */
#include "support/Headless.h"

namespace headless {

engine::TexturePtr Display::loadPicture(const std::string& name) {
    const std::string png = files.require(name);
    // A PNG holds its width at byte 16 and its height at byte 20, highest byte first, so no
    // decoding is needed: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    const auto bigEndianAt = [&png](std::size_t offset) {
        float number = 0;
        for (const unsigned char byte : png.substr(offset, 4))
            number = number * 256 + byte;
        return number;
    };
    return std::make_shared<Texture>(name, engine::Size{bigEndianAt(16), bigEndianAt(20)});
}

engine::TexturePtr Display::renderText(const std::string& text, engine::Font font) {
    ++textsRendered;
    const engine::Size size{static_cast<float>(text.size() * font.size / 4 * 2),
                            static_cast<float>(font.size / 2 * 2)};
    return std::make_shared<Texture>(text, size, font.size);
}

engine::Host::Method Host::findStaticMethod(std::string_view className, std::string_view name,
                                            std::string_view signature) {
    static const std::set<std::string> methods{
        "HostActivity.openUrl(Ljava/lang/String;)V",
        "HostActivity.openCreditUrl(Ljava/lang/String;)V",
        "HostActivity.postScore(Ljava/lang/String;)V",
        "HostActivity.showRanking()V",
        "NativeCodeAst.initAstJni()V",
        "NativeCodeAst.showAstJni()V",
        "NativeCodeAst.hideAstJni()V",
    };
    const std::string method(name);
    // Class, name and signature must all match, or the caller gets an empty method.
    if (!hasMethods ||
        !methods.contains(std::string(className) + '.' + method + std::string(signature)))
        return {};
    return [this, method](const std::string& text) {
        calls.push_back(text.empty() ? method : method + ' ' + text);
    };
}

unsigned Device::random() {
    // Queued draws are used up first; only then does everyDraw apply.
    if (draws.empty())
        return everyDraw ? *everyDraw : static_cast<unsigned>(generator());
    const unsigned draw = draws.front();
    draws.pop_front();
    return draw;
}

} // namespace headless
