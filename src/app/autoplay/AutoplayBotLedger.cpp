// What the bot keeps for the run's report: the soldier's shots and hits, the money dropped and
// collected, the damage taken and the boss (the rest of AutoplayBot is in AutoplayBot.cpp).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/autoplay/AutoplayBot.h"
#include "bosses/BossController.h"
#include "combat/ItemDrop.h"
#include "combat/Projectile.h"
#include "level/BossCreator.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/render/WorldText.h"

namespace {

// A drop that vanished this close to the soldier flew into it.
constexpr float kCollectedDistance = 1.0f;
// The run is not stopped with money in the air, but not held for longer than this either.
constexpr double kDropWaitSeconds = 10.0;

// The amount a drop shows over itself ("+25"), 0 when it shows none.
int ShownAmount(const ItemDrop& drop) {
    const ks::WorldText* text = drop.txtAmount.Get();
    if (!text || text->text.size() < 2 || text->text[0] != '+') return 0;
    return std::max(0, std::atoi(text->text.c_str() + 1));
}

}  // namespace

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
        if (shot && player && shot->owner() == &player->gameObject()) {
            ++shots_;
            lastShotTime_ = engine_.time().time;
        }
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
    // A player waits for the last coins to land before leaving the level.
    const bool waitForDrops = DropsInFlight() && now - resultTime_ < kDropWaitSeconds;
    if (now - resultTime_ >= quitAfterResult && !waitForDrops) engine_.RequestQuit();
}

void AutoplayBot::WatchHealth() {
    const GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm->mainCharacter.Get();
    const ks::Health* health = player ? player->health() : nullptr;
    if (!health) return;
    // A revival raises the bar again; only what it lost counts.
    if (lastHealth_ >= 0 && health->currentHealth < lastHealth_)
        damageTaken_ += lastHealth_ - health->currentHealth;
    lastHealth_ = health->currentHealth;
}

int AutoplayBot::healthLeft() const {
    const GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    const ks::Health* health = player ? player->health() : nullptr;
    if (!health) return std::max(0, lastHealth_);
    return health->IsDead() ? 0 : std::max(0, health->currentHealth);
}

// Every drop is seen the frame it is made, showing its amount; one that is gone, having last been by
// the soldier, reached it.
void AutoplayBot::WatchDrops() {
    GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm->mainCharacter.Get();
    for (const ks::Ref<ItemDrop>& ref : gm->listItemDrop) {
        ItemDrop* drop = ref.Get();
        if (!drop) continue;
        const bool known = std::any_of(drops_.begin(), drops_.end(), [drop](const Drop& d) {
            return d.object.Get() == &drop->gameObject();
        });
        if (!known) drops_.push_back({ks::Ref<ks::GameObject>(&drop->gameObject()), ShownAmount(*drop), {}});
    }
    for (Drop& d : drops_) {
        if (d.amount == 0) continue;
        if (const ks::GameObject* o = d.object.Get()) {
            d.at = o->transform().position();
            continue;
        }
        if (player && ks::Vec2::Distance(player->transform().position(), d.at) < kCollectedDistance)
            moneyCollected_ += d.amount;
        d.amount = 0;
    }
    std::erase_if(drops_, [](const Drop& d) { return d.amount == 0; });
}

bool AutoplayBot::DropsInFlight() const {
    return std::any_of(drops_.begin(), drops_.end(), [](const Drop& d) { return d.object && d.amount > 0; });
}

int AutoplayBot::moneyDropped() const {
    const GameManager* gm = GameManager::Instance;
    return gm ? gm->tempMoney : moneyDroppedAtEnd_;
}

// The boss is read off the level's marker before it comes out, and watched once it is out.
void AutoplayBot::WatchBoss() {
    GameManager* gm = GameManager::Instance;
    moneyDroppedAtEnd_ = gm->tempMoney;
    if (!bossLooked_) {
        LevelManager* level = gm->currentLevel.Get();
        if (!level) return;
        bossLooked_ = true;
        const BossCreator* marker = level->gameObject().GetComponentInChildren<BossCreator>(true);
        bossIndex_ = marker ? marker->indexBoss : -1;
    }
    if (bossIndex_ < 0 || bossKilled_) return;
    if (!bossCharacter_) {
        for (const ks::Ref<ks::Character>& ref : gm->listCurrentEnemy)
            if (ks::Character* e = ref.Get(); e && BossController::Find(e->gameObject())) bossCharacter_ = e;
        return;
    }
    const ks::Health* health = bossCharacter_->health();
    bossKilled_ = !health || health->IsDead();
}

void AutoplayBot::WatchStillness() {
    const GameManager* gm = GameManager::Instance;
    const ks::Character* player = FindPlayer();
    const double now = engine_.time().time;
    // The clock of a stretch only runs while the level does; a pause or a death starts it anew.
    if (!player || gm->isGameOver || gm->Paused || gm->IsPlayerDead()) {
        stillSince_ = -1.0;
        return;
    }
    const ks::Vec2 p = player->transform().position();
    if (stillSince_ < 0.0 || hits_ != stillHits_ || ks::Vec2::Distance(p, stillAt_) > kStillDistance) {
        stillAt_ = p;
        stillHits_ = hits_;
        stillSince_ = now;
        return;
    }
    longestStill_ = std::max(longestStill_, now - stillSince_);
}

void InstallAutoplay(ks::App& app) {
    if (!app.options().autoplay) return;
    AutoplayBot& bot = app.engine().AddSystem<AutoplayBot>(app.engine());
    // With a script the run goes on after the level's end: the script takes over the screens.
    if (!app.options().scriptPath.empty()) bot.quitAfterResult = -1.0f;
    app.AddReportFiller([&bot](nlohmann::json& report) {
        report["shots"] = bot.shots();
        report["hits"] = bot.hits();
        report["taps"] = bot.taps();
        report["still_seconds"] = bot.stillSeconds();
        report["money"] = bot.money();
        report["money_dropped"] = bot.moneyDropped();
        report["damage_taken"] = bot.damageTaken();
        report["health_left"] = bot.healthLeft();
        report["boss"] = bot.boss() < 0 ? nlohmann::json(nullptr) : nlohmann::json(bot.boss());
        report["boss_killed"] = bot.bossKilled();
    });
}
