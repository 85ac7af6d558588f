#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

// A collider's body is remembered between look-ups; each case changes the hierarchy after a first
// look-up and expects the answer to follow.
namespace ks::test {
namespace {

struct Hierarchy {
    GameObject& soldier;  // holds a kinematic body
    GameObject& other;    // holds a kinematic body too
    GameObject& holder;   // under the soldier, no body
    Collider& feet;       // on an object under the holder
};

struct BodyCase {
    const char* name;
    std::function<void(Hierarchy&, Scene&)> change;
    const char* bodyOn;  // the object whose body the feet report afterwards, or null for none
};

class AttachedBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(AttachedBody, FollowsTheChange) {
    const BodyCase& c = GetParam();
    PhysicsFixture f;
    Scene& scene = f.engine.scene();
    GameObject* soldier = f.Object("Soldier", {0, 0});
    PhysicsFixture::Body(soldier->AddComponent<CircleCollider2D>(), BodyType::Kinematic);
    GameObject* other = f.Object("Other", {5, 0});
    PhysicsFixture::Body(other->AddComponent<CircleCollider2D>(), BodyType::Kinematic);
    GameObject* holder = scene.CreateObject("Holder", &soldier->transform());
    GameObject* feetObject = scene.CreateObject("Feet", &holder->transform());
    Collider* feet = feetObject->AddComponent<CircleCollider2D>();
    f.Step();
    ASSERT_EQ(feet->attachedRigidbody(), soldier->GetComponent<Rigidbody2D>());
    Hierarchy h{*soldier, *other, *holder, *feet};
    c.change(h, scene);
    Rigidbody2D* rb = feet->attachedRigidbody();
    if (!c.bodyOn) {
        EXPECT_EQ(rb, nullptr);
    } else {
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->gameObject().name, c.bodyOn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, AttachedBody,
    ::testing::Values(
        BodyCase{"NothingChanges", [](Hierarchy&, Scene&) {}, "Soldier"},
        BodyCase{"ABodyAddedNearer",
                 [](Hierarchy& h, Scene&) {
                     h.holder.AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
                 },
                 "Holder"},
        BodyCase{"TheBodyDisabled",
                 [](Hierarchy& h, Scene&) { h.soldier.GetComponent<Rigidbody2D>()->SetEnabled(false); },
                 nullptr},
        BodyCase{"TheBodysObjectDeactivated", [](Hierarchy& h, Scene&) { h.soldier.SetActive(false); },
                 nullptr},
        BodyCase{"TheBodyDestroyed",
                 [](Hierarchy& h, Scene& s) { s.Destroy(h.soldier.GetComponent<Rigidbody2D>()); }, nullptr},
        BodyCase{"TheHolderMovedUnderAnotherBody",
                 [](Hierarchy& h, Scene&) { h.holder.transform().SetParent(&h.other.transform(), true); },
                 "Other"},
        BodyCase{"TheFeetTakenOutToTheRoot",
                 [](Hierarchy& h, Scene&) { h.feet.transform().SetParent(nullptr, true); }, nullptr}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ks::test
