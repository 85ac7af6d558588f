#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "combat/Projectile.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"

namespace {

// What blocks the bot's sight: walls and boxes.
const ks::LayerMask kSightBlockers =
    ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
// The part of the screen the bot touches: clear of the interface along the edges.
constexpr float kTapMarginX = 60.0f;
constexpr float kTapTop = 320.0f;
constexpr float kTapBottom = 1780.0f;
// How far ahead it walks when no enemy is in sight, and when it counts as stuck.
constexpr float kStepUp = 5.0f;
constexpr double kStuckSeconds = 3.0;
// An enemy this far from the camera's centre is on screen.
constexpr ks::Vec2 kSeenHalfSize{5.5f, 9.5f};

bool IsAlive(const ks::Character* c) {
    const ks::Health* h = c ? c->health() : nullptr;
    return c && c->gameObject().activeInHierarchy() && (!h || !h->IsDead());
}

}  // namespace

AutoplayBot::AutoplayBot(ks::Engine& engine) : engine_(engine) {}

void AutoplayBot::SceneUnloading() {
    hooked_ = false;
    pendingShots_.clear();
    watchedEnemies_.clear();
    player_.Reset();
    shots_ = hits_ = 0;
    resultTime_ = -1.0;
    bestHeight_ = -1e9f;
}

ks::Character* AutoplayBot::FindPlayer() const {
    const GameManager* gm = GameManager::Instance;
    ks::Character* c = gm ? gm->mainCharacter.Get() : nullptr;
    return IsAlive(c) ? c : nullptr;
}

void AutoplayBot::LateFrame() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    WatchShots();
    WatchEnemies();
    CheckEnd();
    const double now = engine_.time().time;
    ks::Character* player = FindPlayer();
    if (!player || gm->isGameOver || gm->Paused || now < nextThink_) return;
    const ks::InputSystem* input = engine_.GetSystem<ks::InputSystem>();
    if (input && input->IsInjecting()) return;
    nextThink_ = now + kThinkInterval;
    Think(*player);
}

void AutoplayBot::Think(ks::Character& player) {
    const ks::Vec2 p = player.transform().position();
    if (p.y > bestHeight_ + 0.5f) {
        bestHeight_ = p.y;
        lastProgressTime_ = engine_.time().time;
    }
    const ks::Camera* cam = ks::Camera::Main(engine_.scene());
    const ks::Vec2 view = cam ? cam->transform().position() : p;
    const ks::Character* nearest = nullptr;
    float best = 1e9f;
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        const ks::Character* e = ref.Get();
        if (!IsAlive(e)) continue;
        const ks::Vec2 ep = e->transform().position();
        if (std::fabs(ep.x - view.x) > kSeenHalfSize.x || std::fabs(ep.y - view.y) > kSeenHalfSize.y)
            continue;
        const float d = ks::Vec2::Distance(ep, p);
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    if (nearest) {
        const ks::Vec2 ep = nearest->transform().position();
        if (StandForEnemy(player, p, ep)) return;
        if (ks::GameObject* box = BoxInTheWay(p, ep)) return TapWorld(box->transform().position());
        const ks::Vec2 dir = (ep - p).Normalized();
        return TapWorld(p + dir * std::clamp(best - 3.0f, 1.0f, kStepUp));
    }
    if (ks::GameObject* box = BoxInTheWay(p, p + ks::Vec2{0.0f, 3.0f}))
        return TapWorld(box->transform().position());
    if (engine_.time().time - lastProgressTime_ > kStuckSeconds) {
        // Walled in above: look for a way round, alternately left and right and further each time.
        lastProgressTime_ = engine_.time().time;
        const float side = (stuckTurn_ % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(2 + stuckTurn_ % 4);
        ++stuckTurn_;
        return TapWorld(p + ks::Vec2{side, 2.0f});
    }
    TapWorld(p + ks::Vec2{0.0f, kStepUp});
}

// Close and in sight: stop (a tap on its own spot) and let the soldier shoot.
bool AutoplayBot::StandForEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy) {
    if (ks::Vec2::Distance(p, enemy) > kStandDistance || !LineClear(p, enemy)) return false;
    if (player.movementState == ks::CharacterMovementState::Walking) TapWorld(p);
    return true;
}

bool AutoplayBot::LineClear(ks::Vec2 from, ks::Vec2 to) const {
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    const ks::Vec2 d = to - from;
    return !physics ||
           !physics->Raycast(from, d, d.Length(), ks::QueryFilter(kSightBlockers, nullptr, false));
}

ks::GameObject* AutoplayBot::BoxInTheWay(ks::Vec2 from, ks::Vec2 to) const {
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    const ks::Vec2 d = to - from;
    if (!physics || d.SqrLength() <= 0.0f) return nullptr;
    const ks::RaycastHit2D hit = physics->Raycast(from, d, std::min(d.Length(), 4.0f),
                                                  ks::QueryFilter(kSightBlockers, nullptr, false));
    if (!hit || !hit.collider->CompareTag("BoxWall")) return nullptr;
    return &hit.collider->gameObject();
}

void AutoplayBot::TapWorld(ks::Vec2 world) {
    ks::InputSystem* input = engine_.GetSystem<ks::InputSystem>();
    const ks::Camera* cam = ks::Camera::Main(engine_.scene());
    if (!input || !cam) return;
    ks::Vec2 screen = cam->WorldToScreen(world, ks::InputSystem::kCanvasSize);
    screen.x = std::clamp(screen.x, kTapMarginX, ks::InputSystem::kCanvasSize.x - kTapMarginX);
    screen.y = std::clamp(screen.y, kTapTop, kTapBottom);
    if (input->InjectTap(screen)) ++taps_;
}

// The soldier's shots are told apart once their owner is set, a frame after the pool hands them out.
void AutoplayBot::WatchShots() {
    GameManager* gm = GameManager::Instance;
    ObjectPoolManager* pools = gm->objectPoolManager.Get();
    if (!hooked_ && pools) {
        hooked_ = true;
        auto previous = pools->actionSpawnBullet;
        pools->actionSpawnBullet = [this, previous](ks::Transform& t) {
            if (previous) previous(t);
            pendingShots_.emplace_back(&t.gameObject());
        };
    }
    const ks::Character* player = gm->mainCharacter.Get();
    for (const ks::Ref<ks::GameObject>& ref : pendingShots_) {
        const Projectile* shot = ref ? ref->GetComponent<Projectile>() : nullptr;
        if (shot && player && shot->owner() == &player->gameObject()) ++shots_;
    }
    pendingShots_.clear();
}

void AutoplayBot::WatchEnemies() {
    GameManager* gm = GameManager::Instance;
    for (const ks::Ref<ks::Character>& ref : gm->listCurrentEnemy) {
        ks::Character* e = ref.Get();
        if (!e || !e->health()) continue;
        if (std::any_of(watchedEnemies_.begin(), watchedEnemies_.end(),
                        [e](const auto& w) { return w.Get() == e; }))
            continue;
        watchedEnemies_.emplace_back(e);
        e->health()->OnHit.Add([this](int, ks::GameObject* by) {
            const Projectile* shot = by ? by->GetComponent<Projectile>() : nullptr;
            const GameManager* g = GameManager::Instance;
            const ks::Character* player = g ? g->mainCharacter.Get() : nullptr;
            if (shot && player && shot->owner() == &player->gameObject()) ++hits_;
        });
    }
    std::erase_if(watchedEnemies_, [](const ks::Ref<ks::Character>& w) { return !w; });
}

void AutoplayBot::CheckEnd() {
    const GameManager* gm = GameManager::Instance;
    if (quitAfterResult < 0.0f || !(gm->IsWinDeclared() || gm->IsPlayerDead())) return;
    const double now = engine_.time().time;
    if (resultTime_ < 0.0) resultTime_ = now;
    if (now - resultTime_ >= quitAfterResult) engine_.RequestQuit();
}

void InstallAutoplay(ks::App& app) {
    if (!app.options().autoplay) return;
    AutoplayBot& bot = app.engine().AddSystem<AutoplayBot>(app.engine());
    app.AddReportFiller([&bot](nlohmann::json& report) {
        report["shots"] = bot.shots();
        report["hits"] = bot.hits();
        report["taps"] = bot.taps();
    });
}
