#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameStatics.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIBrain.h"

namespace bosses_test {

// A boss object with a one-state brain holding the attack under test, a target standing where the
// test puts it, and, when asked, the boss's real skeleton stepped by the animation system. The clock
// is manual: Step advances one frame of the given length.
class BossAttackFixture : public ::testing::Test {
protected:
    BossAttackFixture() : engine(std::make_unique<ks::ManualClock>(), 7) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        engine.AddSystem<ks::AnimationSystem>(engine);
        boss = engine.scene().CreateObject("Boss");
        brain = boss->AddComponent<ks::AIBrain>();
        target = engine.scene().CreateObject("Player");
        brain->target = target;
    }
    ~BossAttackFixture() override {
        engine.scene().DestroyNonPersistent();
        ResetGameStatics();
    }

    // Gives the boss the skeleton of assets/skeletons/<name>.json.
    void AddSkeleton(const std::string& name) {
        auto loaded =
            ks::SkeletonLoader::LoadFile(std::string(KS_SOURCE_DIR) + "/assets/skeletons/" + name + ".json");
        ASSERT_TRUE(loaded.data) << loaded.error;
        boss->AddComponent<ks::SkeletonRenderer>()->SetSkeletonData(loaded.data);
    }

    // Puts the action in the brain's only state; the first Step initialises and enters it.
    template <class T>
    T* AddAttack() {
        T* a = boss->AddComponent<T>();
        brain->AddAction("Attack", a);
        return a;
    }

    // A plain object standing at `at`, hidden.
    ks::GameObject* Hidden(const std::string& name, ks::Vec2 at = {0, 0}) {
        ks::GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(at);
        o->SetActive(false);
        return o;
    }

    void Step(float dt = 1.0f / 60.0f) { engine.Step(dt); }
    // Steps until `done` or `seconds` have passed; true when done came first.
    template <class F>
    bool RunUntil(F done, float seconds, float dt = 1.0f / 60.0f) {
        for (int i = 0, n = static_cast<int>(seconds / dt); i < n; ++i) {
            if (done()) return true;
            Step(dt);
        }
        return done();
    }

    ks::Engine engine;
    ks::GameObject* boss = nullptr;
    ks::AIBrain* brain = nullptr;
    ks::GameObject* target = nullptr;
};

}  // namespace bosses_test
