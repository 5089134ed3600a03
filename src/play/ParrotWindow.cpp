/*
 * Makes the parts of a parrot window as children of the node it is given. Each is returned by
 * reference, so that the caller can animate it, while the window keeps it. The parrot's height
 * decides both where it stands and which line is drawn under it, so footing and addLine must
 * agree.
 */
#include "play/ParrotWindow.h"

#include "app/Text.h"

#include <algorithm>

namespace budge::parrotWindow {

using namespace engine;

namespace {

constexpr int lineZ = 2;
constexpr int plateZ = 9;
constexpr int nameZ = 10;
constexpr Vec2 namePlace = fromCentre(-40, -24);

/// These fit the plate only in smaller type.
constexpr std::string_view longNames[] = {"Roseate Cockatoo or Galah", "Sulphur-crested Cockatoo",
                                          "Salmon-crested Cockatoo", "Indian Ringneck Parrakeet"};

} // namespace

Vec2 footing(const Parrot& parrot) {
    switch (parrot.height) {
    case ParrotHeight::Up:
        return fromCentre(0, 119);
    case ParrotHeight::Mid:
        return fromCentre(0, 29);
    default:
        return fromCentre(0, 67);
    }
}

Sprite& addLine(Node& window, const Parrot& parrot) {
    // Up and Mid share one picture; only Down has the other.
    const char* picture = parrot.height == ParrotHeight::Down ? "new_parrots_window_Line_Down.png"
                                                              : "new_parrots_window_Line_Up.png";
    return addSprite(window, picture, middle, lineZ);
}

Sprite& addNamePlate(Node& window) {
    return addSprite(window, "parrotNamePlate.png", namePlace, plateZ);
}

Label& addName(Node& window, const Parrot& parrot, TextLookup lookup) {
    const std::string name = lookup(parrot.nameKey, "parrots");
    // The name is compared after the lookup, so a translation spelled differently from the list
    // gets size 22.
    const int size = std::ranges::count(longNames, name) > 0 ? 21 : 22;
    return addLabel(window, name, {{boldFont, size}}, namePlace, nameZ);
}

Sprite& addNumberCard(Node& window, int parrotIndex) {
    // Picture numbers run 9 ahead of the index: parrot 1 has C_10.png.
    return addSprite(window, formatted("C_%d.png", parrotIndex + 9), fromCentre(188, -24), plateZ);
}

} // namespace budge::parrotWindow
