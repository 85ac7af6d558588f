#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossController.h"
#include "bosses/BossTemplates.h"
#include "level/GameplayEvent.h"
#include "level/LevelFixture.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

namespace bosses_test {

// The hand-made level of the level tests with the boss templates made to fight.
class BossFixture : public level_test::LevelFixture {
protected:
    BossFixture() {
        engine.AddSystem<ks::AnimationSystem>(engine);
        BossTemplates::Register(engine, resources);
    }

    // Starts a level with no enemies and the boss marker under the player: the boss comes at once.
    ks::Character* StartWithBoss() {
        StartLevel(level_test::Layout(ks::Vec2{0, 0}, {}, ks::Vec2{0, 6}, 50.0f));
        for (int i = 0; i < 5 && gm->listCurrentEnemy.empty(); ++i) Step();
        if (gm->listCurrentEnemy.empty()) return nullptr;
        return gm->listCurrentEnemy[0].Get();
    }

    // Records every game-flow event from now on.
    void Listen() {
        listener_ = engine.events().Register<GameplayEvent>(
            [this](const GameplayEvent& e) { seen.push_back(e.EventType); });
    }
    ~BossFixture() override { engine.events().Unregister<GameplayEvent>(listener_); }

    std::vector<GameplayEventType> seen;

private:
    uint64_t listener_ = 0;
};

}  // namespace bosses_test
