/*
 * Fills and reads back an item tile: an icon, an amount and a first-time mark. No refs are kept;
 * each call finds the child by its DataResource name, so the tile's children must bear those
 * names. A missing child or component is skipped when writing and reads as empty or not shown.
 */
#include "ui/level/UI_ItemElement.h"

#include "data/profile/DataResource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

ks::GameObject* Child(ks::GameObject& root, const char* name) {
    ks::Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void UI_ItemElement::SetUpData(const std::string& icon, const std::string& text, bool isFirstTime) {
    if (ks::GameObject* o = Child(gameObject(), DataResource::kItemIcon))
        if (auto* image = o->GetComponent<ks::Image>()) image->SetSprite(icon);
    if (ks::GameObject* o = Child(gameObject(), DataResource::kItemAmount))
        if (auto* label = o->GetComponent<ks::Text>()) label->SetText(text);
    if (ks::GameObject* o = Child(gameObject(), DataResource::kItemFirstTime)) o->SetActive(isFirstTime);
}

void UI_ItemElement::SetParent(ks::Transform& parent) {
    transform().SetParent(&parent, false);
}

std::string UI_ItemElement::GetAmountText() const {
    ks::GameObject* o = Child(const_cast<ks::GameObject&>(gameObject()), DataResource::kItemAmount);
    const ks::Text* label = o ? o->GetComponent<ks::Text>() : nullptr;
    return label ? label->text : std::string();
}

// Reads the mark's own active flag, the one SetUpData sets, whether or not the tile itself is
// visible.
bool UI_ItemElement::IsFirstTimeShown() const {
    ks::GameObject* o = Child(const_cast<ks::GameObject&>(gameObject()), DataResource::kItemFirstTime);
    return o && o->activeSelf();
}
