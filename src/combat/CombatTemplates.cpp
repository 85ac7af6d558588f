/*
 * Builds the combat objects of a level from code: it registers builder functions under the
 * resources' names, each adding components and child objects to the root it is given. Weapons and
 * projectiles are tied together by list position, which selects the weapon's type and spread, the
 * shot it fires and that shot's look. Characters are not built here; they get an extra part on top
 * of their own template, a fuller one for soldiers than for enemies and bosses.
 */
#include "combat/CombatTemplates.h"

#include <string>

#include "combat/CharacterDamageRule.h"
#include "combat/CharacterKorvaneSoldier.h"
#include "combat/CharacterRotation2D.h"
#include "combat/DrawCircleBySprite.h"
#include "combat/FollowObjectTillDeath.h"
#include "combat/ProjectileBoom.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "combat/RangeWeapon.h"
#include "combat/TargetReticleScript.h"
#include "combat/ThrowWeapon.h"
#include "level/DataResourceInGame.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/Engine.h"
#include "platform/framework/Health.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/BubbleNumber.h"

namespace {

using ks::Layers;

// What a shot may hit before its shooter's side is taken out.
constexpr ks::LayerMask kShotTargets =
    ks::LayerMask::FromLayer(Layers::Player) | ks::LayerMask::FromLayer(Layers::Enemy) |
    ks::LayerMask::FromLayer(Layers::Boss) | ks::LayerMask::FromLayer(Layers::Obstacle) |
    ks::LayerMask::FromLayer(Layers::Box);

// One kind of pooled projectile.
struct ShotLook {
    const char* sprite;
    float length;
    // Collider radius of a bullet and half the height of its sprite: 0.1 gives a sprite 0.2 high.
    // A bomb's sprite is a square of side length, and its blast has a radius of its own.
    float radius;
    // Chooses between BuildBomb and BuildBullet.
    bool bomb;
};

// Indexed by projectile kind; weapon kind k fires kind k.
constexpr ShotLook kShots[] = {
    {"projectiles/bullet", 0.35f, 0.1f, false},       {"projectiles/bullet", 0.4f, 0.1f, false},
    {"projectiles/sniper_round", 0.5f, 0.1f, false},  {"projectiles/kunai", 0.4f, 0.12f, false},
    {"projectiles/bomb", 0.5f, 0.25f, true},          {"projectiles/rocket", 0.6f, 0.15f, false},
    {"projectiles/bullet_enemy", 0.35f, 0.1f, false}, {"projectiles/lava_ball", 0.5f, 0.2f, false},
};

ks::SpriteRenderer* AddSprite(ks::GameObject& o, const char* sprite, ks::Vec2 size) {
    auto* r = o.AddComponent<ks::SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingLayer = ks::SortingLayers::Effects;
    return r;
}

// Shared by bullets and blasts; the caller sets on the returned component the one rule in which
// they differ.
ProjectileDamageOnTouch* AddShotDamage(ks::GameObject& o) {
    auto* d = o.AddComponent<ProjectileDamageOnTouch>();
    d->baseTargetLayerMask = kShotTargets;
    d->targetLayerMask = kShotTargets;
    // A bullet gives no spell of invincibility: the next bullet of a burst must count too.
    d->invincibilityDuration = 0.0f;
    return d;
}

void BuildBullet(ks::GameObject& root, const ShotLook& look) {
    root.layer = Layers::Projectile;
    root.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    auto* c = root.AddComponent<ks::CircleCollider2D>();
    c->SetRadius(look.radius);
    // A trigger on a kinematic body reports what it touches without pushing it or being pushed off
    // its path.
    c->SetTrigger(true);
    auto* h = root.AddComponent<ks::Health>();
    // One point of health against the one point of damage taken per hit below: the first hit
    // brings it to 0.
    h->initialHealth = h->maximumHealth = h->currentHealth = 1;
    // Anything it hits ends it.
    AddShotDamage(root)->damageTakenEveryTime = 1;
    AddSprite(root, look.sprite, {look.length, look.radius * 2.0f});
    root.AddComponent<Projectile>();
}

// Unlike a bullet, the bomb has no collider or damage on its root. Both sit on the ActiveArea
// child, so the bomb itself hurts nothing while that child is inactive.
void BuildBomb(ks::GameObject& root, const ShotLook& look) {
    root.layer = Layers::Projectile;
    root.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    auto* h = root.AddComponent<ks::Health>();
    h->initialHealth = h->maximumHealth = h->currentHealth = 1;
    // The sprite has its own object, so the health's model can be hidden or scaled apart from the
    // root, which carries the smoke.
    ks::GameObject* body = root.scene().CreateObject("Body", &root.transform());
    AddSprite(*body, look.sprite, {look.length, look.length});
    h->model = body;
    ks::GameObject* area = root.scene().CreateObject("ActiveArea", &root.transform());
    area->layer = Layers::Projectile;
    auto* blast = area->AddComponent<ks::CircleCollider2D>();
    blast->SetRadius(1.2f);
    blast->SetTrigger(true);
    // One blast hurts each thing in it once, and grants no invincibility against the shots after it.
    AddShotDamage(*area)->hurtsEachObjectOnce = true;
    // Starts switched off and is handed to ProjectileBoom below; left active, the blast would hurt
    // from the moment the bomb appears.
    area->SetActive(false);
    auto* smoke = root.AddComponent<ks::ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->looping = false;
    // At 25 particles a second, each living 0.6 to 0.9 s, some 15 to 22 are alive at once while
    // the smoke plays.
    smoke->rateOverTime = 25.0f;
    smoke->lifetimeMin = 0.6f;
    smoke->lifetimeMax = 0.9f;
    smoke->speedMin = 0.3f;
    smoke->speedMax = 1.2f;
    smoke->sizeStart = 0.5f;
    smoke->sizeEnd = 1.2f;
    smoke->sprite = "fx/smoke_0";
    auto* bomb = root.AddComponent<ProjectileBoom>();
    bomb->isHaveLifeTime = false;
    bomb->MinScale = 1.0f;
    bomb->MaxScale = 1.8f;
    bomb->ActiveArea = area;
    bomb->Smoke = smoke;
}

void BuildWeapon(ks::GameObject& root, int kind) {
    // Kind 4 is the position of the bomb in kShots, the one entry built by BuildBomb. If the table
    // is reordered, this number and the spread's kind 1 below must follow.
    const bool thrower = kind == 4;
    RangeWeapon* w = thrower ? root.AddComponent<ThrowWeapon>() : root.AddComponent<RangeWeapon>();
    w->indexBulletSpawn = kind;
    // Half a unit ahead of the weapon, since rotation 0 faces +x.
    w->SpawnPosition = {0.5f, 0.0f};
    // Rifles scatter a little; pistols and snipers shoot straight.
    w->RandomSpread = true;
    w->Spread = kind == 1 ? 4.0f : 0.0f;
}

void BuildReticle(ks::GameObject& root) {
    auto* r = AddSprite(root, "fx/reticle", {1.2f, 1.2f});
    r->sortingLayer = ks::SortingLayers::Effects;
    root.AddComponent<TargetReticleScript>();
}

}  // namespace

void CombatTemplates::RegisterWeaponsAndProjectiles(ks::Engine& engine, const DataResourceInGame& resources) {
    auto& t = engine.templates();
    for (size_t i = 0; i < resources.listWeapon.size(); ++i) {
        const int kind = static_cast<int>(i);
        // The builder captures kind by value, as it outlives both the loop and this call; a
        // reference would dangle.
        t.Register(resources.listWeapon[i], [kind](ks::GameObject& root) { BuildWeapon(root, kind); });
    }
    constexpr size_t kKinds = sizeof(kShots) / sizeof(kShots[0]);
    for (size_t i = 0; i < resources.listBullet.size(); ++i) {
        // Looks repeat when there are more names than table entries: with 8 looks, index 8 gets
        // the first again and index 12 the bomb. The copy is then captured by value for the
        // builder.
        const ShotLook look = kShots[i % kKinds];
        t.Register(resources.listBullet[i], [look](ks::GameObject& root) {
            if (look.bomb)
                BuildBomb(root, look);
            else
                BuildBullet(root, look);
        });
    }
}

namespace {

// Turn speeds are fractions of the remaining gap per second: 12 brings a quarter turn within the
// 3-degree facing tolerance in about 0.3 s (the code defaults, 0.1 and 0.95, take many seconds).
constexpr float kTargetTurnSpeed = 12.0f;
constexpr float kWalkTurnSpeed = 12.0f;
// Enemies turn a little slower than the player, so that stepping round them pays.
constexpr float kEnemyTargetTurnSpeed = 6.0f;
// At 8 a quarter turn comes within 3 degrees in about 0.43 s (ln 30 / 8), against 0.28 s for the
// soldier's 12; facing a target at 6 takes about 0.57 s.
constexpr float kEnemyWalkTurnSpeed = 8.0f;

void AddCharacterCombat(ks::GameObject& root, float targetSpeed, float walkSpeed) {
    // Comes before the early return, so a character that already has a CharacterRotation2D still
    // gets the damage rule, while its own turn speeds are kept.
    if (ks::Health* h = root.GetComponent<ks::Health>()) CharacterDamageRule::Install(*h);
    if (root.GetComponent<CharacterRotation2D>()) return;
    auto* rotation = root.AddComponent<CharacterRotation2D>();
    rotation->RotateToTarget = targetSpeed;
    rotation->RotateToFaceMovementDirectionSpeed = walkSpeed;
}

void AddEnemyCombat(ks::GameObject& root) {
    AddCharacterCombat(root, kEnemyTargetTurnSpeed, kEnemyWalkTurnSpeed);
}

void AddSoldierCombat(ks::GameObject& root) {
    AddCharacterCombat(root, kTargetTurnSpeed, kWalkTurnSpeed);
    // The ring hangs from the root, not the body: the body's first child must stay the weapon that
    // the attack animation's events drive.
    ks::GameObject* ring = root.scene().CreateObject("RangeRing", &root.transform());
    // A sprite 2 units wide has a radius of 1, equal to defaultRadius below; change the two
    // together, or the ring no longer matches the radius it stands for.
    auto* sprite = AddSprite(*ring, "fx/range_ring", {2.0f, 2.0f});
    // Replaces the Effects layer set by AddSprite, so the ring lies just above the ground and not
    // over the characters.
    sprite->sortingLayer = ks::SortingLayers::Ground + 1;
    ring->SetActive(false);
    auto* circle = root.AddComponent<DrawCircleBySprite>();
    circle->objectCircle = ring;
    circle->defaultRadius = 1.0f;
    // A template that brings its own path follower keeps it; a second one would compete for the
    // same body.
    if (!root.GetComponent<CharacterPathfinder2D>()) root.AddComponent<CharacterPathfinder2D>();
    // Added last, when the rotation and the circle that its fields refer to are already on the
    // root.
    root.AddComponent<CharacterKorvaneSoldier>();
}

}  // namespace

void CombatTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    RegisterWeaponsAndProjectiles(engine, resources);
    engine.templates().Register(kReticle, BuildReticle);
    // This name and the next are optional in the resources; an empty one registers nothing.
    if (!resources.bubbleNumber.empty())
        engine.templates().Register(resources.bubbleNumber, BubbleNumber::BuildTemplate);
    if (!resources.followObjectTillDeath.empty())
        engine.templates().Register(resources.followObjectTillDeath, FollowObjectTillDeath::BuildFog);
    // All three lists use the same part name, and only the function differs. Bosses share the
    // enemies' one: the damage rule and slower turning, without ring, path follower or shooting
    // ability.
    auto& t = engine.templates();
    for (const std::string& name : resources.listTemplateCharacterInGame)
        t.AddPart(name, kPart, AddSoldierCombat);
    for (const std::string& name : resources.listEnemy) t.AddPart(name, kPart, AddEnemyCombat);
    for (const std::string& name : resources.listBoss) t.AddPart(name, kPart, AddEnemyCombat);
}
