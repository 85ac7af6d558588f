#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "combat/Projectile.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/Tutorial_UI.h"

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
constexpr double kTeleportAfterSeconds = 4.0;
// How far sideways a step up goes toward the middle.
constexpr float kMiddlePull = 2.0f;
// An enemy this far from the camera's centre is on screen.
constexpr ks::Vec2 kSeenHalfSize{5.5f, 9.5f};
// Room for the soldier's body.
constexpr float kBodyRadius = 0.45f;
// A tap after which the soldier still stands where it stood is not repeated near that spot for
// this long; it is judged once the soldier had time to start.
constexpr double kFutileMemorySeconds = 8.0;
constexpr double kTapSettleSeconds = 0.5;
constexpr float kFutileRadius = 1.0f;
// After this long without getting further up and with no enemy about, the bot looks through the
// level for one that has not come out yet: it walks near every part of the window, these cells.
constexpr double kExploreAfterSeconds = 10.0;
constexpr float kVisitCell = 2.0f;
constexpr float kVisitRadius = 4.0f;
// After this long with no enemy on screen, the bot goes back for one it walked past.
constexpr double kForgottenEnemySeconds = 6.0;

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
    lastShotTime_ = 0.0;
    resultTime_ = -1.0;
    lastEnemySeenTime_ = 0.0;
    lastSeenEnemy_.Reset();
    lastTap_.time = -1.0;
    futileTaps_.clear();
    bestHeight_ = -1e9f;
    heightTime_ = 0.0;
    visited_.clear();
    stillSince_ = -1.0;
    longestStill_ = 0.0;
    awaitedSeen_ = false;
    killsSeen_ = 0;
    killTime_ = -1.0;
    hasTapCell_ = false;
    healthSeen_ = 0;
    // The ledger is the level's: the report is filled before the scene goes, so a new level starts
    // it afresh.
    drops_.clear();
    moneyCollected_ = moneyDroppedAtEnd_ = damageTaken_ = 0;
    lastHealth_ = -1;
    bossIndex_ = -1;
    bossLooked_ = bossKilled_ = false;
    bossCharacter_.Reset();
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
    WatchHealth();
    WatchDrops();
    WatchBoss();
    CheckEnd();
    WatchStillness();
    if (SkipTutorial()) return;
    const double now = engine_.time().time;
    ks::Character* player = FindPlayer();
    // Once the level is won or lost there is nothing left to touch for.
    if (!player || gm->isGameOver || gm->Paused || gm->IsWinDeclared()) return;
    const ks::InputSystem* input = engine_.GetSystem<ks::InputSystem>();
    if (input && input->IsInjecting()) return;
    // Shots are looked for more often than the rest: a second of warning leaves little to lose.
    if (now >= nextDodgeLook_) {
        nextDodgeLook_ = now + kDodgeInterval;
        const ks::Camera* cam = ks::Camera::Main(engine_.scene());
        const ks::Vec2 view = cam ? cam->transform().position() : player->transform().position();
        const ks::Vec2 p = player->transform().position();
        if (Dodge(*player, view) || LeaveHazard(*player, p, view) || BackAway(*player, p, view)) return;
    }
    if (now < nextThink_) return;
    nextThink_ = now + kThinkInterval;
    Think(*player);
}

void AutoplayBot::Think(ks::Character& player) {
    NoteFutileTap(player);
    const ks::Vec2 p = player.transform().position();
    const double now = engine_.time().time;
    if (p.y > bestHeight_ + 0.5f) {
        bestHeight_ = p.y;
        lastProgressTime_ = heightTime_ = now;
    }
    MarkVisited(p);
    const ks::Camera* cam = ks::Camera::Main(engine_.scene());
    const ks::Vec2 view = cam ? cam->transform().position() : p;
    const ks::Character* nearest = NearestEnemy(p, view, true);
    if (nearest) {
        lastEnemySeenTime_ = now;
        lastSeenEnemy_ = const_cast<ks::Character*>(nearest);
    } else if (IsAlive(lastSeenEnemy_.Get()) && now - lastEnemySeenTime_ <= kForgottenEnemySeconds) {
        // Just gone off the edge of the screen: still the one to go for, or the soldier would walk
        // on and turn back each time it shows again.
        nearest = lastSeenEnemy_.Get();
    }
    // Nothing in sight for long: an enemy walked past still counts, so go back for it.
    if (!nearest && now - lastEnemySeenTime_ > kForgottenEnemySeconds) nearest = NearestEnemy(p, view, false);
    // A boss winding up: out of the line of its rush or shot first, whatever else the soldier was doing.
    if (nearest && DodgeBossCharge(p, *nearest)) return;
    if (const ks::Character* boss = BossOnScreen(view); boss && FightBoss(player, p, *boss)) return;
    if (TakeCover(player, p, view)) return;
    // The reticle is on an enemy and the soldier fires at it: a touch now would only break that off.
    if (IsFiringAtEnemy(player)) return;
    if (HoldAfterKill(player, p)) return;
    // No higher for a while and no enemy in sight: a pad leading up may be the way on.
    if (now - heightTime_ > kTeleportAfterSeconds &&
        (!nearest || !LineClear(p, nearest->transform().position())) && TakeTeleporter(player, p, view))
        return;
    if (nearest && IsSniper(*nearest) && ApproachSniper(p, *nearest, view)) return;
    if (nearest && ApproachEnemy(player, p, nearest->transform().position(), view)) return;
    // No enemy left and no way further up: an enemy that has not come out yet is somewhere passed.
    if (!nearest && now - heightTime_ > kExploreAfterSeconds && KillsMissing() && Explore(p)) return;
    if (ks::GameObject* box = BoxInTheWay(p, p + ks::Vec2{0.0f, 3.0f}))
        return TapWorld(box->transform().position());
    const ks::Vec2 ahead = SteerClear(p, p + ks::Vec2{TowardMiddle(p), kStepUp});
    if (now - lastProgressTime_ > kStuckSeconds || IsFutile(ahead)) {
        // Walled in above: look for a way round, alternately left and right and further each time.
        lastProgressTime_ = now;
        const float side = (stuckTurn_ % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(2 + stuckTurn_ % 4);
        ++stuckTurn_;
        return TapWorld(p + ks::Vec2{side, 2.0f});
    }
    TapWorld(ahead);
}

const ks::Character* AutoplayBot::NearestEnemy(ks::Vec2 p, ks::Vec2 view, bool onScreen) const {
    const ks::Character* nearest = nullptr;
    float best = 1e9f;
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        const ks::Character* e = ref.Get();
        if (!IsAlive(e)) continue;
        const ks::Vec2 ep = e->transform().position();
        if (onScreen &&
            (std::fabs(ep.x - view.x) > kSeenHalfSize.x || std::fabs(ep.y - view.y) > kSeenHalfSize.y))
            continue;
        const float d = ks::Vec2::Distance(ep, p);
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

// Stands to shoot, breaks a box in the way, or walks toward the enemy or round its cover; false
// when every way it knows was tried in vain lately.
bool AutoplayBot::ApproachEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view) {
    if (StandForEnemy(player, p, enemy)) return true;
    if (AwaitEnemy(player, p, enemy)) return true;
    if (ks::GameObject* box = BoxInTheWay(p, enemy)) {
        TapWorld(box->transform().position());
        return true;
    }
    const ks::Vec2 dir = (enemy - p).Normalized();
    const ks::Vec2 step = p + dir * std::clamp(ks::Vec2::Distance(p, enemy) - 3.0f, 1.0f, kStepUp);
    ks::Vec2 vantage;
    if ((!LineClear(p, enemy) || IsFutile(step)) && FindVantage(p, enemy, view, vantage)) {
        TapWorld(OnScreenToward(p, vantage, view));
        return true;
    }
    if (IsFutile(step)) return false;
    TapWorld(SteerClear(p, step));
    return true;
}

// The walk up keeps to the middle of the level, where the enemies on either side come out.
float AutoplayBot::TowardMiddle(ks::Vec2 p) const {
    const GameManager* gm = GameManager::Instance;
    const RenderMapManager* map = gm ? gm->renderMapManager.Get() : nullptr;
    if (!map) return 0.0f;
    const float middle = (map->boundMapCurrent.min.x + map->boundMapCurrent.max.x) * 0.5f;
    return std::clamp(middle - p.x, -kMiddlePull, kMiddlePull);
}

// The kill counter on screen is short of the level's target (the boss is not among them).
bool AutoplayBot::KillsMissing() const {
    const GameManager* gm = GameManager::Instance;
    const LevelManager* level = gm ? gm->currentLevel.Get() : nullptr;
    return level && gm->totalTroopKill < level->GetEnemyCreatorCount();
}

void AutoplayBot::MarkVisited(ks::Vec2 p) {
    const int reach = static_cast<int>(std::ceil(kVisitRadius / kVisitCell));
    const int cx = static_cast<int>(std::floor(p.x / kVisitCell));
    const int cy = static_cast<int>(std::floor(p.y / kVisitCell));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (ks::Vec2::Distance(p, CellCentre(cx + dx, cy + dy)) <= kVisitRadius)
                visited_.insert({cx + dx, cy + dy});
}

ks::Vec2 AutoplayBot::CellCentre(int x, int y) {
    return {(static_cast<float>(x) + 0.5f) * kVisitCell, (static_cast<float>(y) + 0.5f) * kVisitCell};
}

// Walks toward the nearest part of the level's window not yet walked near; false when none is left.
bool AutoplayBot::Explore(ks::Vec2 p) {
    const GameManager* gm = GameManager::Instance;
    const RenderMapManager* map = gm ? gm->renderMapManager.Get() : nullptr;
    if (!map) return false;
    const ks::Bounds2D window = map->boundMapCurrent;
    const int x0 = static_cast<int>(std::floor(window.min.x / kVisitCell));
    const int x1 = static_cast<int>(std::floor(window.max.x / kVisitCell));
    const int y0 = static_cast<int>(std::ceil(window.min.y / kVisitCell));
    const int y1 = static_cast<int>(std::floor(window.max.y / kVisitCell));
    float best = 1e9f;
    ks::Vec2 goal;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const ks::Vec2 c = CellCentre(x, y);
            const float d = ks::Vec2::Distance(p, c);
            if (d >= best || visited_.count({x, y}) || !window.Contains(c)) continue;
            best = d;
            goal = c;
        }
    if (best >= 1e9f) return false;
    const ks::Vec2 step = p + (goal - p).Normalized() * std::min(best, kStepUp);
    // A goal that cannot be walked toward is given up, so that the next one gets its turn.
    if (IsFutile(step)) {
        visited_.insert({static_cast<int>(std::floor(goal.x / kVisitCell)),
                         static_cast<int>(std::floor(goal.y / kVisitCell))});
        return true;
    }
    TapWorld(step);
    return true;
}

bool AutoplayBot::IsFree(ks::Vec2 point) const {
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    return !physics ||
           !physics->OverlapCircle(point, kBodyRadius, ks::QueryFilter(kSightBlockers, nullptr, false));
}

void AutoplayBot::NoteFutileTap(const ks::Character& player) {
    const double now = engine_.time().time;
    std::erase_if(futileTaps_, [now](const Tap& t) { return now - t.time > kFutileMemorySeconds; });
    if (lastTap_.time < 0.0 || now - lastTap_.time < kTapSettleSeconds) return;
    const bool moved = ks::Vec2::Distance(player.transform().position(), standAtLastTap_) > 0.2f;
    if (!moved && player.movementState != ks::CharacterMovementState::Walking)
        futileTaps_.push_back({lastTap_.point, now});
    lastTap_.time = -1.0;
}

bool AutoplayBot::IsFutile(ks::Vec2 point) const {
    return std::any_of(futileTaps_.begin(), futileTaps_.end(),
                       [point](const Tap& t) { return ks::Vec2::Distance(t.point, point) < kFutileRadius; });
}

// Close and in sight: stop (a tap on its own spot) and let the soldier shoot.
bool AutoplayBot::StandForEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy) {
    if (ks::Vec2::Distance(p, enemy) > kStandDistance || !LineClear(p, enemy)) return false;
    // Stood a while and the gun stays silent: the soldier does not take this for a shot it has
    // (beyond this gun's reach, or a corner in the way), so it steps in closer.
    const bool silent = engine_.time().time - lastShotTime_ > kSilentGunSeconds && !IsReloading(player);
    if (silent && player.movementState != ks::CharacterMovementState::Walking) return false;
    if (player.movementState == ks::CharacterMovementState::Walking) TapWorld(p);
    // A stop is meant to leave the soldier where it is.
    lastTap_.time = -1.0;
    return true;
}

bool AutoplayBot::LineClear(ks::Vec2 from, ks::Vec2 to) const {
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    const ks::Vec2 d = to - from;
    // The soldier only fires along a line its shots fit through.
    return !physics || !physics->CircleCast(from, GameManager::kShotRadius, d, d.Length(),
                                            ks::QueryFilter(kSightBlockers, nullptr, false));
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

bool AutoplayBot::SkipTutorial() {
    const UICanvasController* ui = UICanvasController::Instance;
    const auto* tutorial =
        ui ? dynamic_cast<const Tutorial_UI*>(ui->GetLayer(UICanvasKey::TUTORIAL)) : nullptr;
    if (!tutorial || tutorial->IsClosing() || !tutorial->btnSkip) return false;
    const auto* rect = tutorial->btnSkip->gameObject().GetComponent<ks::RectTransform>();
    ks::InputSystem* input = engine_.GetSystem<ks::InputSystem>();
    if (!rect || !input || input->IsInjecting()) return true;
    // Canvas space has its origin at the bottom left, y up; the screen's is at the top left.
    const ks::UiRect bounds = rect->GetCanvasBounds();
    const ks::Vec2 centre = (bounds.min + bounds.max) * 0.5f;
    if (input->InjectTap({centre.x, ks::InputSystem::kCanvasSize.y - centre.y})) ++taps_;
    return true;
}

void AutoplayBot::TapWorld(ks::Vec2 world) {
    ks::InputSystem* input = engine_.GetSystem<ks::InputSystem>();
    const ks::Camera* cam = ks::Camera::Main(engine_.scene());
    if (!input || !cam) return;
    // The soldier already walks to that cell (its route is on screen): a touch there changes nothing.
    const std::pair<int, int> cell{static_cast<int>(std::floor(world.x)),
                                   static_cast<int>(std::floor(world.y))};
    const ks::Character* walker = FindPlayer();
    if (walker && walker->movementState == ks::CharacterMovementState::Walking && hasTapCell_ &&
        cell == lastTapCell_)
        return;
    ks::Vec2 screen = cam->WorldToScreen(world, ks::InputSystem::kCanvasSize);
    screen.x = std::clamp(screen.x, kTapMarginX, ks::InputSystem::kCanvasSize.x - kTapMarginX);
    screen.y = std::clamp(screen.y, kTapTop, kTapBottom);
    if (!input->InjectTap(screen)) return;
    ++taps_;
    lastTapCell_ = cell;
    hasTapCell_ = true;
    // The same spot again is still the same try: it is judged from the first of them.
    const bool again = lastTap_.time >= 0.0 && ks::Vec2::Distance(lastTap_.point, world) < kFutileRadius;
    if (const ks::Character* player = FindPlayer(); player && !again) {
        lastTap_ = {world, engine_.time().time};
        standAtLastTap_ = player->transform().position();
    }
}
