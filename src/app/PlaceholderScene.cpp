/*
 * Registers a one-object scene whose title gains 45 degrees a second, scaled by the frame's delta
 * time so that the speed does not depend on the frame rate.
 */
#include "app/PlaceholderScene.h"

#include "platform/core/Engine.h"

namespace ks {
namespace {

class Spinner : public Behaviour {
public:
    float degreesPerSecond = 45.0f;
    void Update() override {
        transform().SetRotation(transform().rotation() + degreesPerSecond * engine().time().deltaTime);
    }
};

}  // namespace

void RegisterPlaceholderScene(Engine& engine) {
    engine.RegisterScene("Placeholder", [](Engine& e) {
        GameObject* title = e.scene().CreateObject("Title");
        title->AddComponent<Spinner>();
    });
}

}  // namespace ks
