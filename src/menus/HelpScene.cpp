/*
 * Shows one help page at a time in a single sprite. The two arrow buttons play their sound and
 * call turnPage, which steps helpPage round in a circle and swaps the sprite's picture; the home
 * button returns to the title.
 */
#include "menus/HelpScene.h"

#include "app/Design.h"
#include "app/LocalizedString.h"
#include "app/Sound.h"
#include "app/Text.h"
#include "engine/Menu.h"
#include "menus/HelloWorld.h"

namespace budge {

using namespace engine;

namespace {

constexpr int pageCount = 3;
constexpr const char* previousSound = "button4.mp3";
constexpr const char* nextSound = "button3.mp3";

// Pages count from 0 but their pictures from 1, so page 0 is help_01.png or help_01_en.png, as
// languageProbe decides.
std::string pagePicture(int page) {
    return formatted("help_%02d%s.png", page + 1, languageProbe() ? "" : "_en");
}

} // namespace

HelpScene::HelpScene() : pageSprite(&addSprite(*this, pagePicture(0), centre)) {
    addButton(*this, pressable("helpHomeBtn.png"), fromCentre(0, -400), 2, onBackBtnPressed);
    addButton(*this, pressable("btnprev.png"), fromCentre(-180, -400), 5,
              [this] { onPreviousPressed(); });
    addButton(*this, pressable("btnnext.png"), fromCentre(180, -400), 5,
              [this] { onNextPressed(); });
    audio().preloadEffect(previousSound);
    audio().preloadEffect(nextSound);
}

void HelpScene::onBackBtnPressed() {
    audio().playEffect(sounds::pop);
    returnToTitle();
}

void HelpScene::onPreviousPressed() {
    playSound(previousSound);
    turnPage(-1);
}

void HelpScene::onNextPressed() {
    playSound(nextSound);
    turnPage(1);
}

void HelpScene::turnPage(int pages) {
    // Adding pageCount keeps the sum from going negative: back from page 0 is (0 - 1 + 3) % 3 = 2,
    // and on from page 2 is 0.
    helpPage = (helpPage + pages + pageCount) % pageCount;
    pageSprite->setPicture(pagePicture(helpPage));
}

} // namespace budge
