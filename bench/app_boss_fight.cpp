// One frame of a boss fight in the real game-play scene, on the boss's arena, timed only while the
// boss is in the named attack: 60 shots in flight from the level's pools, lava pools and ice patches
// on the floor, the soldier standing in the arena (kept whole so the fight goes on). The goal is
// 0.5 ms a frame on one core. Prints one line per boss and attack.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GamePlayScene.h"
#include "bosses/BossController.h"
#include "combat/HazardTemplates.h"
#include "combat/IceCube.h"
#include "combat/LavaArea.h"
#include "combat/Projectile.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Settings.h"

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kShots = 60;
constexpr int kLavaPools = 6;
constexpr int kIcePatches = 6;
constexpr int kBossBullet = 6;

// The attack text is compared with the brain's current state name, so it must match exactly. A
// name that no state has only shows up as the "never came" error after a long run.
struct Fight {
    int boss;            // 1 to 5
    const char* attack;  // the brain state timed
};

// The game on one arena, as the headless game runs it (physics, animation, tweens, particles).
class Arena {
public:
    // The settings store is opened and made the instance, the systems added and the map file
    // chosen before the scene loads. GameManager::Instance is read only after LoadScene and one
    // step; it may still be null, and BeginFight tests for that before anything else uses gm_.
    explicit Arena(int boss) : engine_(std::make_unique<ks::ManualClock>(), 17) {
        ks::Log::SetQuiet(true);
        dir_ = fs::temp_directory_path() / ("ks_bench_arena_" + std::to_string(boss));
        fs::remove_all(dir_);
        store_ = ks::Settings::Open(dir_.string()).store;
        ks::Settings::SetInstance(store_.get());
        engine_.AddSystem<ks::PhysicsSystem>();
        engine_.AddSystem<ks::TweenManager>();
        engine_.AddSystem<ks::RenderSystem>(engine_);
        SetGamePlayMapFile(std::string(KS_SOURCE_DIR) + "/tests/arenas/levels/boss_" + std::to_string(boss) +
                           ".tmj");
        RegisterGamePlayScene(engine_);
        engine_.LoadScene("GamePlay");
        engine_.Step(kStep);
        gm_ = GameManager::Instance;
    }
    // The scene's objects go first, while the game manager's statics and the settings are still in
    // place. The settings instance is then cleared before the store it points to is freed, and the
    // folder is removed last.
    ~Arena() {
        engine_.scene().DestroyNonPersistent();
        // Loops over a copy of the root list, because destroying a root may change the list
        // itself.
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine_.scene().roots()))
            engine_.scene().Destroy(root);
        engine_.Step(0.0f);
        GameManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        store_.reset();
        fs::remove_all(dir_);
    }

    // Walks the soldier up until the boss has the soldier as its target; false when it never does.
    bool BeginFight() {
        if (!gm_ || !gm_->mainCharacter) return false;
        ks::Transform& player = gm_->mainCharacter->transform();
        // Gives up after 3000 frames, which is 50 s of game time. The soldier moves 0.02 a frame,
        // so at most 60 units, and only while no boss is among the current enemies; after that it
        // stands still and the frames run on until the boss takes a target.
        for (int i = 0; i < 3000 && !(Boss() && Boss()->gameObject().GetComponent<BossController>()->target);
             ++i) {
            if (!Boss()) player.SetPosition(player.position() + ks::Vec2{0.0f, 0.02f});
            Frame();
        }
        if (!Boss()) return false;
        // The hazards are laid once, around the place where the boss stands now. Both rows use x
        // offsets of -5, -3, -1, 1, 3 and 5, with the lava 6 below the boss and the ice 3 below.
        const ks::Vec2 at = Boss()->transform().position();
        for (int i = 0; i < kLavaPools; ++i)
            Floor(HazardTemplates::kLavaPool, at + ks::Vec2{-5.0f + 2.0f * i, -6.0f});
        for (int i = 0; i < kIcePatches; ++i)
            Floor(HazardTemplates::kIcePatch, at + ks::Vec2{-5.0f + 2.0f * i, -3.0f});
        return Boss()->gameObject().GetComponent<BossController>()->target.Get() != nullptr;
    }

    // One frame with the stage set: 60 shots, the floor hazards, both fighters whole.
    void Frame() {
        // The top-up runs inside Frame, so its cost is part of the time that BM_BossAttackFrame
        // measures.
        TopUp();
        engine_.Step(kStep);
    }
    // Gives an empty string when there is no boss or no brain. That equals none of the attack
    // names, so such a frame is not timed.
    std::string State() {
        ks::Character* b = Boss();
        return b && b->brain() ? b->brain()->currentStateName() : std::string();
    }
    // Counts the shots as of the last TopUp. One that ended during the step that followed is still
    // included until the next frame.
    int LiveShots() const { return static_cast<int>(shots_.size()); }

private:
    // Searches the enemy list on each call instead of keeping a pointer, so a boss that has gone
    // gives null. It needs gm_ to be set.
    ks::Character* Boss() {
        for (const ks::Ref<ks::Character>& e : gm_->listCurrentEnemy)
            if (e && e->gameObject().GetComponent<BossController>()) return e.Get();
        return nullptr;
    }

    // Places one hazard and gives it a lifetime far longer than the run, so that the floor stays
    // equally full throughout. A template that cannot be made is passed over.
    void Floor(const char* templateName, ks::Vec2 at) {
        ks::InstantiateParams p;
        p.position = at;
        ks::GameObject* o = engine_.Instantiate(templateName, p);
        if (!o) return;
        if (auto* lava = o->GetComponent<LavaArea>()) lava->lifeTime = lava->counterLifeTime = 1e9f;
        if (auto* ice = o->GetComponent<IceCube>()) ice->Life_time = 1e9f;
    }

    void TopUp() {
        if (ks::Character* p = gm_->mainCharacter.Get(); p && p->health())
            p->health()->currentHealth = p->health()->maximumHealth;
        ks::Character* boss = Boss();
        if (!boss) return;
        boss->health()->currentHealth = boss->health()->maximumHealth;
        // Drops shots that were destroyed or switched off, so that the size of shots_ is the
        // number still flying and the loop below replaces just the missing ones.
        std::erase_if(shots_, [](const ks::Ref<ks::GameObject>& s) { return !s || !s->activeSelf(); });
        ObjectPoolManager* pools = gm_->objectPoolManager.Get();
        const ks::Vec2 from = boss->transform().position();
        // Each pass either adds a shot or returns, so a pool with nothing to give ends the refill
        // for this frame. The fight then goes on with fewer than 60, which the "shots" counter
        // shows.
        for (int n = 0; pools && static_cast<int>(shots_.size()) < kShots && n < kShots; ++n) {
            ks::GameObject* shot = pools->GetPoolBullet(kBossBullet);
            auto* p = shot ? shot->GetComponent<Projectile>() : nullptr;
            if (!p) return;
            // Steps round the circle by 37 degrees: 37, 74, 111 and so on, with the tenth shot at
            // 370 % 360 = 10. As 37 and 360 share no factor, all 360 whole degrees are used before
            // one repeats.
            const float angle = static_cast<float>(++fired_ * 37 % 360);
            // The place and owner are set before the shot is switched on, so a reused one does not
            // become active where it last ended.
            shot->transform().SetPosition(from + ks::Vec2::FromAngle(angle) * 2.0f);
            p->SetOwner(&boss->gameObject());
            p->isHaveLifeTime = false;
            shot->SetActive(true);
            p->SetSpeed(2.0f);
            p->SetDirection(ks::Vec2::FromAngle(angle), angle);
            shots_.emplace_back(shot);
        }
    }

    // Declared first, so destroyed last: the references in shots_ are released before the engine
    // that holds their objects.
    ks::Engine engine_;
    fs::path dir_;
    std::unique_ptr<ks::Settings> store_;
    GameManager* gm_ = nullptr;
    std::vector<ks::Ref<ks::GameObject>> shots_;
    int fired_ = 0;
};

// Each iteration plays frames until one is played inside the attack, and times that one.
void BM_BossAttackFrame(benchmark::State& state, Fight fight) {
    Arena arena(fight.boss);
    if (!arena.BeginFight()) {
        state.SkipWithError("the boss fight never began");
        return;
    }
    int untimed = 0;
    double shots = 0;
    for (auto _ : state) {
        for (;;) {
            // The state is read before the step, so a timed frame is one that begins in the
            // attack, even if the boss leaves it during that step.
            const bool inAttack = arena.State() == fight.attack;
            const auto start = std::chrono::steady_clock::now();
            arena.Frame();
            const auto end = std::chrono::steady_clock::now();
            if (inAttack) {
                shots += arena.LiveShots();
                state.SetIterationTime(std::chrono::duration<double>(end - start).count());
                break;
            }
            // The count is not reset between iterations: the whole run may spend 36000 frames, ten
            // minutes of game time, outside the attack.
            if (++untimed > 60 * 600) {
                state.SkipWithError("the attack never came");
                return;
            }
        }
    }
    state.counters["shots"] = shots / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    const Fight fights[] = {{1, "Cannon"}, {1, "MachineGun"},     {1, "Dash"},         {4, "LavaBalls"},
                            {4, "Fans"},   {4, "FireLine"},       {2, "DashAndShoot"}, {2, "ShootAtTarget"},
                            {3, "Beam"},   {3, "Barrage"},        {3, "Tentacle"},     {5, "Dash"},
                            {5, "Ice"},    {5, "TurningBarrage"}, {5, "Salvo"}};
    // Registered in a loop, so each fight gets its own name, such as BossFrame/boss1/Cannon, to
    // filter by. The iteration count is fixed at 600 timed frames because waiting for an attack
    // costs many untimed ones, which a search for a suitable count would repeat.
    for (const Fight& f : fights)
        benchmark::RegisterBenchmark(("BossFrame/boss" + std::to_string(f.boss) + "/" + f.attack).c_str(),
                                     BM_BossAttackFrame, f)
            ->UseManualTime()
            ->Iterations(600)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
