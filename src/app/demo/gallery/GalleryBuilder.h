#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ks {

class Engine;
class GameObject;
class Text;

// Builds the gallery screen, one section at a time, top to bottom.
class GalleryBuilder {
public:
    explicit GalleryBuilder(Engine& engine) : engine_(engine) {}

    // Makes the whole screen in the current scene.
    void Build();

private:
    // A titled panel at `top` (canvas units from the screen's top) of `height`, `x`/`width` across.
    GameObject* Section(const std::string& title, float x, float top, float width, float height);
    GameObject* Place(GameObject& parent, GameObject* child, Vec2 topLeft, Vec2 size);
    void Header();
    void Buttons();
    void Bars();
    void RichTextPanel();
    void IconGrid();
    void Characters();
    void LevelList();
    void Pages();
    void StartTweens(GameObject& radial, GameObject& badge);

    Engine& engine_;
    GameObject* root_ = nullptr;
    Text* status_ = nullptr;
};

}  // namespace ks
