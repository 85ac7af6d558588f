/*
 * Keeps the list of patches a character is in and derives its movement speed from that list.
 * Entering and leaving change the list, then Apply recomputes the speed from the stored base, so
 * slows do not multiply.
 */
#include "combat/IceSlow.h"

#include <algorithm>

#include "combat/IceCube.h"
#include "platform/core/GameObject.h"
#include "platform/framework/CharacterMovement.h"

IceSlow* IceSlow::For(ks::CharacterMovement& movement) {
    ks::GameObject& o = movement.gameObject();
    if (auto* s = o.GetComponent<IceSlow>()) return s;
    auto* s = o.AddComponent<IceSlow>();
    s->movement = &movement;
    return s;
}

bool IceSlow::IsIn(const IceCube& patch) const {
    return std::any_of(patches_.begin(), patches_.end(),
                       [&patch](const In& i) { return i.patch.Get() == &patch; });
}

void IceSlow::Enter(IceCube& patch, float slowPercent) {
    if (IsIn(patch)) return;
    // The base is read only off the ice: a speed read inside a patch is already slowed.
    if (!IsOnIce())
        if (ks::CharacterMovement* m = movement.Get()) baseSpeed = m->movementSpeed;
    patches_.push_back({&patch, slowPercent});
    Apply();
}

void IceSlow::Leave(IceCube& patch) {
    // Read before erasing, because the last patch to leave must still trigger the restore. Off the
    // ice Apply is skipped, or an old base would overwrite the current speed.
    const bool wasOn = IsOnIce();
    std::erase_if(patches_, [&patch](const In& i) { return !i.patch || i.patch.Get() == &patch; });
    if (wasOn) Apply();
}

void IceSlow::Apply() {
    ks::CharacterMovement* m = movement.Get();
    if (!m) return;
    std::erase_if(patches_, [](const In& i) { return !i.patch; });
    if (patches_.empty()) {
        m->movementSpeed = baseSpeed;
        return;
    }
    float percent = patches_.front().percent;
    // The lowest percentage is the strongest slow: with base 5 and patches of 40 and 60 the speed
    // is 2; when the 40 leaves it is 3.
    for (const In& i : patches_) percent = std::min(percent, i.percent);
    m->movementSpeed = baseSpeed * percent / 100.0f;
}

void IceSlow::OnDestroy() {
    if (ks::CharacterMovement* m = movement.Get(); m && IsOnIce()) m->movementSpeed = baseSpeed;
}
