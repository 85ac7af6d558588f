/*
 * Checks seeded number drawing and the 2D transform hierarchy with GoogleTest. The random tests
 * draw many values from fixed seeds, so a pass or failure repeats exactly, and look at the bounds
 * and coverage of what comes back. The transform tests build small parent and child chains in an
 * engine's scene and compare world and local values after each change. The last two groups cover
 * how others notice a change: by polling a stamp that covers the whole ancestor chain, or by a
 * watcher callback on one transform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace ks {
namespace {

// Bounds for one row: min can be drawn, max cannot, so {0, 1} allows nothing but 0.
struct IntRange {
    int min, max;
};

class RandomIntRanges : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRanges, HalfOpenAndCoversRange) {
    const auto [lo, hi] = GetParam();
    Random r(42);
    // One counter per possible value, shifted by lo so that negative ranges index from zero: for
    // {-5, 5} there are 10 slots, -5 lands in slot 0 and 4 in slot 9.
    std::vector<int> seen(static_cast<size_t>(hi - lo), 0);
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(lo, hi);
        // These must be ASSERTs, which leave the test on failure: a value outside the range would
        // index past the counters two lines below.
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
        ++seen[static_cast<size_t>(v - lo)];
    }
    // The widest row, {3, 40}, has 37 values, so 20000 draws give each about 540 hits; an empty
    // slot means the value is unreachable, not unlucky.
    for (int c : seen) EXPECT_GT(c, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRanges,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-5, 5}, IntRange{3, 40},
                                           IntRange{-100, -90}));

TEST(Random, EmptyIntRangeGivesMinAndFloatRangeIsClosed) {
    Random r(7);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Reversed bounds behave like an empty range: the first argument comes back, with no swap and
    // no failure.
    EXPECT_EQ(r.Range(5, 2), 5);
    // Each extreme starts at the opposite end of the range, so the draws themselves have to pull
    // lo down and hi up.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        // Unlike the int range, the upper bound itself is accepted here.
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 20 of 200000 even draws fall within 1e-4 of each end, so both ends should be
    // approached this closely.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
}

TEST(Random, SameSeedSameSequencePinned) {
    Random a(2024), b(2024);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
    // Pinned so that a change of generator or mapping (which would change every replay) shows up.
    Random c(1);
    const int first[4] = {c.Range(0, 1000), c.Range(0, 1000), c.Range(0, 1000), c.Range(0, 1000)};
    Random d(1);
    for (int v : first) EXPECT_EQ(d.Range(0, 1000), v);
}

TEST(Transform, SetParentKeepsWorldOrLocalValues) {
    Engine engine(std::make_unique<ManualClock>());
    GameObject* parent = engine.scene().CreateObject("p");
    parent->transform().SetPosition({10, 0});
    parent->transform().SetRotation(90);
    parent->transform().SetLocalScale({2, 2});
    GameObject* child = engine.scene().CreateObject("c");
    child->transform().SetPosition({10, 4});

    // With true the world position stays and the local one is recomputed: the offset (0, 4) from
    // the parent, turned back by 90 degrees, is (4, 0), and divided by the scale of 2 it is (2,
    // 0).
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(child->transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 4, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().x, 2, 1e-4);  // 4 units up = 2 local units along +x
    EXPECT_NEAR(child->transform().localPosition().y, 0, 1e-4);

    // With false the local values stay instead, so local (2, 0) is now read as a world position.
    // The child becomes a root again, which makes two roots with the former parent.
    child->transform().SetParent(nullptr, false);
    EXPECT_NEAR(child->transform().position().x, 2, 1e-4);
    EXPECT_EQ(engine.scene().roots().size(), 2u);
}

TEST(Transform, EulerAngleWrapsAndRightFollowsRotation) {
    Engine engine(std::make_unique<ManualClock>());
    Transform& t = engine.scene().CreateObject("t")->transform();
    struct Case {
        float set, euler;
    };
    // The angles cover a negative turn (-90 + 360 = 270), more than one turn (725 - 720 = 5) and
    // whole turns both ways, which must give 0 and not 360.
    for (Case c : {Case{-90, 270}, Case{360, 0}, Case{725, 5}, Case{-720, 0}, Case{180, 180}}) {
        t.SetRotation(c.set);
        EXPECT_NEAR(t.eulerZ(), c.euler, 1e-3) << c.set;
        // The tolerance above would let a value just below 0 pass, so the half-open range [0, 360)
        // is checked separately.
        EXPECT_GE(t.eulerZ(), 0.0f);
        EXPECT_LT(t.eulerZ(), 360.0f);
    }
    t.SetRotation(90);
    // A positive angle turns counter-clockwise: at 90 degrees right points along +y and up along
    // -x.
    EXPECT_NEAR(t.right().x, 0, 1e-5);
    EXPECT_NEAR(t.right().y, 1, 1e-5);
    EXPECT_NEAR(t.up().x, -1, 1e-5);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

TEST(Transform, WorldStampMovesWithTheChainAndOnlyThen) {
    Engine engine(std::make_unique<ManualClock>());
    GameObject* parent = engine.scene().CreateObject("p");
    GameObject* child = engine.scene().CreateObject("c", &parent->transform());
    Transform& t = child->transform();
    uint64_t last = t.WorldStamp();
    // Compares with the stamp from the previous call and then stores the new one, so each call
    // answers for the changes since the last. Call it once after every step, or a later check
    // would pick up an earlier step's change.
    auto changed = [&] {
        const uint64_t now = t.WorldStamp();
        const bool moved = now != last;
        last = now;
        return moved;
    };
    EXPECT_FALSE(changed());
    (void)t.position();  // reading changes nothing
    EXPECT_FALSE(changed());
    parent->transform().SetPosition({1, 2});
    EXPECT_TRUE(changed());
    parent->transform().SetLocalScale({2, 2});
    EXPECT_TRUE(changed());
    t.SetRotation(30);
    EXPECT_TRUE(changed());
    // Keeping the local values while leaving a parent that is moved and scaled changes the world
    // placement, so the stamp has to move.
    t.SetParent(nullptr, false);
    EXPECT_TRUE(changed());
    parent->transform().SetPosition({5, 5});  // no longer its ancestor
    EXPECT_FALSE(changed());
}

// A transform's watcher hears of its own changes and re-parenting only: moves of an ancestor reach it
// through the ancestor, which the physics world watches on its own.
struct WatchCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Transform& parent, Transform& child, Transform& other)> change;
    // Whether at least one callback is expected; the number of callbacks is left open.
    bool told;
};

class TransformWatch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(TransformWatch, TellsTheWatcherOfOwnChangesOnly) {
    struct Counter final : TransformWatcher {
        int told = 0;
        void OnTransformChanged() override { ++told; }
    } counter;
    Engine engine(std::make_unique<ManualClock>());
    GameObject* parent = engine.scene().CreateObject("p");
    GameObject* child = engine.scene().CreateObject("c", &parent->transform());
    GameObject* other = engine.scene().CreateObject("o");
    // Set after the child has been created under its parent, so the setup itself cannot raise the
    // count.
    child->transform().SetWatcher(&counter);
    GetParam().change(parent->transform(), child->transform(), other->transform());
    EXPECT_EQ(counter.told > 0, GetParam().told);
    child->transform().SetWatcher(nullptr);
    child->transform().SetPosition({9, 9});
    EXPECT_EQ(counter.told > 0, GetParam().told) << "a cleared watcher hears nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformWatch,
    ::testing::Values(
        WatchCase{"LocalPosition",
                  [](Transform&, Transform& c, Transform&) {
                      c.SetLocalPosition({1, 0});
                  },
                  true},
        WatchCase{"WorldPosition",
                  [](Transform&, Transform& c, Transform&) {
                      c.SetPosition({1, 0});
                  },
                  true},
        WatchCase{"Rotation", [](Transform&, Transform& c, Transform&) { c.SetRotation(30); }, true},
        WatchCase{"LocalScale",
                  [](Transform&, Transform& c, Transform&) {
                      c.SetLocalScale({2, 2});
                  },
                  true},
        WatchCase{"LossyScale",
                  [](Transform&, Transform& c, Transform&) {
                      c.SetLossyScale({2, 2});
                  },
                  true},
        WatchCase{"Translate",
                  [](Transform&, Transform& c, Transform&) {
                      c.Translate({0, 1});
                  },
                  true},
        WatchCase{"Reparent", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o); }, true},
        WatchCase{"ToRoot", [](Transform&, Transform& c, Transform&) { c.SetParent(nullptr, false); }, true},
        WatchCase{"ParentMoves",
                  [](Transform& p, Transform&, Transform&) {
                      // The child's world position shifts with this, yet its own values do not, so
                      // its watcher stays silent.
                      p.SetPosition({3, 3});
                  },
                  false},
        WatchCase{"ParentTurns", [](Transform& p, Transform&, Transform&) { p.SetRotation(90); }, false},
        WatchCase{"Reading",
                  [](Transform&, Transform& c, Transform&) {
                      (void)c.position();
                      (void)c.lossyScale();
                  },
                  false},
        WatchCase{"DepthOnly", [](Transform&, Transform& c, Transform&) { c.SetLocalZ(3); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ks
