#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "GameTestSession.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/scenes/GamePlayScene.h"
#include "combat/LavaArea.h"
#include "combat/Projectile.h"
#include "level/DataResourceInGame.h"
#include "level/GameManager.h"
#include "level/LevelBuilder.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game-play scene on a small map of tests/app/autoplay/fixtures, played as level 1 (no
// tutorial), with or without the bot.
class Scenario : public ::testing::Test {
protected:
    Scenario() : engine(std::make_unique<ks::ManualClock>(), 3) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
    }

    void AddBot() {
        bot = &engine.AddSystem<AutoplayBot>(engine);
        bot->quitAfterResult = -1.0f;
    }

    // Loads the fixture map `name` in place of level 1 and starts it.
    void Play(const std::string& name) {
        RegisterGamePlayScene(engine);
        const std::string path = std::string(KS_TEST_DIR) + "/fixtures/" + name + ".tmj";
        engine.templates().Register(DataResourceInGame::LevelTemplateName(1), [path](ks::GameObject& root) {
            ks::TiledLoader loader;
            loader.SetRoot(KS_SOURCE_DIR);
            ks::TiledLoadResult loaded = loader.Load(path);
            ASSERT_TRUE(loaded.Ok()) << loaded.error;
            LevelBuilder::Build(root, std::make_shared<ks::TiledMap>(std::move(*loaded.map)));
        });
        SetGamePlayStartLevel(1);
        ASSERT_TRUE(engine.LoadScene("GamePlay"));
        gm = GameManager::Instance;
        ASSERT_NE(gm, nullptr);
    }

    ks::Character* Soldier() const { return gm ? gm->mainCharacter.Get() : nullptr; }

    int SoldierHealth() const {
        const ks::Character* s = Soldier();
        return s && s->health() ? s->health()->currentHealth : -1;
    }

    // The first enemy shot in flight, after up to `seconds` of play; null when none came.
    ks::GameObject* AwaitEnemyShot(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            engine.Step(kFrame);
            const ks::Character* soldier = Soldier();
            for (Projectile* shot : engine.scene().FindObjectsOfType<Projectile>())
                if (shot->shouldMove() && shot->owner() && soldier && shot->owner() != &soldier->gameObject())
                    return &shot->gameObject();
        }
        return nullptr;
    }

    ks::Engine engine;
    AutoplayBot* bot = nullptr;
    GameManager* gm = nullptr;

private:
    GameTestSession session_{engine, "ks_autoplay_scenario"};
};

// A sniper out of the pistol's reach fires at the soldier standing at its spawn. Left alone, the
// soldier takes the shot; the bot steps across its line before it arrives.
struct DodgeCase {
    const char* name;
    bool withBot;
    bool expectHit;
};

class ShotAtStandingSoldier : public Scenario, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(ShotAtStandingSoldier, IsDodgedOnlyByTheBot) {
    if (GetParam().withBot) AddBot();
    Play("dodge");
    ks::GameObject* shot = AwaitEnemyShot(20.0f);
    ASSERT_NE(shot, nullptr) << "the sniper never fired";
    const int before = SoldierHealth();
    ASSERT_GT(before, 0);
    ks::Ref<ks::GameObject> flying(shot);
    const Projectile* p = shot->GetComponent<Projectile>();
    // The shot flies until it hits or its life runs out; the next shot is not yet on its way.
    for (int frame = 0; frame < 120 && flying && flying->activeInHierarchy() && p->shouldMove(); ++frame)
        engine.Step(kFrame);
    const int after = SoldierHealth();
    if (GetParam().expectHit)
        EXPECT_LT(after, before) << "the fixture's sniper should hit a soldier standing still";
    else
        EXPECT_EQ(after, before) << "the bot took the shot";
}

INSTANTIATE_TEST_SUITE_P(Fixture, ShotAtStandingSoldier,
                         ::testing::Values(DodgeCase{"Idle", false, true}, DodgeCase{"Bot", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sniper stands beyond the pistol's reach behind rows of crates and hits hard: the bot closes in,
// never stopping in the sniper's line while out of reach, and kills it losing little health.
TEST_F(Scenario, SniperBeyondReachIsApproachedThroughCoverAndKilled) {
    AddBot();
    Play("sniper");
    ks::PhysicsSystem* physics = engine.GetSystem<ks::PhysicsSystem>();
    const ks::LayerMask walls =
        ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
    int exposedStops = 0;
    for (int frame = 0; frame < 60 * 120 && !gm->IsWinDeclared() && !gm->IsPlayerDead(); ++frame) {
        engine.Step(kFrame);
        const ks::Character* soldier = Soldier();
        const ks::Character* sniper = gm->listCurrentEnemy.empty() ? nullptr : gm->listCurrentEnemy[0].Get();
        if (!soldier || !sniper || soldier->movementState == ks::CharacterMovementState::Walking) continue;
        const ks::Vec2 from = sniper->transform().position(), to = soldier->transform().position();
        // Within about the pistol's reach the two trade shots.
        if (ks::Vec2::Distance(from, to) <= AutoplayBot::kStandDistance + 0.5f) continue;
        if (!physics->Raycast(from, to - from, ks::Vec2::Distance(from, to),
                              ks::QueryFilter(walls, nullptr, false)))
            ++exposedStops;
    }
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_EQ(report["result"], "win") << report.dump();
    EXPECT_EQ(report["kills"], 1) << report.dump();
    // Frames stood in the open out of reach: a soldier waiting there is the sniper's target.
    EXPECT_LT(exposedStops, 30) << report.dump();
    // Two of its shots would take 40.
    EXPECT_LT(bot->damageTaken(), 40) << report.dump();
}

}  // namespace

namespace {

// A wall runs right across the map below the sniper; a pad in a corner under it leads to its pair
// above. The bot finds no way up on foot, takes the pad and wins; an untouched soldier is never
// taken up.
class WalledOffWayUp : public Scenario, public ::testing::WithParamInterface<bool> {};

TEST_P(WalledOffWayUp, IsTakenThroughTheTeleporter) {
    const bool withBot = GetParam();
    if (withBot) AddBot();
    Play("teleport");
    float highest = -1e9f;
    for (int frame = 0; frame < 60 * 90 && !gm->IsWinDeclared() && !gm->IsPlayerDead(); ++frame) {
        engine.Step(kFrame);
        if (const ks::Character* s = Soldier()) highest = std::max(highest, s->transform().position().y);
    }
    // The wall's row lies 11 rows above the bottom of the map.
    constexpr float kWallY = 11.0f;
    const nlohmann::json report = GetGamePlayReport();
    if (withBot) {
        EXPECT_EQ(report["result"], "win") << report.dump();
        EXPECT_GT(highest, kWallY) << report.dump();
    } else {
        EXPECT_NE(report["result"], "win") << report.dump();
        EXPECT_LT(highest, kWallY) << report.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, WalledOffWayUp, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Bot" : "Idle"); });

}  // namespace

namespace {

// The fourth boss with the soldier in front of it, for a minute of its attacks. An untouched soldier
// burns, in the fire line's sweep or in the lava its balls leave at its feet; the bot keeps out of
// the sweep and off the lava, as a player who has met the boss would.
struct BossFourCase {
    const char* name;
    bool withBot;
};

class BossFourArena : public Scenario, public ::testing::WithParamInterface<BossFourCase> {
protected:
    // What touches the soldier's body this frame: the burning fire line, and lava.
    void LookAtSoldier(bool& inFire, bool& inLava) {
        inFire = inLava = false;
        const ks::Character* soldier = Soldier();
        if (!soldier) return;
        ks::PhysicsSystem* physics = engine.GetSystem<ks::PhysicsSystem>();
        for (const ks::Collider* c : physics->OverlapCircleAll(soldier->transform().position(), 0.3f)) {
            const ks::GameObject& o = c->gameObject();
            const ks::DamageOnTouch* burn = o.GetComponent<ks::DamageOnTouch>();
            if (!c->enabled() || !c->isTrigger() || !burn || !burn->enabled() || !o.activeInHierarchy())
                continue;
            if (o.name == "FireLine") inFire = true;
            if (o.GetComponent<LavaArea>()) inLava = true;
        }
    }
};

TEST_P(BossFourArena, FireLineAndLavaAreKeptOffOnlyByTheBot) {
    if (GetParam().withBot) AddBot();
    Play("boss4");
    int fireFrames = 0, lavaFrames = 0;
    bool fireLit = false;
    for (int frame = 0; frame < 60 * 60 && !gm->IsPlayerDead() && !gm->IsWinDeclared(); ++frame) {
        engine.Step(kFrame);
        for (const ks::DamageOnTouch* burn : engine.scene().FindObjectsOfType<ks::DamageOnTouch>())
            fireLit = fireLit || (burn->gameObject().name == "FireLine" && burn->enabled() &&
                                  burn->gameObject().activeInHierarchy());
        bool inFire = false, inLava = false;
        LookAtSoldier(inFire, inLava);
        fireFrames += inFire ? 1 : 0;
        lavaFrames += inLava ? 1 : 0;
    }
    if (!GetParam().withBot) {
        // Straight in front of the boss the fire line or the lava landing at its feet burns it.
        EXPECT_GT(fireFrames + lavaFrames, 0) << "the boss should burn a soldier standing in front of it";
        return;
    }
    ASSERT_TRUE(fireLit) << "the boss never lit its fire line";
    EXPECT_EQ(fireFrames, 0) << "the bot stood in the fire line's sweep";
    // A pool lands where the soldier stood when the boss aimed: a moment on its edge, no more.
    EXPECT_LT(lavaFrames, 20) << "the bot stood in lava";
    EXPECT_FALSE(gm->IsPlayerDead());
}

INSTANTIATE_TEST_SUITE_P(Fixture, BossFourArena,
                         ::testing::Values(BossFourCase{"Idle", false}, BossFourCase{"Bot", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
