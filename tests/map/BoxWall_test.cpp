#include "map/BoxWall.h"

#include "MapFixture.h"
#include "level/ObjectPoolManager.h"
#include "map/BoxDespawn.h"
#include "map/ChessRuleTile.h"
#include "map/RenderMapManager.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace maptest {
namespace {

class Box : public MapFixture {
protected:
    // Boxes in cells (2, 1) and (2, 40) of a 6 x 60 field.
    void StartWithBoxes() {
        std::vector<std::string> rows = Field(6, 60);
        rows[60 - 1 - 1][2] = 'B';
        rows[60 - 1 - 40][2] = 'B';
        BuildLevel(rows);
        StartLevel();
    }
    BoxWall* BoxAt(ks::Cell c) { return map->dictBreakableBoxPosition.at(c).Get(); }
    // Replaces the explosion of index 1 by one whose particles live `lifetime` seconds.
    void RegisterExplosion(float lifetime) {
        engine.templates().Register("BoxFx_1", [lifetime](ks::GameObject& root) {
            auto* p = root.AddComponent<ks::ParticleSystem>();
            p->looping = false;
            p->duration = 0.1f;
            p->rateOverTime = 0.0f;
            p->bursts = {{0.0f, 4}};
            p->lifetimeMin = p->lifetimeMax = lifetime;
            ks::GameObject* child = root.scene().CreateObject("Sparks", &root.transform());
            auto* sparks = child->AddComponent<ks::ParticleSystem>();
            sparks->looping = false;
            sparks->duration = 0.1f;
            sparks->bursts = {{0.0f, 2}};
            sparks->lifetimeMin = sparks->lifetimeMax = lifetime / 2;
            root.AddComponent<BoxDespawn>();
        });
    }
};

TEST_F(Box, ExplosionPlaysWhereTheBoxWasAndGoesBackToItsPoolWhenItsParticlesEnd) {
    struct Case {
        float lifetime;
        float stillPlayingAt;
        float returnedBy;
    };
    // Short particles: at least liveTime (1 s). Long particles: until they have finished.
    for (const Case c : {Case{0.4f, 0.9f, 1.1f}, Case{3.0f, 2.8f, 3.2f}}) {
        SCOPED_TRACE(c.lifetime);
        RegisterExplosion(c.lifetime);
        StartWithBoxes();
        BoxWall* box = BoxAt({2, 1});
        const ks::Vec2 at = box->transform().position();
        box->_health->Kill();
        ASSERT_EQ(gm->objectPoolManager->dicPoolFx[1].Count(), 0);
        auto* fx = engine.scene().FindObjectOfType<BoxDespawn>();
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->index, 1);
        EXPECT_EQ(fx->transform().position(), at);
        Run(c.stillPlayingAt);
        EXPECT_TRUE(fx->gameObject().activeSelf());
        Run(c.returnedBy - c.stillPlayingAt);
        EXPECT_FALSE(fx->gameObject().activeSelf());
        EXPECT_EQ(gm->objectPoolManager->dicPoolFx[1].Count(), 1);
        // The next explosion of that kind reuses it.
        EXPECT_EQ(gm->objectPoolManager->GetBoxFXExplosion(1), &fx->gameObject());
        engine.scene().DestroyNonPersistent();
        engine.Step(0.02f);
        GameManager::ResetStatics();
    }
}

TEST_F(Box, APooledBoxPlacedAgainHasFullHealth) {
    StartWithBoxes();
    BoxWall* first = BoxAt({2, 1});
    first->_health->Damage(5, nullptr);
    first->_health->Kill();
    map->RenderBoxMap({{0.0f, 20.0f}, {6.0f, 55.0f}});
    BoxWall* second = BoxAt({2, 40});
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(second->_health->currentHealth, second->_health->maximumHealth);
    EXPECT_FALSE(second->_health->IsDead());
    EXPECT_EQ(second->storePosition, (ks::Cell{2, 40}));
}

TEST_F(Box, SpriteNotInTheBoxListExplodesWithTheFirstEffect) {
    StartWithBoxes();
    BoxWall* box = BoxAt({2, 1});
    box->SetSprite("barrel_blue");
    EXPECT_EQ(box->indexExplosion, 5);
    box->SetSprite("crate_unknown");
    EXPECT_EQ(box->indexExplosion, 0);
}

TEST_F(Box, APressOnTheBoxMakesItThePendingTargetOnlyWhileWorking) {
    auto& input = engine.AddSystem<ks::InputSystem>(engine);
    StartWithBoxes();
    MakePlayer({4.5f, 20.5f});
    BoxWall* box = BoxAt({2, 1});
    const ks::Vec2 screen = camera->WorldToScreen(box->transform().position(), ks::InputSystem::kCanvasSize);
    BoxWall::Working = false;
    input.PushPointerDown(screen);
    input.PushPointerUp(screen);
    engine.Step(0.02f);
    EXPECT_FALSE(gm->tempTarget);
    BoxWall::Working = true;
    input.PushPointerDown(screen);
    input.PushPointerUp(screen);
    engine.Step(0.02f);
    // Out of the player's range: the box waits as the pending target.
    EXPECT_EQ(gm->tempTarget.Get(), &box->gameObject());
}

TEST_F(Box, ABoxDestroyedAndPlacedAgainInOneFrameIsNoTargetOfThePlayer) {
    StartWithBoxes();
    MakePlayer({4.5f, 20.5f});
    BoxWall* box = BoxAt({2, 1});
    // Out of range: pending. Then it breaks, and in the same frame the window places the box of
    // cell (2, 40), for which the pool hands out the very same object.
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    ASSERT_EQ(gm->tempTarget.Get(), &box->gameObject());
    box->_health->Kill();
    map->RenderBoxMap({{0.0f, 20.0f}, {6.0f, 55.0f}});
    ASSERT_EQ(BoxAt({2, 40}), box);
    EXPECT_FALSE(gm->tempTarget);
    // In range of the new box with a free line, the player must still not take it up on its own.
    player->transform().SetPosition({4.5f, 38.5f});
    Run(0.3f);
    EXPECT_NE(player->target.Get(), &box->gameObject());
    EXPECT_FALSE(gm->tempTarget);
}

TEST(ChessRuleTile, CellsAlternateBetweenTheTwoSprites) {
    const ChessRuleTile tile("plain", "light", "dark");
    EXPECT_EQ(tile.GetSprite(ks::Cell{0, 0}), "light");
    EXPECT_EQ(tile.GetSprite(ks::Cell{1, 1}), "light");
    EXPECT_EQ(tile.GetSprite(ks::Cell{1, 0}), "dark");
    EXPECT_EQ(tile.GetSprite(ks::Cell{-1, 0}), "dark");
    const ChessRuleTile half("plain", "light", "");
    EXPECT_EQ(half.GetSprite(ks::Cell{1, 0}), "plain");
}

}  // namespace
}  // namespace maptest
