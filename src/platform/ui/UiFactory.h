#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ks {

class Button;
class GameObject;
class Image;
class Scene;
class Text;

// Short ways to build interface objects in code (screens, the gallery, tests).
class UiFactory {
public:
    // A root canvas covering the screen, taking input, at a sorting order.
    static GameObject* CreateCanvas(Scene& scene, const std::string& name, int sortingOrder);
    // An empty element (a rectangle of `size`, centred in its parent).
    static GameObject* CreateElement(GameObject& parent, const std::string& name, Vec2 size = {100, 100});
    // An element showing a sprite; sliced when the sprite has nine-slice borders.
    static Image* CreateImage(GameObject& parent, const std::string& name, const std::string& sprite,
                              Vec2 size);
    // A label filling its rectangle.
    static Text* CreateText(GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, Vec2 size = {400, 80});
    // A button with a background sprite (its "_pressed" twin shows while held when it exists) and a
    // child "Label" filling it.
    static Button* CreateButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                const std::string& label, Vec2 size);
};

}  // namespace ks
