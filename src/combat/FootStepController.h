#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class GameObject;
}

// Leaves footprints behind a walking character: one every DistanceConfig units, left and right foot
// in turn, placed and turned the way the body faces. It sits on a child of the character with the
// two foot templates under it (their local places are beside a body facing +x). The prints
// themselves lie on the ground (no parent) and are reused once faded; they go with the scene.
class FootStepController : public ks::Behaviour {
public:
    // Left and right templates (kept hidden).
    std::vector<ks::Ref<ks::GameObject>> Foots;
    // The turning body whose facing the prints take (the character when not set).
    ks::Ref<ks::GameObject> body;
    ks::Vec2 OldStep;
    int currentStepIndex = 0;
    float DistanceConfig = 1.0f;
    std::vector<ks::Ref<ks::GameObject>> ListStep;

    // Adds the controller and its two feet to a character whose turning body is `body`.
    static FootStepController* AddTo(ks::GameObject& character, ks::GameObject& body);

    // A footprint of the current foot, placed and shown (a faded one of the same foot when there is).
    ks::GameObject* GetStep();

    void OnEnable() override;
    void Update() override;

private:
    ks::GameObject* Walker();
};
