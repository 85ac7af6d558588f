#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
class Light2D;
}  // namespace ks

// The scene's lights on loan (enemy alert and search lights): GetLight hands out an inactive light
// of the list, or makes a new one. A light cuts into the night's darkness; its colour shows in the
// soft glow drawn with it. Whoever took a light deactivates it when done, and it is free again.
class LightPooling : public ks::Behaviour {
public:
    // The scene's instance, set when it wakes.
    static LightPooling* Instant;
    std::vector<ks::Ref<ks::Light2D>> Lights;
    // Template of a light (a plain light with its glow when no template of this name exists).
    std::string lightTemplate = "PooledLight";

    // The template: a light with a glow under it.
    static void BuildLight(ks::GameObject& root);

    // An inactive light of the list that still exists, or a new one at the origin, unrotated,
    // active as made.
    ks::Light2D* GetLight();
    // The colour of `light`'s glow.
    static void ChangeColors(ks::Light2D* light, ks::Color color);

    static void ResetStatics() { Instant = nullptr; }

    void Awake() override;
    void OnDestroy() override;
};
