/*
 * Lets a menu handle touches for the image buttons that are its children. The menu follows one
 * finger at a time, marks the button under it as held, and calls that button's handler when the
 * finger lifts. Drawing reads the held mark and takes its opacity from the menu.
 */
#include "engine/Menu.h"

#include "engine/Runtime.h"

namespace engine {

ButtonPictures pressable(const std::string& picture) {
    // The suffix goes in before the last dot. A name without a dot makes insert throw
    // std::out_of_range.
    return {picture, std::string(picture).insert(picture.rfind('.'), "_s")};
}

ButtonPictures unchanging(const std::string& picture) {
    return {picture, picture};
}

Button::Button(MadeByMenu, const ButtonPictures& pictures, std::function<void()> handler)
    : normal(runtime().texture(pictures.normal)), selected(runtime().texture(pictures.selected)),
      onPress(std::move(handler)) {
    setSize(normal->size());
}

void Button::setNormalPicture(const std::string& picture) {
    // The size stays that of the first picture, so the new one is stretched to it and the touch
    // area does not change.
    normal = runtime().texture(picture);
}

void Button::draw(Quads& quads, const Transform& transform) const {
    if (const float menuOpacity = parent()->opacity; menuOpacity > 0)
        quads.push_back(
            {held ? selected : normal, cornersOf({{}, size()}, transform), white, menuOpacity});
}

Button& Menu::addButton(const ButtonPictures& pictures, std::function<void()> onPress,
                        Vec2 offset) {
    auto& button = add<Button>(0, Button::MadeByMenu{}, pictures, std::move(onPress));
    button.position = offset;
    return button;
}

void Menu::alignInRow(float gap) {
    align({1, 0}, &Size::width, gap);
}

void Menu::alignInColumn(float gap) {
    align({0, -1}, &Size::height, gap);
}

// The total starts at -gap because there is one gap fewer than there are buttons. Two buttons 40
// wide with a gap of 10 make 90, so the first edge is at -45 and the centres are at -25 and 25.
void Menu::align(Vec2 direction, float Size::*extent, float gap) {
    float total = -gap;
    for (const Button* button : buttons())
        total += button->size().*extent + gap;
    float edge = -total / 2;
    for (Button* button : buttons()) {
        button->position = direction * (edge + button->size().*extent / 2);
        edge += button->size().*extent + gap;
    }
}

std::vector<Button*> Menu::buttons() const {
    std::vector<Button*> found;
    for (const auto& child : childNodes()) {
        if (auto* button = dynamic_cast<Button*>(child.get()))
            found.push_back(button);
    }
    return found;
}

Button* Menu::buttonAt(Vec2 location) const {
    for (Button* button : buttons()) {
        // The touch is taken back into the button's own coordinates, so scale and rotation count.
        // Where buttons overlap, the first in child order wins.
        if (Rect{{}, button->size()}.contains(button->toWindow().revert(location)))
            return button;
    }
    return nullptr;
}

void Menu::hold(const Button* heldButton) {
    for (Button* button : buttons())
        button->held = button == heldButton;
}

bool Menu::touchBegan(const Touch& touch) {
    const Button* button = buttonAt(touch.location);
    // A second finger is taken too, though it does nothing: it must not reach what lies beneath.
    if (button && !finger) {
        finger = touch.id;
        hold(button);
    }
    return button != nullptr;
}

void Menu::touchMoved(const Touch& touch) {
    // Sliding off every button holds none but keeps the finger, so sliding back on holds a button
    // again.
    if (finger == touch.id)
        hold(buttonAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    const Button* pressed = finger == touch.id ? buttonAt(touch.location) : nullptr;
    // The finger and the held mark are cleared before the handler runs, because the handler may
    // remove this menu.
    touchCancelled(touch);
    if (pressed)
        pressed->onPress();
}

void Menu::touchCancelled(const Touch& touch) {
    if (finger == touch.id) {
        finger.reset();
        hold(nullptr);
    }
}

Menu& addMenu(Node& parent, Vec2 position, int z) {
    auto& menu = parent.add<Menu>(z);
    menu.position = position;
    return menu;
}

Menu& addButton(Node& parent, const ButtonPictures& pictures, Vec2 position, int z,
                std::function<void()> onPress) {
    // The menu stands at `position` and its button at the menu's origin, so scaling the returned
    // menu scales the button about its centre.
    auto& menu = addMenu(parent, position, z);
    menu.addButton(pictures, std::move(onPress));
    return menu;
}

} // namespace engine
