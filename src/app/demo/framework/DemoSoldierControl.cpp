/*
 * Lets the soldier either walk or fight, one at a time. WalkTo, called by a click or by
 * DemoDirector, stores a destination; ProcessAbility steers there and returns early until it
 * arrives. Once standing, it runs ChooseTarget and then FaceTarget, which turns the model and
 * works the weapon. The chosen target is kept on the Character, where both steps read it.
 */
#include "app/demo/framework/DemoSoldierControl.h"

#include "app/demo/framework/DemoDirector.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace ks {

void DemoSoldierControl::WalkTo(Vec2 point) {
    destination_ = point;
    walking_ = true;
    // Dropping the target makes ChooseTarget search afresh on arrival.
    if (Character* c = character()) c->target.Reset();
}

void DemoSoldierControl::Initialization() {
    CharacterAbility::Initialization();
    if (InputSystem* input = engine().GetSystem<InputSystem>()) ListenTo(*input);
}

void DemoSoldierControl::ListenTo(InputSystem& input) {
    // Leaves the earlier input first, so this object is registered with one InputSystem at a time
    // and receiverId_ belongs to input_.
    if (input_) input_->RemoveReceiver(receiverId_);
    input_ = &input;
    receiverId_ = input.AddReceiver(*this, 0);
}

void DemoSoldierControl::OnDestroy() {
    if (input_) input_->RemoveReceiver(receiverId_);
    input_ = nullptr;
    CharacterAbility::OnDestroy();
}

bool DemoSoldierControl::AcceptsPointer(Vec2 /*screen*/) {
    return isActiveAndEnabled();
}

void DemoSoldierControl::OnPointerClick(const PointerEvent& e) {
    Camera* cam = Camera::Main(gameObject().scene());
    if (!cam) return;
    // Otherwise a later plan step would overrule the player's click.
    if (auto* director = gameObject().scene().FindObjectOfType<DemoDirector>()) director->Cancel();
    WalkTo(cam->ScreenToWorld(e.position, InputSystem::kCanvasSize));
}

void DemoSoldierControl::ProcessAbility() {
    Character* c = character();
    auto* movement = c ? c->FindAbility<CharacterMovement>() : nullptr;
    if (!movement) return;
    if (walking_) {
        const Vec2 to = destination_ - transform().position();
        // On arrival the code falls through, so targeting starts in the same frame.
        if (to.Length() <= arriveDistance) {
            walking_ = false;
            movement->SetMovement({});
        } else {
            movement->SetMovement(to.Normalized());
            c->modelObject().transform().SetRotation(to.Angle());
            return;
        }
    }
    ChooseTarget();
    FaceTarget();
}

// Relies on ProcessAbility having returned already when there is no character; FaceTarget does
// too.
void DemoSoldierControl::ChooseTarget() {
    Character* self = character();
    GameObject* current = self->target.Get();
    auto usable = [&](GameObject* o) {
        if (!o || !o->activeInHierarchy()) return false;
        auto* h = o->GetComponent<Health>();
        if (!h || h->IsDead()) return false;
        const Vec2 to = o->transform().position() - transform().position();
        if (to.Length() > range) return false;
        PhysicsSystem* physics = engine().GetSystem<PhysicsSystem>();
        // Any hit on the tested layer between the two rules the target out. Without a
        // PhysicsSystem the line counts as clear.
        return !physics ||
               !physics->Raycast(transform().position(), to, to.Length(), LayerMask::FromLayer(4));
    };
    // A target that is still usable is kept even when another comes nearer, so the aim doesn't
    // jump between enemies.
    if (usable(current)) return;
    self->target.Reset();
    // Starts beyond the range so that an enemy exactly at its edge still passes the d < best test:
    // with range 6, 6 < 7.
    float best = range + 1.0f;
    for (Character* other : gameObject().scene().FindObjectsOfType<Character>()) {
        if (other->characterType != CharacterType::AI || !usable(&other->gameObject())) continue;
        const float d = Vec2::Distance(other->transform().position(), transform().position());
        if (d < best) {
            best = d;
            self->target.Reset(&other->gameObject());
        }
    }
}

void DemoSoldierControl::FaceTarget() {
    Character* self = character();
    GameObject* t = self->target.Get();
    auto* weapons = self->FindAbility<CharacterHandleWeapon>();
    if (!t) {
        if (weapons) weapons->ShootStop();
        return;
    }
    const Vec2 to = t->transform().position() - transform().position();
    self->modelObject().transform().SetRotation(to.Angle());
    if (weapons) weapons->ShootStart();
}

}  // namespace ks
