/*
 * Slows a player that touches a trigger circle and removes the circle's object after a lifetime
 * and two fades. The trigger handlers find the player's movement and report to the IceSlow on the
 * same character, which does the speed arithmetic; this class only says who is in. Update runs the
 * stages in order: count down, fade all spots but the last, fade the last, destroy. Disabling lets
 * the player go, whatever the stage.
 */
#include "combat/IceCube.h"

#include <algorithm>

#include "combat/IceSlow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kPatchRadius = 1.0f;
// Where the five spots lie on the patch.
constexpr ks::Vec2 kSpots[] = {{-0.5f, 0.3f}, {0.45f, 0.4f}, {-0.35f, -0.45f}, {0.5f, -0.3f}, {0.0f, 0.0f}};

}  // namespace

// The spots are children placed by local position, so they move with the patch, and they sort one
// layer above it to stay visible.
void IceCube::BuildTemplate(ks::GameObject& root) {
    root.layer = ks::Layers::Default;
    root.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    auto* area = root.AddComponent<ks::CircleCollider2D>();
    area->SetRadius(kPatchRadius);
    area->SetTrigger(true);
    auto* patch = root.AddComponent<ks::SpriteRenderer>();
    patch->sprite = "hazards/ice_patch";
    patch->size = {kPatchRadius * 2.0f, kPatchRadius * 2.0f};
    patch->sortingLayer = ks::SortingLayers::Ground + 1;
    auto* ice = root.AddComponent<IceCube>();
    for (ks::Vec2 at : kSpots) {
        ks::GameObject* spot = root.scene().CreateObject("IceSpot", &root.transform());
        spot->transform().SetLocalPosition(at);
        auto* r = spot->AddComponent<ks::SpriteRenderer>();
        r->sprite = "hazards/ice_spot";
        r->size = {0.45f, 0.45f};
        r->sortingLayer = ks::SortingLayers::Ground + 2;
        ice->iceSpots.emplace_back(r);
    }
    // The patch itself fades with the last spot.
    ice->iceSpots.back() = patch;
}

// A collider may sit on a child object, so the tag is tested on the object of the attached
// rigidbody when there is one. The movement is looked for there first, then among its parents.
// Null means the collider is not the player's.
ks::CharacterMovement* IceCube::PlayerOf(ks::Collider* other) {
    if (!other) return nullptr;
    ks::GameObject* o = &other->gameObject();
    if (ks::Rigidbody2D* body = other->attachedRigidbody()) o = &body->gameObject();
    if (o->tag != "Player") return nullptr;
    if (auto* m = o->GetComponent<ks::CharacterMovement>()) return m;
    return o->GetComponentInParent<ks::CharacterMovement>();
}

void IceCube::OnTriggerEnter2D(ks::Collider* other) {
    ks::CharacterMovement* m = PlayerOf(other);
    if (!m) return;
    PlayerMovement = m;
    IsPlayerIn = true;
    IceSlow::For(*m)->Enter(*this, SlowPercent);
}

// Repeating the entry is harmless: IceSlow::Enter ignores a patch it already lists. The percentage
// of the first entry therefore stays in force while the player remains inside.
void IceCube::OnTriggerStay2D(ks::Collider* other) {
    OnTriggerEnter2D(other);
}

void IceCube::OnTriggerExit2D(ks::Collider* other) {
    ks::CharacterMovement* m = PlayerOf(other);
    if (!m || m != PlayerMovement.Get()) return;
    LetGo();
}

// PlayerMovement is kept, so this may run again on disabling after an exit; Leave then finds
// nothing to erase. The component is looked up without For, so that letting go does not add an
// IceSlow.
void IceCube::LetGo() {
    IsPlayerIn = false;
    ks::CharacterMovement* m = PlayerMovement.Get();
    if (!m) return;
    if (auto* slow = m->gameObject().GetComponent<IceSlow>()) slow->Leave(*this);
}

void IceCube::OnDisable() {
    // A patch that melts or is removed with the soldier on it gives the speed back.
    LetGo();
}

void IceCube::SetSpotAlpha(size_t from, size_t to, float alpha) {
    for (size_t i = from; i < to && i < iceSpots.size(); ++i)
        if (ks::SpriteRenderer* r = iceSpots[i].Get()) r->color.a = alpha;
}

void IceCube::Update() {
    const float dt = engine().time().deltaTime;
    // The frame that uses up the lifetime goes straight on into the first fade.
    if (fading_ == 0) {
        Life_time -= dt;
        if (Life_time > 0.0f) return;
        fading_ = 1;
        fadeClock_ = 0.0f;
    }
    // With fewer spots than five the ones there are fade: all but the last, then the last.
    const size_t last = iceSpots.empty() ? 0 : iceSpots.size() - 1;
    fadeClock_ += dt;
    // With fadeSeconds 0.5 and 0.2 s on the clock, t is 0.4 and alpha 0.6. A fade time of zero or
    // less finishes at once instead of dividing by it.
    const float t = fadeSeconds > 0.0f ? std::min(fadeClock_ / fadeSeconds, 1.0f) : 1.0f;
    if (fading_ == 1) {
        SetSpotAlpha(0, last, 1.0f - t);
        if (t < 1.0f) return;
        fading_ = 2;
        fadeClock_ = 0.0f;
        // The last spot starts on the next frame with a fresh clock, so the two fades do not
        // overlap.
        return;
    }
    // With no spots this range is empty, but both stages still take their time before the object
    // is destroyed.
    SetSpotAlpha(last, iceSpots.size(), 1.0f - t);
    if (t >= 1.0f) gameObject().scene().Destroy(&gameObject());
}
