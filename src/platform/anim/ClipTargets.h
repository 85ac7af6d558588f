#pragma once
#include <array>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace ks {

class GameObject;

// The object a track path names under `root`: root itself for "", else the descendant reached by
// child names separated by '/'. Null when a name along the way is missing.
GameObject* FindClipTarget(GameObject& root, const std::string& path);

// Writes a sampled value onto an object. Position, scale and rotation go to its local transform.
// Alpha goes to an AlphaTarget component, else to the alpha of a ColorTarget, else to a sprite's
// tint; colour goes to a ColorTarget, else to a sprite's tint. False when nothing takes it.
bool ApplyClipValue(GameObject& object, ClipProperty property, const std::array<float, 4>& value);

}  // namespace ks
