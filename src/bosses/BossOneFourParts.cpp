/*
 * Builds the child objects that the attacks of bosses 1, 2 and 4 work with: damage areas, guns,
 * particle effects and a dash warning. AddFor picks the set by boss index, and small helpers
 * assemble each part under the boss, so the parts move and turn with it. Damage areas start
 * switched off, and strips, effects and the warning start inactive. The boss needs its Character
 * and its body collider before AddFor runs, because guns and dash areas read them while being
 * built.
 */
#include "bosses/BossOneFourParts.h"

#include <string>

#include "bosses/BossOneMachineGun.h"
#include "bosses/BossTwoGun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The object belongs to the scene and is parented to the boss; `at` is local, so it counts from
// the parent's origin.
ks::GameObject& Child(ks::GameObject& parent, const std::string& name, ks::Vec2 at) {
    ks::GameObject* o = parent.scene().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(at);
    o->layer = ks::Layers::Projectile;
    return *o;
}

// A trigger of its own body that hurts the soldier only; off until its attack turns it on.
void Hurt(ks::GameObject& o, ks::Collider& area) {
    o.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    area.SetTrigger(true);
    // Collider and damage component are both disabled, so an attack has to enable both before the
    // area can hurt.
    area.SetEnabled(false);
    auto* d = o.AddComponent<ks::DamageOnTouch>();
    d->targetLayerMask = ks::LayerMask::FromLayer(ks::Layers::Player);
    d->hurtsEachObjectOnce = true;
    d->SetEnabled(false);
}

void Look(ks::GameObject& o, const std::string& sprite, ks::Vec2 size, ks::Color tint = ks::Color::White()) {
    auto* look = o.AddComponent<ks::SpriteRenderer>();
    look->sprite = sprite;
    look->size = size;
    look->color = tint;
    look->sortingLayer = ks::SortingLayers::Effects;
}

// A box area reaching `length` units down from `start` below the object's origin, with its look.
ks::GameObject& Strip(ks::GameObject& boss, const std::string& name, float start, float length, float width,
                      const std::string& sprite, ks::Color tint) {
    // The object sits at the boss's origin and the box is pushed out by its offset, so turning the
    // object sweeps the strip around the boss instead of spinning it about its own middle.
    ks::GameObject& o = Child(boss, name, {0.0f, 0.0f});
    auto* box = o.AddComponent<ks::BoxCollider2D>();
    box->SetSize({width, length});
    // The offset is the centre of the box: start 1 and length 11 give -6.5, which covers -1 to
    // -12.
    box->SetOffset({0.0f, -start - length / 2.0f});
    Hurt(o, *box);
    ks::GameObject& look = Child(o, name + "Look", {0.0f, -start - length / 2.0f});
    Look(look, sprite, {width, length}, tint);
    // A burning strip lights its way, so at night it reads outside the lamps' light too.
    constexpr int kGlows = 3;
    for (int i = 0; i < kGlows; ++i) {
        // Each glow sits in the middle of one third: start 0.8 and length 6.5 put them about 1.88,
        // 4.05 and 6.22 down. The radius equals the spacing, so neighbouring glows overlap and
        // leave no dark gap.
        const float along = start + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(kGlows);
        auto* glow = Child(o, name + "Glow" + std::to_string(i), {0.0f, -along}).AddComponent<ks::Light2D>();
        glow->radius = length / static_cast<float>(kGlows);
        glow->intensity = 0.8f;
        glow->tint = tint.WithAlpha(0.25f);
    }
    // Done last on the parent, which takes the look and the glows out of sight with it.
    o.SetActive(false);
    return o;
}

ks::GameObject& Effect(ks::GameObject& boss, const std::string& name, ks::Vec2 at, const std::string& sprite,
                       ks::Color tint, float rate) {
    ks::GameObject& o = Child(boss, name, at);
    auto* p = o.AddComponent<ks::ParticleSystem>();
    // Neither starts by itself nor repeats; a caller that wants a lasting effect sets looping
    // afterwards, as AddBoss4 does.
    p->playOnAwake = false;
    p->looping = false;
    p->rateOverTime = rate;
    p->lifetimeMin = 0.3f;
    p->lifetimeMax = 0.6f;
    p->speedMin = 0.5f;
    p->speedMax = 2.0f;
    p->sizeStart = 0.6f;
    p->sizeEnd = 0.1f;
    p->colorStart = tint;
    // The same colour at zero alpha, so the particles fade out without shifting in hue.
    p->colorEnd = tint.WithAlpha(0.0f);
    p->sprite = sprite;
    o.SetActive(false);
    return o;
}

ks::GameObject& DashArea(ks::GameObject& boss) {
    ks::GameObject& o = Child(boss, "DashArea", {0.0f, 0.0f});
    auto* area = o.AddComponent<ks::CircleCollider2D>();
    // The dash stops on the soldier's body, so the area reaches past the boss's own.
    const ks::CircleCollider2D* body = boss.GetComponent<ks::CircleCollider2D>();
    // A body of radius 1.2 gives an area of 1.7; a boss without a circle body gets 1.5. Unlike a
    // strip, the object stays active and only its collider and damage are off.
    area->SetRadius((body ? body->radius() : 1.0f) + 0.5f);
    Hurt(o, *area);
    return o;
}

template <class Gun>
Gun* AddGun(ks::GameObject& boss, const std::string& name, ks::Vec2 at) {
    ks::GameObject& o = Child(boss, name, at);
    // A quarter turn clockwise points the gun's own x axis down the screen.
    o.transform().SetRotation(-90.0f);
    Gun* gun = o.AddComponent<Gun>();
    gun->owner = boss.GetComponent<ks::Character>();
    return gun;
}

}  // namespace

namespace BossOneFourParts {

void AddBoss1(ks::GameObject& boss) {
    Strip(boss, "CannonBeam", 1.0f, 11.0f, 0.9f, "fx/light", ks::Color::FromBytes(120, 230, 255, 220));
    Effect(boss, "ChargeCannonFX", {0.0f, -1.4f}, "fx/light", ks::Color::FromBytes(127, 227, 255, 230),
           30.0f);
    Effect(boss, "DoneLazerFX", {0.0f, -1.4f}, "fx/hit_spark_0", ks::Color::White(), 40.0f);
    // The two guns mirror each other about the boss's middle line; keep the x offsets equal and
    // opposite.
    AddGun<BossOneMachineGun>(boss, "MachineGunLeft", {-0.75f, -1.25f})->indexBulletShoot = 6;
    AddGun<BossOneMachineGun>(boss, "MachineGunRight", {0.75f, -1.25f})->indexBulletShoot = 6;
    DashArea(boss);
    Effect(boss, "DashFX", {0.0f, 1.2f}, "fx/smoke_0", ks::Color::White(), 40.0f);
}

void AddBoss2(ks::GameObject& boss) {
    DashArea(boss);
    // Where the dash will strike, shown while the boss aims: as wide as the dash area's reach.
    ks::GameObject& warning = Child(boss, "DashWarning", {0.0f, 0.0f});
    // The size is fixed: 3.4 across is a radius of 1.7, which fits the dash area of a body of
    // radius 1.2. Change it together with that body.
    Look(warning, "fx/range_ring", {3.4f, 3.4f}, ks::Color::FromBytes(255, 80, 60, 200));
    // Replaces the Effects layer set by Look, so the ring lies just above the ground.
    warning.GetComponent<ks::SpriteRenderer>()->sortingLayer = ks::SortingLayers::Ground + 1;
    warning.SetActive(false);
}

void AddBoss4(ks::GameObject& boss) {
    // Both guns share one spot and differ in the bullet they spawn, 6 for the spiral and 7 for the
    // lava.
    AddGun<BossTwoGun>(boss, "SpiralGun", {0.0f, -0.8f})->indexBulletSpawn = 6;
    AddGun<BossTwoGun>(boss, "LavaGun", {0.0f, -0.8f})->indexBulletSpawn = 7;
    Strip(boss, "FireLine", 0.8f, 6.5f, 0.9f, "projectiles/flame_0", ks::Color::FromBytes(255, 170, 60, 230));
    Effect(boss, "FireFX", {0.0f, -1.0f}, "projectiles/flame_1", ks::Color::FromBytes(255, 150, 40), 40.0f)
        .GetComponent<ks::ParticleSystem>()
        ->looping = true;
}

// The index counts from zero, so 3 means boss 4; other indices add nothing. Call it once per boss,
// since a second call would build a second set of parts.
void AddFor(ks::GameObject& boss, int indexBoss) {
    if (indexBoss == 0) AddBoss1(boss);
    if (indexBoss == 1) AddBoss2(boss);
    if (indexBoss == 3) AddBoss4(boss);
}

}  // namespace BossOneFourParts
