/*
 * Runs casts and overlap tests against small worlds of known geometry and compares the collider,
 * distance and normal with values worked out by hand. The cast table builds a fresh Level for each
 * case, so nothing carries over; the shape tests at the end put a single collider on a bare
 * fixture. Changes to a transform reach the queries through SyncTransforms, so those tests call it
 * before they expect the new answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

namespace ks::test {
namespace {

// A small level: a wall tile at (5, 0) on Obstacle, a box at (0, 5) on Box, a trigger patch at
// (-5, 0) on Trigger and an enemy circle at (0, -5) on Enemy.
struct Level : PhysicsFixture {
    // The initialisers run in this order after the base fixture is built, so the wall is created
    // before any collider a test adds, which the overlap test relies on. The wall covers x 4.5 to
    // 5.5, so its near face is 4.5 from the origin.
    Collider* wall = Box("Wall", {5, 0}, {1, 1}, Layers::Obstacle);
    Collider* box = Box("Crate", {0, 5}, {1, 1}, Layers::Box);
    Collider* patch = Box("Patch", {-5, 0}, {2, 2}, Layers::Trigger, true);
    Collider* enemy = Circle("Enemy", {0, -5}, 0.5f, Layers::Enemy);
};

enum class Cast { Ray, Circle, Box };

// One row of the cast table. distance is the length allowed for the cast, while hitDistance is how
// far the shape's centre travels before it touches. On a miss, hitDistance and normal are not
// compared.
struct CastCase {
    const char* name;
    Cast cast;
    Vec2 origin;
    Vec2 dir;
    float distance;
    LayerMask mask;
    const char* expected;  // hit object name, or nullptr for a miss
    float hitDistance;
    Vec2 normal;
};

class CastTable : public ::testing::TestWithParam<CastCase> {};

// Maps a row to the matching query. The circle has radius 0.25 and the box is 0.5 wide and
// unrotated, so both reach 0.25 ahead of their centre and stop at 4.25 where a ray from the origin
// stops at 4.5.
RaycastHit2D RunCast(PhysicsSystem& p, const CastCase& c, const QueryFilter& f) {
    switch (c.cast) {
        case Cast::Ray:
            return p.Raycast(c.origin, c.dir, c.distance, f);
        case Cast::Circle:
            return p.CircleCast(c.origin, 0.25f, c.dir, c.distance, f);
        case Cast::Box:
            return p.BoxCast(c.origin, {0.5f, 0.5f}, 0.0f, c.dir, c.distance, f);
    }
    return {};
}

TEST_P(CastTable, ReportsTheNearestHitOrAMiss) {
    const CastCase& c = GetParam();
    Level level;
    RaycastHit2D hit = RunCast(level.physics, c, QueryFilter(c.mask));
    if (!c.expected) {
        EXPECT_FALSE(hit);
        EXPECT_EQ(hit.point, Vec2{});  // AI probes measure a miss from the world origin
        return;
    }
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    // fraction is the share of the allowed distance that was used, for example 4.5 / 10 = 0.45.
    // With an infinite distance that share says nothing useful, so the check is left out.
    if (std::isfinite(c.distance)) {
        EXPECT_NEAR(hit.fraction, hit.distance / c.distance, 1e-4f);
    }
}

const LayerMask kAll = LayerMask::All();
const LayerMask kObstacle = LayerMask::FromLayer(Layers::Obstacle);

INSTANTIATE_TEST_SUITE_P(
    Queries, CastTable,
    ::testing::Values(
        CastCase{"RayHitsWall", Cast::Ray, {0, 0}, {1, 0}, 10, kAll, "Wall", 4.5f, {-1, 0}},
        CastCase{"RayDirectionNeedNotBeUnit", Cast::Ray, {0, 0}, {7, 0}, 10, kAll, "Wall", 4.5f, {-1, 0}},
        CastCase{"RayTooShort", Cast::Ray, {0, 0}, {1, 0}, 4.4f, kAll, nullptr, 0, {}},
        CastCase{"RayMaskSkipsCrate", Cast::Ray, {0, 0}, {0, 1}, 10, kObstacle, nullptr, 0, {}},
        CastCase{"RayHitsCrateUp", Cast::Ray, {0, 0}, {0, 1}, 10, kAll, "Crate", 4.5f, {0, -1}},
        CastCase{"RayHitsTriggerByDefault", Cast::Ray, {0, 0}, {-1, 0}, 10, kAll, "Patch", 4.0f, {1, 0}},
        CastCase{"RayHitsCircle", Cast::Ray, {0, 0}, {0, -1}, 10, kAll, "Enemy", 4.5f, {0, 1}},
        CastCase{"RayStopsAtTheCircleInFront", Cast::Ray, {0, -8}, {0, 1}, 20, kAll, "Enemy", 2.5f, {0, -1}},
        CastCase{"RayMaskLooksThroughTheCircleToTheCrate",
                 Cast::Ray,
                 {0, -8},
                 {0, 1},
                 20,
                 LayerMask::FromLayer(Layers::Box),
                 "Crate",
                 12.5f,
                 {0, -1}},
        CastCase{"RayStartsInsideWall", Cast::Ray, {5.2f, 0}, {1, 0}, 10, kAll, "Wall", 0.0f, {-1, 0}},
        CastCase{
            "RayStartsInsideMaskedOut", Cast::Ray, {5.2f, 0}, {1, 0}, 10, LayerMask::None(), nullptr, 0, {}},
        CastCase{"ZeroDirectionOnlyTestsStart", Cast::Ray, {0, 0}, {0, 0}, 10, kAll, nullptr, 0, {}},
        CastCase{"NaNOriginMisses", Cast::Ray, {std::nanf(""), 0}, {1, 0}, 10, kAll, nullptr, 0, {}},
        CastCase{"InfiniteDistanceReaches",
                 Cast::Ray,
                 {-100, 0.2f},
                 {1, 0},
                 std::numeric_limits<float>::infinity(),
                 kObstacle,
                 "Wall",
                 104.5f,
                 {-1, 0}},
        CastCase{"CircleHitsWall", Cast::Circle, {0, 0}, {1, 0}, 10, kAll, "Wall", 4.25f, {-1, 0}},
        CastCase{"CircleGrazesWallCorner",
                 Cast::Circle,
                 {0, 0.7f},
                 {1, 0},
                 10,
                 kObstacle,
                 "Wall",
                 4.35f,
                 {-0.6f, 0.8f}},
        CastCase{"CirclePassesAboveWall", Cast::Circle, {0, 0.8f}, {1, 0}, 10, kObstacle, nullptr, 0, {}},
        CastCase{
            "CircleStartsTouching", Cast::Circle, {4.25f, 0}, {1, 0}, 10, kObstacle, "Wall", 0.0f, {-1, 0}},
        CastCase{"BoxHitsWall", Cast::Box, {0, 0}, {1, 0}, 10, kAll, "Wall", 4.25f, {-1, 0}},
        CastCase{"BoxHitsWallOffCentre", Cast::Box, {0, 0.7f}, {1, 0}, 10, kObstacle, "Wall", 4.25f, {-1, 0}},
        CastCase{"BoxMissesWall", Cast::Box, {0, 0.8f}, {1, 0}, 10, kObstacle, nullptr, 0, {}},
        CastCase{"BoxHitsCircleBelow", Cast::Box, {0, 0}, {0, -1}, 10, kAll, "Enemy", 4.25f, {0, 1}},
        CastCase{"BoxLongCastAcrossChunks",
                 Cast::Box,
                 {-60, 0.1f},
                 {1, 0},
                 100,
                 kObstacle,
                 "Wall",
                 64.25f,
                 {-1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Queries, IgnoredColliderLetsTheCasterLookPastItself) {
    Level level;
    // The caster stands inside its own collider; without the ignore it would hit itself at 0.
    Collider* self = level.Circle("Self", {0, 0}, 0.5f, Layers::Player);
    EXPECT_EQ(level.physics.Raycast({0, 0}, {1, 0}, 10).collider, self);
    RaycastHit2D hit = level.physics.Raycast({0, 0}, {1, 0}, 10, QueryFilter(LayerMask::All(), self));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, level.wall);
    EXPECT_EQ(
        level.physics.CircleCast({0, 0}, 0.2f, {1, 0}, 10, QueryFilter(LayerMask::All(), self)).collider,
        level.wall);
    // Keeping the caster's own layer out of the mask works as well.
    EXPECT_EQ(level.physics.Raycast({0, 0}, {1, 0}, 10, ~LayerMask::FromLayer(Layers::Player)).collider,
              level.wall);
}

// The ray runs from y = -8 to y = 12 and crosses the enemy at -5 and the crate at 5, so both are
// in reach and only the mask decides what is listed.
TEST(Queries, RaycastAllListsWhatTheMaskTakesNearestFirst) {
    Level level;
    struct Case {
        const char* name;
        LayerMask mask;
        std::vector<const Collider*> expected;
    };
    const Case cases[] = {
        {"everything", LayerMask::All(), {level.enemy, level.box}},
        {"crates only, through the enemy", LayerMask::FromLayer(Layers::Box), {level.box}},
        {"enemies only, not the crate behind", LayerMask::FromLayer(Layers::Enemy), {level.enemy}},
        {"nothing", LayerMask::None(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const Collider*> found;
        for (const RaycastHit2D& hit : level.physics.RaycastAll({0, -8}, {0, 1}, 20, QueryFilter(c.mask)))
            found.push_back(hit.collider);
        // Comparing whole vectors checks the order and the count as well as the members, so a
        // collider listed twice would fail.
        EXPECT_EQ(found, c.expected);
    }
}

TEST(Queries, TriggersCanBeLeftOut) {
    Level level;
    QueryFilter solidOnly(LayerMask::All(), nullptr, false);
    EXPECT_FALSE(level.physics.Raycast({0, 0}, {-1, 0}, 10, solidOnly));
    EXPECT_EQ(level.physics.OverlapPoint({-5, 0}), level.patch);
    EXPECT_EQ(level.physics.OverlapPoint({-5, 0}, solidOnly), nullptr);
}

TEST(Queries, OverlapsFindWhatCoversThePointOrCircle) {
    Level level;
    // Covers x 5 to 6 while the wall covers 4.5 to 5.5, so the point at 5.3 lies in both and the
    // order of creation decides which one is returned.
    Collider* second = level.Box("Second", {5.5f, 0}, {1, 1}, Layers::Obstacle);
    EXPECT_EQ(level.physics.OverlapPoint({5.3f, 0}), level.wall) << "the one created first";
    EXPECT_EQ(level.physics.OverlapPointAll({5.3f, 0}), (std::vector<Collider*>{level.wall, second}));
    EXPECT_EQ(level.physics.OverlapPoint({2, 2}), nullptr);
    // A circle reaching the wall's edge exactly touches it; one falling short does not.
    EXPECT_EQ(level.physics.OverlapCircle({3.5f, 0}, 1.0f), level.wall);
    EXPECT_EQ(level.physics.OverlapCircle({3.4f, 0}, 1.0f), nullptr);
    // The nearest corners of the wall (4.5, 0.5) and the crate (0.5, 4.5) are each about 2.83
    // away, inside the radius of 3. The nearest corner of Second, (5, 0.5), is about 3.2 away, so
    // it is not counted.
    EXPECT_EQ(level.physics.OverlapCircleAll({2.5f, 2.5f}, 3.0f).size(), 2u);
    // A circle against a circle: centres 1 apart, radii 0.5 + 0.4 leave a gap.
    EXPECT_EQ(level.physics.OverlapCircle({0, -4}, 0.4f), nullptr);
    EXPECT_EQ(level.physics.OverlapCircle({0, -4}, 0.6f), level.enemy);
    // The box reaches half of 1.2 from x = 4, to 4.6, and so enters the wall at 4.5. Turned by 90
    // degrees, its short side lies along x and it reaches only 4.1.
    EXPECT_EQ(level.physics.OverlapBox({4, 0}, {1.2f, 0.2f}, 0.0f), level.wall);
    EXPECT_EQ(level.physics.OverlapBox({4, 0}, {1.2f, 0.2f}, 90.0f), nullptr);
}

TEST(Queries, Physics2DReachesTheCurrentEngine) {
    Level level;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, level.wall);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f), level.wall);
}

TEST(Queries, ShapesFollowSizeOffsetScaleAndRotation) {
    PhysicsFixture f;
    BoxCollider2D* b = f.Box("B", {0, 0}, {1, 1});
    b->SetOffset({2, 0});
    EXPECT_EQ(f.physics.OverlapPoint({2.4f, 0}), b);
    // With a scale of 2 the offset moves from 2 to 4 and the half width grows from 0.5 to 1, so
    // the box covers x 3 to 5: 4.9 is inside, and 2.4, inside before, is now outside.
    b->transform().SetLocalScale({2, 1});  // offset and size scale with the object
    EXPECT_EQ(f.physics.OverlapPoint({4.9f, 0}), nullptr) << "queries use the last sync until asked";
    f.physics.SyncTransforms();
    EXPECT_EQ(f.physics.OverlapPoint({4.9f, 0}), b);
    EXPECT_EQ(f.physics.OverlapPoint({2.4f, 0}), nullptr);
    b->transform().SetLocalScale({1, 1});
    b->transform().SetRotation(90.0f);
    f.physics.SyncTransforms();
    EXPECT_EQ(f.physics.OverlapPoint({0, 2.4f}), b);
    EXPECT_EQ(b->bounds().center().y, 2.0f);
    // A box switched off by a zero size touches nothing but stays enabled.
    b->SetSize({0, 0});
    f.physics.SyncTransforms();
    EXPECT_EQ(f.physics.OverlapCircle({0, 2}, 2.0f), nullptr);
    EXPECT_TRUE(b->IsSimulated());
}

TEST(Queries, ConcavePolygonIsExact) {
    PhysicsFixture f;
    auto* poly = f.Object("L", {0, 0})->AddComponent<PolygonCollider2D>();
    // An L shape, clockwise: the notch at (1.5, 1.5) must stay empty.
    ASSERT_TRUE(poly->SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}));
    f.physics.SyncTransforms();
    EXPECT_EQ(f.physics.OverlapPoint({0.5f, 1.5f}), poly);
    EXPECT_EQ(f.physics.OverlapPoint({1.5f, 0.5f}), poly);
    EXPECT_EQ(f.physics.OverlapPoint({1.5f, 1.5f}), nullptr);
    // The ray drops through the notch and must land on the lower arm at y = 1. A convex hull over
    // the same points would have an edge from (1, 2) to (2, 1) and stop it at 1.5.
    RaycastHit2D hit = f.physics.Raycast({1.5f, 3}, {0, -1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    ASSERT_EQ(f.physics.RaycastAll({-1, 0.5f}, {1, 0}, 5).size(), 1u) << "pieces report as one collider";
}

struct BadPolygon {
    const char* name;
    std::vector<Vec2> points;
};
class BadPolygonTable : public ::testing::TestWithParam<BadPolygon> {};

// SetPoints must return false for each outline and leave no shape that the overlap query could
// find. In BowTie the edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5).
TEST_P(BadPolygonTable, IsRefusedAndTouchesNothing) {
    PhysicsFixture f;
    auto* poly = f.Object("P", {0, 0})->AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(poly->SetPoints(GetParam().points));
    f.physics.SyncTransforms();
    // The solver's own fallback would have been a 2 x 2 box around the origin.
    EXPECT_EQ(f.physics.OverlapCircle({0, 0}, 1.0f), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Queries, BadPolygonTable,
                         ::testing::Values(BadPolygon{"TwoPoints", {{0, 0}, {1, 0}}},
                                           BadPolygon{"AllOnALine", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                                           BadPolygon{"RepeatedPoint",
                                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
                                           BadPolygon{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
                                           BadPolygon{"NotFinite", {{0, 0}, {1, 0}, {std::nanf(""), 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ks::test
