/*
 * Checks the smoke pool, which lends an inactive puff from its list and makes a new one when none
 * is free. Whether a puff is in use is read from its active flag, so the tests give one back
 * simply by deactivating it. The fixture needs just an engine, one template and a holder object,
 * without a level.
 */
#include "level/SmokeSkillPooling.h"

#include <gtest/gtest.h>

#include "GameStatics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// A smoke pool on a bare engine whose puff template is a plain object.
class SmokePool : public ::testing::Test {
protected:
    SmokePool() : engine(std::make_unique<ks::ManualClock>(), 3) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        engine.templates().Register("Puff", [](ks::GameObject&) {});
        ks::GameObject* holder = engine.scene().CreateObject("Smokes");
        // A place off the origin tells a puff put at the pool from one left at zero.
        holder->transform().SetPosition({4, 9});
        pool = holder->AddComponent<SmokeSkillPooling>();
        // The name is looked up when a puff has to be made, which lets a test change it later.
        pool->NinjaSkillFX = "Puff";
    }
    ~SmokePool() override {
        engine.scene().DestroyNonPersistent();
        ResetGameStatics();
    }
    ks::Engine engine;
    SmokeSkillPooling* pool = nullptr;
};

TEST_F(SmokePool, FirstRequestMakesAnInactiveChildAtThePool) {
    EXPECT_EQ(SmokeSkillPooling::instant, pool);
    ks::GameObject* puff = pool->GetSmoke();
    ASSERT_NE(puff, nullptr);
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_EQ(puff->transform().parent(), &pool->transform());
    EXPECT_EQ(puff->transform().position(), (ks::Vec2{4, 9}));
    EXPECT_EQ(puff->transform().rotation(), 0.0f);
}

TEST_F(SmokePool, PuffInPlayIsSkippedAndAFreeOneIsLentAgain) {
    ks::GameObject* a = pool->GetSmoke();
    EXPECT_EQ(pool->GetSmoke(), a);  // still inactive: nobody took it into play
    a->SetActive(true);
    ks::GameObject* b = pool->GetSmoke();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    b->SetActive(true);
    a->SetActive(false);
    EXPECT_EQ(pool->GetSmoke(), a);
}

TEST_F(SmokePool, DestroyedPuffIsPassedOverAndAMissingTemplateGivesNothing) {
    ks::GameObject* a = pool->GetSmoke();
    engine.scene().Destroy(a);
    // The frame completes the destruction before the list is searched again.
    engine.Step(0.01f);
    ks::GameObject* b = pool->GetSmoke();
    ASSERT_NE(b, nullptr);
    // The dead entry stays behind, read as absent; the new puff is a copy of its own.
    EXPECT_EQ(pool->SmokeList.front().Get(), nullptr);
    EXPECT_EQ(pool->SmokeList.back().Get(), b);
    // b has to be in play: as a free puff it would be lent again, and the unknown template would
    // not be asked for.
    b->SetActive(true);
    pool->NinjaSkillFX = "NoSuchPuff";
    EXPECT_EQ(pool->GetSmoke(), nullptr);
}

TEST_F(SmokePool, InstanceIsForgottenWhenThePoolGoes) {
    engine.scene().Destroy(&pool->gameObject());
    engine.Step(0.01f);
    // The pointer is static and outlives the object, so it must be cleared or later users would
    // reach a destroyed pool.
    EXPECT_EQ(SmokeSkillPooling::instant, nullptr);
}

}  // namespace
