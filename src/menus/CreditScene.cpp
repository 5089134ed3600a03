/*
 * Builds the credits as rows of text and links over one picture, all within the constructor.
 * Visible pictures and labels only show; the presses go to buttons of zero opacity laid over them.
 * One such button covers the whole picture and leads back to the title, and each link has a
 * smaller one whose handler passes its address to NativeManager.
 */
#include "menus/CreditScene.h"

#include "app/Design.h"
#include "app/LocalizedStringLines.h"
#include "app/NativeManager.h"
#include "app/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "menus/CreditSettings.h"
#include "menus/HelloWorld.h"

namespace budge {

using namespace engine;

namespace {

constexpr int buttonZ = 3;
constexpr int linkZ = 5;
constexpr TextStyle linkStyle{{"TimesNewRomanPS-BoldMT", 24}, {0, 0, 250}};

} // namespace

// OwnReader is local to this function, so the shared reader asked for here is of a type that no
// other code can name.
std::string CreditScene::LocalizedString(std::string_view key, std::string_view fallback) {
    struct OwnReader : LocalizedStringLines {};
    return runtime().shared<OwnReader>().lookUp(key, fallback);
}

CreditScene::CreditScene() {
    addSprite(*this, "credit.png", centre);
    // The same picture again as an unseen button, which makes its whole area the way back.
    addButton(*this, unchanging("credit.png"), centre, buttonZ, pressCreditBackBtn).opacity = 0;

    // The last number is the height above the centre. Each link sits 28 points below its own
    // caption, as with -6 and -34, so a moved row needs both changed.
    addText(LocalizedString("creditString01", "Special Thanks"), 22, 60);
    addText(LocalizedString("credit01", credits::source1), 22, -6);
    addLink(credits::link1, -34, pressCreditUrlBtn1);
    addText(credits::source2, 24, -74);
    addLink(credits::link2, -102, pressCreditUrlBtn2);
    addText(LocalizedString("credit02", ""), 24, -142);
    addLink(credits::link3, -170, pressCreditUrlBtn3);
    addText(credits::source3, 24, -210);
    addLink(credits::link4, -238, pressCreditUrlBtn4);
    addText(LocalizedString("creditString02", "Voice"), 26, -330);
    addText(LocalizedString("pemu", "pemu"), 24, -370);
}

void CreditScene::addText(const std::string& text, int size, float y) {
    addLabel(*this, text, {{"Arial", size}, black}, fromCentre(0, y));
}

// Label and button share one place. The handler is a plain function pointer, which cannot carry
// the link along, hence one handler for each link.
void CreditScene::addLink(const char* link, float y, void (*onPress)()) {
    const Vec2 place = fromCentre(0, y);
    addLabel(*this, link, linkStyle, place, linkZ);
    addButton(*this, unchanging("credit_url_backImage.png"), place, buttonZ, onPress).opacity = 0;
}

void CreditScene::pressCreditBackBtn() {
    audio().playEffect(sounds::pop);
    returnToTitle();
}

// This handler and the three below name their link a second time; each must match the link given
// beside it in the constructor.
void CreditScene::pressCreditUrlBtn1() {
    NativeManager::openCreditUrl(credits::link1);
}

void CreditScene::pressCreditUrlBtn2() {
    NativeManager::openCreditUrl(credits::link2);
}

void CreditScene::pressCreditUrlBtn3() {
    NativeManager::openCreditUrl(credits::link3);
}

void CreditScene::pressCreditUrlBtn4() {
    NativeManager::openCreditUrl(credits::link4);
}

} // namespace budge
