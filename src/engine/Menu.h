#pragma once

#include "engine/Node.h"

namespace engine {

struct ButtonPictures {
    std::string normal;
    /// Shown while the button is held down.
    std::string selected;
};

/// "name.png", and "name_s.png" while held down.
ButtonPictures pressable(const std::string& picture);
/// The same picture at rest and held down.
ButtonPictures unchanging(const std::string& picture);

/// An image button. Only a Menu can make one, since the menu handles its touches.
class Button : public Node {
    friend class Menu;
    struct MadeByMenu {};

public:
    Button(MadeByMenu, const ButtonPictures& pictures, std::function<void()> handler);

    void setNormalPicture(const std::string& picture);

private:
    void draw(Quads& quads, const Transform& transform) const override;

    TexturePtr normal;
    TexturePtr selected;
    std::function<void()> onPress;
    bool held = false;
};

/// A group of buttons, placed and scaled by its origin, that share its opacity. It takes a touch
/// that begins in the rectangle of one of them, visible or not, and presses the one on which that
/// touch ends.
class Menu : public Node {
public:
    Menu() { setTouchEnabled(true); }

    Button& addButton(const ButtonPictures& pictures, std::function<void()> onPress,
                      Vec2 offset = {});

    /// Left to right, centred on the origin.
    void alignInRow(float gap);
    /// Top to bottom, centred on the origin.
    void alignInColumn(float gap);

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    void align(Vec2 direction, float Size::*extent, float gap);
    std::vector<Button*> buttons() const;
    Button* buttonAt(Vec2 location) const;
    void hold(const Button* heldButton);

    std::optional<TouchId> finger;
};

Menu& addMenu(Node& parent, Vec2 position, int z = 0);

/// A button alone in a menu of its own.
Menu& addButton(Node& parent, const ButtonPictures& pictures, Vec2 position, int z,
                std::function<void()> onPress);

} // namespace engine
