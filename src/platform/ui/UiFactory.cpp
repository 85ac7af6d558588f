/*
 * Builds interface objects by stacking components on new scene objects. CreateElement is the base
 * for images and texts, and a button is an image with a Button component and a text child.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/Engine.h"
#include "platform/render/AssetPaths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiInputReceiver.h"

namespace ks {

GameObject* UiFactory::CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    // The returned system is not used here; only the call matters.
    UISystem::Get(scene.engine());
    GameObject* o = scene.CreateObject(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // Without a receiver, UiFrame would ask a parent canvas, and a root has none, so presses would
    // pass it by.
    o->AddComponent<UiInputReceiver>();
    return o;
}

GameObject* UiFactory::CreateElement(GameObject& parent, const std::string& name, Vec2 size) {
    GameObject* o = parent.scene().CreateObject(name, &parent.transform());
    o->AddComponent<RectTransform>()->sizeDelta = size;
    return o;
}

Image* UiFactory::CreateImage(GameObject& parent, const std::string& name, const std::string& sprite,
                              Vec2 size) {
    GameObject* o = CreateElement(parent, name, size);
    Image* img = o->AddComponent<Image>();
    img->sprite = sprite;
    // Other sprites keep the type the component starts with.
    if (!sprite.empty() && UISystem::Get(parent.scene().engine()).slices().Get(sprite))
        img->type = ImageType::Sliced;
    return img;
}

Text* UiFactory::CreateText(GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, Vec2 size) {
    GameObject* o = CreateElement(parent, name, size);
    Text* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

Button* UiFactory::CreateButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                const std::string& label, Vec2 size) {
    Image* bg = CreateImage(parent, name, sprite, size);
    Button* b = bg->gameObject().AddComponent<Button>();
    const std::string pressed = sprite + "_pressed";
    // The test for an empty sprite matters because the name would otherwise be a bare "_pressed".
    if (!sprite.empty() && !AssetPaths::FindSprite(pressed).empty()) b->pressedSprite = pressed;
    // A button 100 high gets a font size of 36.
    Text* t = CreateText(bg->gameObject(), "Label", label, size.y * 0.36f);
    t->bold = true;
    auto* r = RectTransform::Of(t->gameObject());
    // Replaces the default size from CreateText. The order is left, bottom, right, top, so the
    // larger bottom inset lifts the label slightly.
    r->Stretch(12, 14, 12, 8);
    return b;
}

}  // namespace ks
