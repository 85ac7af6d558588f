#include "bosses/Boss35Parts.h"

#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/StraightProjectile.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/LoopingMaterial.h"
#include "presentation/TurnOffLoopPartical.h"

namespace {

constexpr int kTentacles = 4;
constexpr int kSalvoRockets = 5;

ks::GameObject& Child(ks::GameObject& boss, const std::string& name, ks::Vec2 at) {
    ks::GameObject* o = boss.scene().CreateObject(name, &boss.transform());
    o->transform().SetLocalPosition(at);
    o->layer = ks::Layers::Projectile;
    return *o;
}

// A trigger that hurts the soldier; switched off until its attack turns it on.
// It has a body of its own, so its touches are its own and not the boss's.
ks::DamageOnTouch* Hurt(ks::GameObject& o, ks::Collider& area) {
    if (!o.GetComponent<ks::Rigidbody2D>())
        o.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    area.SetTrigger(true);
    area.SetEnabled(false);
    auto* d = o.AddComponent<ks::DamageOnTouch>();
    d->targetLayerMask = ks::LayerMask::FromLayer(ks::Layers::Player);
    d->owner = o.transform().parent() ? &o.transform().parent()->gameObject() : nullptr;
    return d;
}

ks::GameObject& CircleArea(ks::GameObject& boss, const std::string& name, ks::Vec2 at, float radius) {
    ks::GameObject& o = Child(boss, name, at);
    auto* area = o.AddComponent<ks::CircleCollider2D>();
    area->SetRadius(radius);
    Hurt(o, *area);
    return o;
}

void Look(ks::GameObject& o, const std::string& sprite, ks::Vec2 size) {
    auto* look = o.AddComponent<ks::SpriteRenderer>();
    look->sprite = sprite;
    look->size = size;
    look->sortingLayer = ks::SortingLayers::Ground + 1;
}

// Shots come from the level's pools, as every other gun's do.
ks::GameObject* TakeFromPools(int kind) {
    ObjectPoolManager* pools =
        GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
    return pools ? pools->GetPoolBullet(kind) : nullptr;
}

template <class T>
void Launcher(ks::GameObject& boss, const std::string& name, ks::Vec2 at, int kind) {
    ks::GameObject& o = Child(boss, name, at);
    T* gun = o.AddComponent<T>();
    gun->owner = &boss;
    gun->indexBulletShoot = kind;
    gun->takeProjectile = TakeFromPools;
}

}  // namespace

namespace Boss35Parts {

void AddBoss3(ks::GameObject& boss) {
    Launcher<Boss3_Rocket>(boss, "LauncherLeft", {-0.9f, -0.4f}, 5);
    Launcher<Boss3_Rocket>(boss, "LauncherRight", {0.9f, -0.4f}, 5);
    // The beam runs down from the boss (its art faces down) and turns with the body.
    ks::GameObject& beam = Child(boss, "Beam", {0.0f, 0.0f});
    auto* box = beam.AddComponent<ks::BoxCollider2D>();
    box->SetSize({0.8f, 9.0f});
    box->SetOffset({0.0f, -5.0f});
    Hurt(beam, *box);
    // What the soldier sees of it: a strip of energy flowing away from the boss along the box.
    ks::GameObject& flow = Child(beam, "BeamFlow", {0.0f, -5.0f});
    Look(flow, "fx/beam_flow", {0.8f, 9.0f});
    auto* scroll = flow.AddComponent<LoopingMaterial>();
    scroll->material = flow.GetComponent<ks::SpriteRenderer>();
    scroll->speedMove = -40.0f;
    beam.SetActive(false);
    ks::GameObject& fx = Child(boss, "BeamEffect", {0.0f, -1.0f});
    Look(fx, "fx/muzzle_0", {1.2f, 1.2f});
    fx.SetActive(false);
    // Four strikes along the boss's aim, nearest first; each warning marks where its tentacle lands.
    for (int i = 0; i < kTentacles; ++i) {
        const ks::Vec2 at{0.0f, -2.0f - 1.6f * static_cast<float>(i)};
        ks::GameObject& warning = Child(boss, "TentacleWarning" + std::to_string(i), at);
        Look(warning, "fx/range_ring", {1.8f, 1.8f});
        warning.SetActive(false);
        // A tentacle is switched by showing it: its area is live whenever it stands.
        ks::GameObject& tentacle = CircleArea(boss, "Tentacle" + std::to_string(i), at, 0.8f);
        tentacle.GetComponent<ks::CircleCollider2D>()->SetEnabled(true);
        tentacle.SetActive(false);
    }
}

void AddBoss5(ks::GameObject& boss) {
    Launcher<Boss3_Rocket>(boss, "LauncherLeft", {-0.3f, -0.3f}, 6);
    Launcher<Boss3_Rocket>(boss, "LauncherRight", {0.3f, -0.3f}, 6);
    Launcher<Boss5_IceCicle>(boss, "IceLauncher", {0.0f, -0.8f}, 6);
    // The dash stops on the soldier's body, so its area reaches past the boss's own.
    const ks::CircleCollider2D* body = boss.GetComponent<ks::CircleCollider2D>();
    CircleArea(boss, "DashArea", {0.0f, 0.0f}, (body ? body->radius() : 1.0f) + 0.5f);
    ks::GameObject& fx = Child(boss, "DashEffect", {0.0f, 0.0f});
    Look(fx, "fx/smoke_0", {1.6f, 1.6f});
    // A trail of dust while it dashes; its looping goes off a cycle before the dash ends, so the
    // trail thins out instead of stopping short.
    auto* trail = fx.AddComponent<ks::ParticleSystem>();
    trail->duration = 0.3f;
    trail->rateOverTime = 40.0f;
    trail->lifetimeMin = 0.3f;
    trail->lifetimeMax = 0.5f;
    trail->speedMin = 0.2f;
    trail->speedMax = 0.8f;
    trail->sizeStart = 0.6f;
    trail->sizeEnd = 0.1f;
    trail->colorStart = ks::Color{0.8f, 0.75f, 0.65f, 0.8f};
    trail->sprite = "fx/smoke_1";
    trail->maxParticles = 40;
    fx.AddComponent<TurnOffLoopPartical>();
    fx.SetActive(false);
    Child(boss, "SalvoBase", {0.0f, 0.6f});
    for (int i = 0; i < kSalvoRockets; ++i) {
        ks::GameObject& rocket = Child(boss, "SalvoRocket" + std::to_string(i), {0.0f, 0.0f});
        auto* area = rocket.AddComponent<ks::CircleCollider2D>();
        area->SetRadius(0.3f);
        Hurt(rocket, *area);
        area->SetEnabled(true);
        Look(rocket, "projectiles/bomb", {0.5f, 0.5f});
        auto* flight = rocket.AddComponent<ks::StraightProjectile>();
        flight->speed = 6.0f;
        flight->lifeTime = 4.0f;
        rocket.SetActive(false);
    }
}

void AddFor(ks::GameObject& boss, int indexBoss) {
    if (indexBoss == 2) AddBoss3(boss);
    if (indexBoss == 4) AddBoss5(boss);
}

}  // namespace Boss35Parts
