#include "combat/FootStepController.h"

#include "combat/FootStep.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The feet beside the body's line of walk (the body faces +x).
constexpr float kFootSide = 0.12f;
constexpr ks::Vec2 kFootSize{0.22f, 0.3f};
constexpr const char* kFootSprites[] = {"fx/footprint_left", "fx/footprint_right"};

}  // namespace

FootStepController* FootStepController::AddTo(ks::GameObject& character, ks::GameObject& body) {
    ks::GameObject* holder = character.scene().CreateObject("FootSteps", &character.transform());
    auto* c = holder->AddComponent<FootStepController>();
    c->body = &body;
    for (int i = 0; i < 2; ++i) {
        // Under the controller, not the body: the body's first child must stay its weapon.
        ks::GameObject* foot =
            character.scene().CreateObject(i == 0 ? "FootLeft" : "FootRight", &holder->transform());
        foot->transform().SetLocalPosition({0.0f, i == 0 ? kFootSide : -kFootSide});
        auto* r = foot->AddComponent<ks::SpriteRenderer>();
        r->sprite = kFootSprites[i];
        r->size = kFootSize;
        r->color = ks::Color{0.2f, 0.15f, 0.1f, 0.6f};
        r->sortingLayer = ks::SortingLayers::Ground + 1;
        foot->SetActive(false);
        c->Foots.emplace_back(foot);
    }
    return c;
}

ks::GameObject* FootStepController::Walker() {
    ks::Transform* parent = transform().parent();
    return parent ? &parent->gameObject() : &gameObject();
}

void FootStepController::OnEnable() {
    OldStep = Walker()->transform().position();
    currentStepIndex = 0;
    for (auto& f : Foots)
        if (ks::GameObject* o = f.Get()) o->SetActive(false);
}

void FootStepController::Update() {
    const ks::Vec2 at = Walker()->transform().position();
    if (ks::Vec2::Distance(at, OldStep) < DistanceConfig) return;
    OldStep = at;
    currentStepIndex = currentStepIndex == 0 ? 1 : 0;
    if (ks::GameObject* step = GetStep()) step->SetActive(true);
}

ks::GameObject* FootStepController::GetStep() {
    if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(Foots.size())) return nullptr;
    ks::GameObject* foot = Foots[static_cast<size_t>(currentStepIndex)].Get();
    const auto* look = foot ? foot->GetComponent<ks::SpriteRenderer>() : nullptr;
    if (!look) return nullptr;
    // The body turns, the character's root does not: the print faces where the body faces.
    ks::GameObject* turning = body ? body.Get() : Walker();
    const float facing = turning->transform().rotation();
    const float rotation = facing - 90.0f;
    // The foot's place beside the walker, turned with the body.
    const ks::Vec2 position =
        Walker()->transform().position() + foot->transform().localPosition().Rotated(facing);
    const ks::Vec2 scale = foot->transform().lossyScale();
    for (auto& s : ListStep) {
        ks::GameObject* o = s.Get();
        if (!o || o->activeSelf()) continue;
        const auto* r = o->GetComponent<ks::SpriteRenderer>();
        if (!r || r->sprite != look->sprite) continue;
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        o->transform().SetLocalScale(scale);
        return o;
    }
    // A new print lies on the ground, not under the walker: it must stay where it was made.
    ks::GameObject* o = gameObject().scene().CreateObject("FootStep");
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<ks::SpriteRenderer>();
    r->sprite = look->sprite;
    r->size = look->size;
    r->color = look->color;
    r->sortingLayer = look->sortingLayer;
    o->AddComponent<FootStep>()->Image = r;
    o->SetActive(false);
    ListStep.emplace_back(o);
    return o;
}
