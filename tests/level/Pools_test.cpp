/*
 * Checks how the level's object pools lend and take back objects. The box-wall pool hands out what
 * was stored last and makes a copy when nothing usable is stored, while the light pool searches
 * its list for an inactive light. The pools come with the game manager, so SetUp starts a level
 * first. Two further tests read only the explosion tables of the default resources.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/LightPooling.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"

namespace level_test {
namespace {

class Pools : public LevelFixture {
protected:
    void SetUp() override {
        // Empty builders are enough, as the tests look at which object comes back and not at what
        // it does.
        engine.templates().Register("Bullet_0", [](ks::GameObject&) {});
        engine.templates().Register("BoxWall", [](ks::GameObject&) {});
        StartLevel(Layout(ks::Vec2{0, 0}));
        pools = gm->objectPoolManager.Get();
    }
    ObjectPoolManager* pools = nullptr;
};

TEST_F(Pools, LastStoredComesBackFirstAndAnEmptyPoolMakesAnInactiveCopy) {
    ks::GameObject* a = pools->SpawnBoxWall();
    ks::GameObject* b = pools->SpawnBoxWall();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &gm->transform());
    pools->boxWallPool.Store(a);
    pools->boxWallPool.Store(b);
    EXPECT_EQ(pools->SpawnBoxWall(), b);
    EXPECT_EQ(pools->SpawnBoxWall(), a);
    EXPECT_EQ(pools->boxWallPool.Count(), 0);
}

// The scene's lights: an inactive one is lent again; active and destroyed ones are skipped and the
// list grows.
TEST_F(Pools, LightPoolSkipsActiveAndGoneLightsAndGrows) {
    LightPooling* lights = LightPooling::Instant;
    ASSERT_NE(lights, nullptr);
    ks::Light2D* first = lights->GetLight();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    ks::Light2D* second = lights->GetLight();
    EXPECT_NE(second, first);
    second->gameObject().SetActive(false);
    EXPECT_EQ(lights->GetLight(), second);
    // The taker shows what it took.
    second->gameObject().SetActive(true);
    // The light is switched off before it is destroyed, so it would look free to lend if the pool
    // judged by the active flag alone.
    first->gameObject().SetActive(false);
    engine.scene().Destroy(&first->gameObject());
    engine.Step(0.02f);
    ks::Light2D* third = lights->GetLight();
    EXPECT_NE(third, nullptr);
    EXPECT_NE(third, second);
    LightPooling::ChangeColors(third, ks::Color::Red());
    const ks::Color glow = third->gameObject().GetComponent<ks::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(glow.r, 1.0f);
    EXPECT_FLOAT_EQ(glow.g, 0.0f);
}

TEST_F(Pools, BulletNoticeHearsFreshAndPooledProjectilesAlike) {
    int heard = 0;
    ks::GameObject* fresh = pools->GetPoolBullet(0);
    // The notice is set after the first bullet was taken, so that one is not counted. The two
    // later calls, one newly made and one from the pool, give the 2 expected below.
    pools->actionSpawnBullet = [&](ks::Transform&) { ++heard; };
    ks::GameObject* second = pools->GetPoolBullet(0);
    pools->dicPoolBullet[0].Store(fresh);
    EXPECT_EQ(pools->GetPoolBullet(0), fresh);
    EXPECT_EQ(heard, 2);
    EXPECT_NE(second, nullptr);
}

TEST_F(Pools, ObjectDestroyedWhileStoredIsSkipped) {
    ks::GameObject* a = pools->SpawnBoxWall();
    ks::GameObject* b = pools->SpawnBoxWall();
    pools->boxWallPool.Store(a);
    pools->boxWallPool.Store(b);
    // b was stored last and would come out first. No frame passes after Destroy, so the pool has
    // to notice at once and go on to a.
    engine.scene().Destroy(b);
    EXPECT_EQ(pools->SpawnBoxWall(), a);
}

TEST_F(Pools, KindWithoutTemplateGivesNothing) {
    // SetUp registers Bullet_0 but nothing for kind 5. Callers have to be ready for null.
    EXPECT_EQ(pools->GetPoolBullet(5), nullptr);
    EXPECT_EQ(pools->getWarning(), nullptr);
}

TEST(DataResource, ExplosionIndexOfABoxSpriteAndZeroForAnUnknownOne) {
    const DataResourceInGame d = DataResourceInGame::Default(1);
    EXPECT_EQ(d.GetIndexExplosion("box_steel"), 3);
    // Zero is a valid index too, so an unknown sprite gets the first effect and no error is
    // signalled.
    EXPECT_EQ(d.GetIndexExplosion("no_such_sprite"), 0);
}

TEST(DataResource, EveryBoxSpriteHasAnExplosionOfItsOwn) {
    const DataResourceInGame d = DataResourceInGame::Default(1);
    // The loop indexes listFXBox with positions found for the sprites, so a difference in length
    // must stop the test here.
    ASSERT_EQ(d.listFXBox.size(), d.listImageBox.size());
    for (const std::string& sprite : d.listImageBox)
        EXPECT_FALSE(d.listFXBox[static_cast<size_t>(d.GetIndexExplosion(sprite))].empty()) << sprite;
}

}  // namespace
}  // namespace level_test
