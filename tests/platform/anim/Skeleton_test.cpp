/*
 * Tests Skeleton without an engine: local bone values turned into world positions, skin and
 * attachment changes, and the draw items that result. The pattern is to change bones, slots or
 * skin, call UpdateWorldTransform if a bone was changed, then read GetBoneWorld or
 * CollectDrawItems, giving the root that places the whole skeleton.
 */
#include "platform/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "TestSkeleton.h"
#include "platform/anim/SkeletonDrawItem.h"

namespace ks {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
}

TEST(Skeleton, BoneWorldPositionFollowsHierarchyAndRoot) {
    struct Case {
        const char* label;
        float bodyRotation;
        float armScaleX;
        SkeletonRoot root;
        Vec2 muzzle;
        float facing;
    };
    // Muzzle sits at arm.x (1) + muzzle.x (2) along the body's facing.
    const Case cases[] = {
        {"setup", 0, 1, {}, {3, 0}, 0},
        {"body turned", 90, 1, {}, {0, 3}, 90},
        {"arm stretched", 0, 2, {}, {5, 0}, 0},
        {"root moved and turned", 0, 1, {{10, 5}, 90, {1, 1}}, {10, 8}, 90},
        {"root scaled", 90, 1, {{0, 0}, 0, {0.5f, 0.5f}}, {0, 1.5f}, 90},
        {"root mirrored", 0, 1, {{0, 0}, 0, {-1, 1}}, {-3, 0}, 180},
    };
    auto data = LoadTestSkeleton();
    for (const Case& c : cases) {
        // Each case poses a new Skeleton, so no change leaks into the next; the loaded data is
        // const and shared.
        Skeleton skeleton(data);
        skeleton.FindBone("body")->rotation = c.bodyRotation;
        // The arm's scale stretches what hangs below it, not its own offset: 1 + 2 * 2 = 5 for the
        // stretched case.
        skeleton.FindBone("arm")->scaleX = c.armScaleX;
        // The values set above are local, so this has to come after them and before GetBoneWorld.
        skeleton.UpdateWorldTransform();
        auto muzzle = skeleton.GetBoneWorld("muzzle", c.root);
        ASSERT_TRUE(muzzle) << c.label;
        ExpectNear(muzzle->position, c.muzzle, c.label);
        // DeltaAngle compares the two as directions, so 180 and -180 count as equal for the
        // mirrored root.
        EXPECT_NEAR(DeltaAngle(muzzle->rotation, c.facing), 0.0f, 1e-3f) << c.label;
    }
    Skeleton skeleton(data);
    EXPECT_FALSE(skeleton.GetBoneWorld("tail", {}));
}

TEST(Skeleton, SkinSwapChangesTheGunAndKeepsTheRest) {
    auto data = LoadTestSkeleton();
    Skeleton skeleton(data);
    std::vector<SkeletonDrawItem> items;
    CollectDrawItems(skeleton, {}, items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].region, "pistol");

    ASSERT_TRUE(skeleton.SetSkin("rifle"));
    EXPECT_EQ(skeleton.GetSkinName(), "rifle");
    CollectDrawItems(skeleton, {}, items);
    // Still three although the vector was not emptied here: CollectDrawItems replaces its
    // contents.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].region, "rifle");
    EXPECT_EQ(items[1].kind, SkeletonDrawKind::Shape);  // the body comes from the default skin
    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(skeleton.SetSkin("golden"));
    EXPECT_EQ(skeleton.GetSkinName(), "rifle");

    // A skin built at run time: the template's gun attachment drawing another sprite.
    auto custom = std::make_shared<Skin>("my custom skin");
    int gunSlot = data->FindSlot("gun");
    // A copy, since the default skin belongs to the const data that other skeletons can share.
    Attachment gun = *data->GetDefaultSkin()->FindAttachment(gunSlot, "gun");
    gun.region = "awm";
    custom->SetAttachment(gunSlot, gun);
    skeleton.SetSkin(custom);
    CollectDrawItems(skeleton, {}, items);
    EXPECT_EQ(items[2].region, "awm");
}

TEST(Skeleton, DrawItemsAreWorldSpaceTintedAndSkipInvisible) {
    auto data = LoadTestSkeleton();
    Skeleton skeleton(data);
    skeleton.FindBone("body")->rotation = 90;
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonDrawItem> items;
    CollectDrawItems(skeleton, {{10, 0}, 0, {1, 1}}, items);
    ASSERT_EQ(items.size(), 3u);

    EXPECT_EQ(items[0].points.size(), 8u);  // circle legs
    const SkeletonDrawItem& body = items[1];
    ASSERT_EQ(body.points.size(), 4u);
    // A 2 x 1 rect turned 90 degrees: bottom-left corner (-1, -0.5) lands at (0.5, -1) + root.
    ExpectNear(body.points[0], {10.5f, -1}, "body corner");
    EXPECT_EQ(body.color, Color(1, 0, 0, 1));
    const SkeletonDrawItem& gun = items[2];
    EXPECT_EQ(gun.kind, SkeletonDrawKind::Region);
    // Region centre: arm at (0, 1), gun offset 1 along the arm's (turned) axis.
    Vec2 centre = (gun.points[0] + gun.points[2]) * 0.5f;
    ExpectNear(centre, {10, 2}, "gun centre");

    skeleton.color = Color(1, 1, 1, 0.5f);
    // Alpha 0 drops the legs and the next line empties the gun slot, leaving just the body, whose
    // alpha is 1 * 0.5 from the skeleton's colour.
    skeleton.GetSlots()[data->FindSlot("legs")].color.a = 0;
    ASSERT_TRUE(skeleton.SetAttachment("gun", ""));
    CollectDrawItems(skeleton, {}, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // The slot has no attachment of this name, so the call is refused.
    EXPECT_FALSE(skeleton.SetAttachment("gun", "bazooka"));
}

}  // namespace
}  // namespace ks
