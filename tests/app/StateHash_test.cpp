/*
 * Pins down what the state hash may depend on, by filling two engines from short tables of bodies
 * and comparing their hashes or descriptions. The same bodies in another order must agree, while a
 * changed name, position or health must not. Killed and deactivated characters must leave no trace
 * in the description.
 */
#include "app/StateHash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

namespace ks {
namespace {

struct Body {
    const char* name;
    Vec2 at;
    int health;
};

// An engine holding bare characters; the hash sees only what it reads (name, position, health).
struct Cast {
    Engine engine{std::make_unique<ManualClock>()};
    // In the order of the bodies given, so healths[1] belongs to the second one; the pointers are
    // good only while the engine lives.
    std::vector<Health*> healths;

    explicit Cast(const std::vector<Body>& bodies) {
        for (const Body& b : bodies) {
            GameObject* o = engine.scene().CreateObject(b.name);
            o->transform().SetPosition(b.at);
            o->AddComponent<Character>();
            Health* h = o->AddComponent<Health>();
            h->currentHealth = b.health;
            healths.push_back(h);
        }
    }
};

TEST(StateHash, DoesNotDependOnCreationOrderOrTheSignOfZero) {
    Cast a({{"Soldier", {1.5f, 2.0f}, 10}, {"Enemy", {0.0f, -3.25f}, 4}});
    // Negative zero equals zero in a comparison but has other bits, so hashing the raw float would
    // tell these two casts apart.
    Cast b({{"Enemy", {-0.0f, -3.25f}, 4}, {"Soldier", {1.5f, 2.0f}, 10}});
    EXPECT_EQ(HashState(a.engine), HashState(b.engine));
    EXPECT_EQ(DescribeState(a.engine), DescribeState(b.engine));
    EXPECT_EQ(HashState(a.engine).size(), 16u);
}

struct Change {
    const char* name;
    Body soldier;  // against {"Soldier", {1.5, 2}, 10}
};

class StateHashChange : public ::testing::TestWithParam<Change> {};

TEST_P(StateHashChange, GivesAnotherHash) {
    Cast base({{"Soldier", {1.5f, 2.0f}, 10}, {"Enemy", {0.0f, -3.25f}, 4}});
    Cast changed({GetParam().soldier, {"Enemy", {0.0f, -3.25f}, 4}});
    EXPECT_NE(HashState(base.engine), HashState(changed.engine)) << DescribeState(changed.engine);
}

// Each row alters one field of the base soldier. The smallest step is 0.002 in x, so a hash that
// rounded positions to hundredths would fail: 1.502 would become 1.50.
INSTANTIATE_TEST_SUITE_P(Table, StateHashChange,
                         ::testing::Values(Change{"MovedAHairInX", {"Soldier", {1.502f, 2.0f}, 10}},
                                           Change{"MovedInY", {"Soldier", {1.5f, 1.0f}, 10}},
                                           Change{"Hurt", {"Soldier", {1.5f, 2.0f}, 9}},
                                           Change{"Renamed", {"Soldier2", {1.5f, 2.0f}, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StateHash, DeadAndInactiveCharactersAreLeftOut) {
    Cast alone({{"Soldier", {1.5f, 2.0f}, 10}});
    Cast withDead({{"Soldier", {1.5f, 2.0f}, 10}, {"Enemy", {0.0f, 0.0f}, 4}, {"Ghost", {5.0f, 5.0f}, 4}});
    withDead.healths[1]->Kill();
    withDead.healths[2]->gameObject().SetActive(false);
    EXPECT_EQ(DescribeState(withDead.engine), DescribeState(alone.engine));
}

}  // namespace
}  // namespace ks
