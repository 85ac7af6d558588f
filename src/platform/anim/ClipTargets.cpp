/*
 * Finds the object a track names by walking down child transforms one path part at a time, then
 * writes a sampled value to it. Position, scale and rotation go straight to the transform; alpha
 * and colour go to the first component able to take them, and false tells the caller that there
 * was none.
 */
#include "platform/anim/ClipTargets.h"

#include "platform/anim/AlphaTarget.h"
#include "platform/anim/ColorTarget.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

GameObject* FindClipTarget(GameObject& root, const std::string& path) {
    Transform* at = &root.transform();
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        // Empty parts are skipped, so "A//B" and "A/" work like "A/B" and "A". A missing child
        // makes the pointer null, which ends the loop.
        if (end > begin) at = at->Find(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return at ? &at->gameObject() : nullptr;
}

namespace {

// The order matters when an object has several of these components: only the first found is
// written.
bool ApplyAlpha(GameObject& object, float alpha) {
    if (auto* target = object.GetComponent<AlphaTarget>()) {
        target->SetAlpha(alpha);
        return true;
    }
    if (auto* target = object.GetComponent<ColorTarget>()) {
        // Reads the tint back first so that red, green and blue survive an alpha-only change.
        target->SetColor(target->GetColor().WithAlpha(alpha));
        return true;
    }
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->color.a = alpha;
        return true;
    }
    return false;
}

bool ApplyColor(GameObject& object, Color color) {
    if (auto* target = object.GetComponent<ColorTarget>()) {
        target->SetColor(color);
        return true;
    }
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
        return true;
    }
    return false;
}

}  // namespace

bool ApplyClipValue(GameObject& object, ClipProperty property, const std::array<float, 4>& v) {
    Transform& t = object.transform();
    switch (property) {
        case ClipProperty::Position:
            t.SetLocalPosition({v[0], v[1]});
            return true;
        case ClipProperty::Scale:
            t.SetLocalScale({v[0], v[1]});
            return true;
        case ClipProperty::Rotation:
            t.SetLocalRotation(v[0]);
            return true;
        case ClipProperty::Alpha:
            return ApplyAlpha(object, v[0]);
        case ClipProperty::Color:
            return ApplyColor(object, {v[0], v[1], v[2], v[3]});
    }
    return false;
}

}  // namespace ks
