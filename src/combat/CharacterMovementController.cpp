/*
 * Turns touches into world points for its listeners. While enabled it is registered with the input
 * system, which hands it presses and drags; both go through one reporting step that converts the
 * screen point with the main camera and raises the matching event.
 */
#include "combat/CharacterMovementController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

CharacterMovementController* CharacterMovementController::CreateTouchArea(
    ks::Scene& scene, std::function<void(ks::Vec2)> onTouch) {
    auto* area = scene.CreateObject("TouchArea")->AddComponent<CharacterMovementController>();
    // The press list gets a copy and the drag list takes the original; the other way round, the
    // press list would get a moved-from function.
    area->OnPointerDownEvent.Add(onTouch);
    area->OnDragEvent.Add(std::move(onTouch));
    return area;
}

void CharacterMovementController::OnEnable() {
    ks::InputSystem* input = engine().GetSystem<ks::InputSystem>();
    // A second registration would overwrite receiverId_, and the first receiver could no longer be
    // removed.
    if (!input || registered_) return;
    receiverId_ = input->AddReceiver(*this, kTouchPriority);
    registered_ = true;
}

void CharacterMovementController::OnDisable() {
    if (!registered_) return;
    if (ks::InputSystem* input = engine().GetSystem<ks::InputSystem>()) input->RemoveReceiver(receiverId_);
    registered_ = false;
}

bool CharacterMovementController::AcceptsPointer(ks::Vec2 /*screen*/) {
    return isActiveAndEnabled();
}

void CharacterMovementController::OnPointerDown(const ks::PointerEvent& e) {
    Report(OnPointerDownEvent, e.position);
}

void CharacterMovementController::OnDrag(const ks::PointerEvent& e) {
    Report(OnDragEvent, e.position);
}

void CharacterMovementController::Report(MovementEvent& event, ks::Vec2 screen) {
    if (!isInteractive || event.Count() == 0) return;
    const ks::Camera* cam = ks::Camera::Main(engine().scene());
    if (!cam) return;
    event.Raise(cam->ScreenToWorld(screen, ks::InputSystem::kCanvasSize));
}
