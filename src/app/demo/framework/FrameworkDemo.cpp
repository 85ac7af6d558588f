/*
 * Builds a small arena where a soldier and a sentry fight using the framework's components.
 * BuildScene registers the bullet and pistol templates first, then makes the floor, soldier,
 * sentry, camera and director, in that order because the later ones need the soldier. The
 * director's plan or a click moves the soldier, whose pistol takes bullets from the shared pool.
 * The sentry's brain switches between patrol and chase on what its cone sees, and a hit also sends
 * it into the chase.
 */
#include "app/demo/framework/FrameworkDemo.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/demo/framework/DemoChaseAction.h"
#include "app/demo/framework/DemoConeOutline.h"
#include "app/demo/framework/DemoDirector.h"
#include "app/demo/framework/DemoPatrolAction.h"
#include "app/demo/framework/DemoSeeTargetDecision.h"
#include "app/demo/framework/DemoSoldierControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/FollowTarget.h"
#include "platform/framework/Health.h"
#include "platform/framework/PatrolPath.h"
#include "platform/framework/ProgressBar.h"
#include "platform/framework/ProjectileWeapon.h"
#include "platform/framework/StraightProjectile.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

namespace {

// The sentry's brain, authored as data the way every enemy kind's brain is.
constexpr const char* kSentryBrain = R"({
  "states": [
    {"name": "Patrol", "actions": [{"type": "Patrol"}],
     "transitions": [{"decision": {"type": "SeeTarget"}, "true": "Chase"}]},
    {"name": "Chase", "actions": [{"type": "Chase"}],
     "transitions": [{"decision": {"type": "SeeTarget"}, "false": "Patrol"}]}
  ]})";

// The order sets the layering used here: floor -10, walls 0, bodies 1, noses 2, bullets 5.
SpriteRenderer* Quad(GameObject& o, Vec2 size, Color color, int order = 0) {
    auto* r = o.AddComponent<SpriteRenderer>();
    r->size = size;
    r->color = color;
    r->orderInLayer = order;
    return r;
}

// The collider and the quad share one size, so the wall blocks exactly where it is drawn.
void MakeWall(Engine& engine, Vec2 center, Vec2 size) {
    GameObject* w = engine.scene().CreateObject("Wall");
    w->layer = Layers::Obstacle;
    w->transform().SetPosition(center);
    w->AddComponent<BoxCollider2D>()->SetSize(size);
    Quad(*w, size, Color::FromBytes(90, 96, 110));
}

void MakeFloor(Engine& engine) {
    GameObject* f = engine.scene().CreateObject("Floor");
    Quad(*f, {10.0f, 18.0f}, Color::FromBytes(44, 52, 48), -10);
    // The border walls meet the floor's edges: centred at 9.25 and 0.5 thick, this one has its
    // inner face at 9.0, half the floor's height of 18. The side walls do the same at 5.0.
    MakeWall(engine, {0, 9.25f}, {11, 0.5f});
    MakeWall(engine, {0, -9.25f}, {11, 0.5f});
    MakeWall(engine, {-5.25f, 0}, {0.5f, 19});
    MakeWall(engine, {5.25f, 0}, {0.5f, 19});
    // An inner wall from x -3 to 0 and y 2.7 to 3.3 that gives cover from both sight and shots.
    MakeWall(engine, {-1.5f, 3.0f}, {3.0f, 0.6f});
}

void RegisterTemplates(Engine& engine) {
    engine.templates().Register("DemoBullet", [](GameObject& b) {
        b.layer = Layers::Projectile;
        b.AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        auto* c = b.AddComponent<CircleCollider2D>();
        c->SetRadius(0.12f);
        c->SetTrigger(true);
        auto* h = b.AddComponent<Health>();
        // One point of health and one point of damage taken per touch, set below, make a bullet
        // spent on its first hit.
        h->initialHealth = h->maximumHealth = 1;
        auto* d = b.AddComponent<DamageOnTouch>();
        d->damageCaused = 10;
        // The player's layer is left out, so the soldier's own bullets don't hurt it.
        d->targetLayerMask = LayerMask::FromLayer(Layers::Enemy) | LayerMask::FromLayer(Layers::Obstacle);
        d->damageTakenDamageable = d->damageTakenNonDamageable = 1;
        d->invincibilityDuration = 0.0f;
        // At the pistol's speed of 14 this reaches 21 units, just over the floor's diagonal of
        // about 20.6.
        b.AddComponent<StraightProjectile>()->lifeTime = 1.5f;
        Quad(b, {0.22f, 0.22f}, Color::FromBytes(255, 220, 90), 5);
    });
}

// Bullets are reused: an inactive one is handed out again, otherwise a new inactive copy is made.
std::function<GameObject*()> BulletPool(Engine& engine) {
    // Shared because std::function is copied, here into the pistol's template; every copy must see
    // the same list.
    auto bullets = std::make_shared<std::vector<Ref<GameObject>>>();
    return [&engine, bullets]() -> GameObject* {
        for (auto& b : *bullets)
            if (b && !b->activeSelf()) return b.Get();
        InstantiateParams p;
        // A new bullet is handed out inactive, just like a reused one. The caller has to activate
        // it before asking again, or it gets the same bullet twice.
        p.active = false;
        GameObject* made = engine.Instantiate("DemoBullet", p);
        if (made) bullets->emplace_back(made);
        return made;
    };
}

// Sets up what soldier and sentry have in common. The visible model is a child of the body, so
// turning it to face something leaves the body and its collider unrotated.
Character* MakeCharacter(Engine& engine, const std::string& name, Vec2 at, int layer, Color color, int hp) {
    GameObject* o = engine.scene().CreateObject(name);
    o->layer = layer;
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* h = o->AddComponent<Health>();
    h->initialHealth = h->maximumHealth = h->currentHealth = hp;
    o->AddComponent<CharacterController2D>();
    GameObject* model = engine.scene().CreateObject(name + "_Model", &o->transform());
    Quad(*model, {0.8f, 0.8f}, color, 1);
    GameObject* nose = engine.scene().CreateObject("Nose", &model->transform());
    // Sits off centre along the model's local x axis to show which way it faces.
    nose->transform().SetLocalPosition({0.45f, 0});
    Quad(*nose, {0.3f, 0.18f}, Color::FromBytes(30, 30, 30), 2);
    auto* c = o->AddComponent<Character>();
    c->model.Reset(model);
    h->model.Reset(model);
    auto* m = o->AddComponent<CharacterMovement>();
    m->SetWalkSpeed(3.0f);
    // Movement comes from the demo's own SetMovement calls, not from player input.
    m->readInput = false;
    // The bar is a separate object that follows the body, not a child of it. Snap puts it in place
    // at once.
    GameObject* bar = engine.scene().CreateObject(name + "_HealthBar");
    auto* pb = bar->AddComponent<ProgressBar>();
    pb->orderInLayer = 20;
    if (layer == Layers::Player) pb->foregroundColor = Color::FromBytes(80, 210, 100);
    auto* follow = bar->AddComponent<FollowTarget>();
    follow->SetTarget(o);
    follow->offset = {0, 0.75f};
    follow->Snap();
    h->SetHealthBar(pb);
    // Needed because the bar is not part of the model, so hiding the model would leave it on
    // screen.
    h->OnHide.Add([pb] { pb->hidden = true; });
    return c;
}

Character* MakeSoldier(Engine& engine) {
    Character* s =
        MakeCharacter(engine, "Soldier", {0, -6}, Layers::Player, Color::FromBytes(70, 170, 90), 100);
    s->characterType = CharacterType::Player;
    s->playerID = "Player1";
    auto* weapons = s->gameObject().AddComponent<CharacterHandleWeapon>();
    // The name must match the template that BuildScene registers before calling this.
    weapons->initialWeapon = "DemoPistol";
    s->gameObject().AddComponent<DemoSoldierControl>()->range = 6.0f;
    return s;
}

// The names registered here must match the "type" values in kSentryBrain. The factory is needed
// only while the brain is being built.
void SetUpSentryBrain(Character& sentry, Character& soldier) {
    AIBrainFactory factory;
    factory.RegisterAction("Patrol", [](GameObject& o, const nlohmann::json&) -> AIAction* {
        return o.AddComponent<DemoPatrolAction>();
    });
    factory.RegisterAction("Chase", [](GameObject& o, const nlohmann::json&) -> AIAction* {
        return o.AddComponent<DemoChaseAction>();
    });
    factory.RegisterDecision("SeeTarget", [](GameObject& o, const nlohmann::json&) -> AIDecision* {
        return o.AddComponent<DemoSeeTargetDecision>();
    });
    std::string error;
    AIBrain* brain = factory.BuildFromText(sentry.gameObject(), kSentryBrain, &error);
    if (!brain) {
        // The sentry then stays in the scene without a brain, and the hit handler below is not
        // added.
        Log::Error("FrameworkDemo: sentry brain: " + error);
        return;
    }
    // A hit tells the sentry where the shooter is, even from outside its cone.
    Ref<GameObject> shooter(&soldier.gameObject());
    sentry.health()->OnHit.Add([brain, shooter](int, GameObject*) {
        if (!shooter) return;
        // The target is set before the switch, because DemoSeeTargetDecision holds on to an unseen
        // target only if there is one. The sentry then chases for up to memorySeconds without
        // seeing the soldier.
        brain->target = shooter;
        if (brain->currentStateName() != "Chase") brain->TransitionToState("Chase");
    });
}

Character* MakeSentry(Engine& engine, Character& soldier) {
    // With 60 health and 10 damage a bullet, six hits bring the sentry down, one full magazine.
    Character* s = MakeCharacter(engine, "Sentry", {-3, 6}, Layers::Enemy, Color::FromBytes(200, 70, 60), 60);
    GameObject& o = s->gameObject();
    auto* path = o.AddComponent<PatrolPath>();
    path->pointsAreWorld = true;
    path->cycleOption = CycleOption::Loop;
    path->pathElements = {{-3, 6}, {3, 6}, {3, 0.5f}, {-3, 0.5f}};
    path->minDistanceToGoal = 0.2f;
    auto* cone = o.AddComponent<ConeOfVision2D>();
    // Shorter than the soldier's range of 6, so the soldier can open fire from outside the cone;
    // the hit handler is what makes the sentry respond.
    cone->visionRadius = 5.0f;
    cone->visionAngle = 70.0f;
    cone->targetMask = LayerMask::FromLayer(Layers::Player);
    cone->obstacleMask = LayerMask::FromLayer(Layers::Obstacle);
    auto* outline = o.AddComponent<LineRenderer>();
    outline->width = 0.05f;
    o.AddComponent<DemoConeOutline>();
    // Leaves the body in view for a moment, so the grey colour set by the death step below can be
    // seen.
    s->health()->delayBeforeDestruction = 1.5f;
    s->deathSteps.Add([](Character& dead) {
        Log::Info("FrameworkDemo: the sentry is down");
        for (SpriteRenderer* r : dead.modelObject().GetComponentsInChildren<SpriteRenderer>())
            r->color = Color::FromBytes(90, 90, 90);
    });
    SetUpSentryBrain(*s, soldier);
    return s;
}

void MakeCamera(Engine& engine, Character& soldier) {
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 10.0f;
    auto* ctrl = cam->AddComponent<CameraController>();
    // The corners are the outer faces of the border walls: 5.25 + 0.25 = 5.5 across and 9.25 +
    // 0.25 = 9.5 up.
    ctrl->SetConfiner({{-5.5f, -9.5f}, {5.5f, -9.5f}, {5.5f, 9.5f}, {-5.5f, 9.5f}});
    ctrl->SetTarget(&soldier);
    ctrl->StartFollowing();
}

void BuildScene(Engine& engine) {
    // Added only when absent, so building the scene again doesn't add a second one.
    if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem<PhysicsSystem>();
    RegisterTemplates(engine);
    auto pool = BulletPool(engine);
    // The template keeps its own copy of the pool function, which stays valid after BuildScene
    // returns.
    engine.templates().Register("DemoPistol", [pool](GameObject& g) {
        g.transform().SetLocalPosition({0.3f, 0});
        auto* w = g.AddComponent<ProjectileWeapon>();
        w->projectileSupplier = pool;
        w->timeBetweenUses = 0.35f;
        w->magazineSize = 6;
        w->reloadTime = 1.0f;
        w->autoReloadDelay = 0.35f;
        w->projectileSpeed = 14.0f;
        w->projectileDamage = 10;
        w->useSound = "pistol";
    });
    MakeFloor(engine);
    Character* soldier = MakeSoldier(engine);
    MakeSentry(engine, *soldier);
    MakeCamera(engine, *soldier);
    auto* director = engine.scene().CreateObject("Director")->AddComponent<DemoDirector>();
    director->soldier.Reset(soldier->gameObject().GetComponent<DemoSoldierControl>());
    // Times are in seconds from the start and must rise, since DemoDirector waits on the first
    // step not yet sent. The first walk, from (0, -6), is about 3.9 units or 1.3 s at speed 3,
    // which leaves time to stand and shoot before the step at 6 s.
    director->plan = {{0.5f, {2.5f, -3.0f}}, {6.0f, {-2.0f, -1.0f}}, {14.0f, {1.0f, 1.5f}}};
}

}  // namespace

void RegisterFrameworkDemoScene(Engine& engine) {
    engine.RegisterScene("FrameworkDemo", BuildScene);
}

}  // namespace ks
