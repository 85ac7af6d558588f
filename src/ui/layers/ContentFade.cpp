/*
 * Reads and writes opacity through the OpacityGroup on its own object, looked up at each call;
 * even a read adds the group when there is none.
 */
#include "ui/layers/ContentFade.h"

#include "platform/core/GameObject.h"
#include "platform/ui/OpacityGroup.h"

ks::OpacityGroup* ContentFade::Group() const {
    ks::GameObject& object = gameObject();
    if (auto* group = object.GetComponent<ks::OpacityGroup>()) return group;
    return object.AddComponent<ks::OpacityGroup>();
}

float ContentFade::GetAlpha() const {
    return Group()->alpha;
}

void ContentFade::SetAlpha(float alpha) {
    Group()->alpha = alpha;
}
