/*
 * Places a player at chosen points around a sentry and checks whether the sentry's vision cone
 * reports it. The fixture configures the cone once, and each check goes through Sees(), which
 * steps the engine before reading the target list, so a moved player, wall or facing counts only
 * after that step.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/render/Light2D.h"

namespace ks::test {
namespace {

class ConeTest : public FrameworkFixture {
protected:
    ConeTest() {
        GameObject* o = engine.scene().CreateObject("Sentry");
        o->layer = Layers::Enemy;
        cone = o->AddComponent<ConeOfVision2D>();
        cone->visionRadius = 6.0f;
        cone->visionAngle = 90.0f;
        cone->scanFrequency = 0.0f;
        cone->SetDirectionAndAngles(0.0f);
        player = MakeCharacter("Player", {4, 0}, CharacterType::Player, Layers::Player);
    }
    bool Sees() {
        engine.Step(0.02f);
        // The list is read only when a target exists, because front() on an empty list is
        // undefined.
        return cone->HasVisibleTarget() && cone->visibleTargets().front().Get() == &player->gameObject();
    }
    ConeOfVision2D* cone;
    Character* player;
};

TEST_F(ConeTest, SeesATargetInFrontAndWithinReach) {
    EXPECT_TRUE(Sees());
}

TEST_F(ConeTest, AnObstacleBetweenHidesTheTargetUntilItIsGone) {
    GameObject* wall = Wall({2, 0}, {0.5f, 3.0f});
    EXPECT_FALSE(Sees());
    engine.scene().Destroy(wall);
    EXPECT_TRUE(Sees());
}

TEST_F(ConeTest, OutsideTheAngleOrTheRadiusIsNotSeen) {
    struct Case {
        Vec2 at;
        bool seen;
    };
    // Half of the 90 degree cone is 45 degrees. At (4, 3.9) the player is about 44.3 degrees off
    // the axis, at (4, 4.2) about 46.4. Both lie within the radius of 6, so the angle alone
    // decides.
    const Case cases[] = {
        {{4, 3.9f}, true}, {{4, 4.2f}, false}, {{-4, 0}, false}, {{5.9f, 0}, true}, {{7, 0}, false}};
    for (const Case& c : cases) {
        player->transform().SetPosition(c.at);
        EXPECT_EQ(Sees(), c.seen) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ConeTest, TurningTheConeAndTheLightFollowTheFacing) {
    auto* light = cone->gameObject().AddComponent<Light2D>();
    cone->visionLight.Reset(light);
    cone->SetDirectionAndAngles(180.0f);
    EXPECT_FALSE(Sees());
    EXPECT_EQ(light->shape, Light2D::Shape::Cone);
    EXPECT_FLOAT_EQ(light->direction, 180.0f);
    EXPECT_FLOAT_EQ(light->radius, 6.0f);
    // 350 degrees is 10 degrees away from the player's direction of 0, so the angle difference has
    // to wrap round.
    cone->SetDirectionAndAngles(350.0f);
    EXPECT_TRUE(Sees());
}

}  // namespace
}  // namespace ks::test
