/*
 * Tests how SkeletonLoader turns JSON text or a file into SkeletonData, and what it reports when
 * it cannot. The tiny test skeleton covers the good path, a table of broken texts covers the error
 * messages, and generated chains of up to 100000 bones cover depth. Messages are expected to start
 * with the file name and, for a bad field, to go on with the path of that field. The table
 * compares text, so a reworded message may need its row changed.
 */
#include "platform/anim/SkeletonLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TestSkeleton.h"

namespace ks {
namespace {

TEST(SkeletonLoader, ReadsBonesSlotsSkinsEventsAndDurations) {
    auto data = LoadTestSkeleton();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "tiny");
    ASSERT_EQ(data->bones.size(), 5u);
    // A bone's parent is an index into the same bones vector, so it is compared with what FindBone
    // returns.
    EXPECT_EQ(data->bones[data->FindBone("muzzle")].parent, data->FindBone("arm"));
    EXPECT_FLOAT_EQ(data->bones[data->FindBone("arm")].x, 1.0f);
    // The six digits ff0000 carry no alpha, which then defaults to 1.
    EXPECT_EQ(data->slots[data->FindSlot("body")].color, Color(1, 0, 0, 1));
    ASSERT_TRUE(data->FindSkin("rifle"));
    // Attachments are found by slot index plus name. Both skins use the name gun in the gun slot,
    // so the region tells which skin answered.
    const Attachment* rifle = data->FindSkin("rifle")->FindAttachment(data->FindSlot("gun"), "gun");
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->region, "rifle");
    // turn has no duration field, so its length is the time of its last key, 1.
    EXPECT_FLOAT_EQ(data->GetDuration("turn"), 1.0f);
    // aim has a single key at time 0; its 0.5 comes from the duration field.
    EXPECT_FLOAT_EQ(data->GetDuration("aim"), 0.5f);
    EXPECT_FLOAT_EQ(data->GetDuration("missing"), 0.0f);
    const Animation* shoot = data->FindAnimation("shoot");
    ASSERT_TRUE(shoot);
    ASSERT_EQ(shoot->events.size(), 2u);
    EXPECT_EQ(shoot->events[0].stringValue, "left");
    EXPECT_EQ(shoot->events[0].intValue, 1);  // the event's default payload
    EXPECT_EQ(shoot->events[1].intValue, 2);  // overridden by the key
}

struct BrokenCase {
    const char* label;
    std::string json;
    const char* field;  // must appear in the message
};

// Left without outer braces so that a row can add them along with further sections. Its bones are
// root and arm, which is why leg is unknown in the rows below.
const std::string kBones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";

// A skeleton of `count` bones, each the parent of the next; the last one's parent is `lastParent`.
std::string BoneChain(int count, const std::string& lastParent) {
    // b0 has no parent and is written before the loop, so a count below 2 still gives one bone and
    // leaves lastParent unused.
    std::string text = R"({"bones": [{"name": "b0"})";
    for (int i = 1; i < count; ++i) {
        // For count 3 and lastParent x this writes b0, b1 under b0, and b2 under x.
        std::string parent = i == count - 1 ? lastParent : "b" + std::to_string(i - 1);
        text += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": ")" + parent + "\"}";
    }
    return text + "]}";
}

TEST(SkeletonLoader, BrokenFilesNameTheFileAndTheField) {
    // In the row with a bone declared twice, the text ends in ]} and the insert at size minus 2
    // lands just before it. The extra b5 follows b0 to b999 and so becomes bones[1000].
    const BrokenCase cases[] = {
        {"not json", "{\"bones\": [", "not valid JSON"},
        {"top is an array", "[]", "must be an object"},
        {"no bones", "{}", "bones: is missing"},
        {"empty bones", R"({"bones": []})", "bones: a skeleton needs"},
        {"bone without name", R"({"bones": [{"x": 1}]})", "bones[0].name: is missing"},
        {"name not string", R"({"bones": [{"name": 3}]})", "bones[0].name: must be a string"},
        {"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent"},
        {"parent chain of 100000 bones ending in an unknown parent", BoneChain(100000, "nobody"),
         "bones[99999].parent: no earlier bone named 'nobody'"},
        {"bone chain with a bone declared twice",
         BoneChain(1000, "b998").insert(BoneChain(1000, "b998").size() - 2, R"(, {"name": "b5"})"),
         "bones[1000].name: bone 'b5' is declared twice"},
        {"number is text", R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: must be a number"},
        {"slot on unknown bone", "{" + kBones + R"(, "slots": [{"name": "s", "bone": "leg"}]})",
         "slots[0].bone"},
        {"bad colour", "{" + kBones + R"(, "slots": [{"name": "s", "bone": "arm", "color": "zz0000"}]})",
         "slots[0].color"},
        {"setup attachment missing",
         "{" + kBones + R"(, "slots": [{"name": "s", "bone": "arm", "attachment": "gun"}]})",
         "slots[0].attachment"},
        {"skin on unknown slot", "{" + kBones + R"(, "skins": {"default": {"hat": {}}}})",
         "skins.default.hat"},
        {"unknown attachment type",
         "{" + kBones +
             R"(, "slots": [{"name": "s", "bone": "arm"}], "skins": {"default": {"s": {"a": {"type": "star"}}}}})",
         "skins.default.s.a.type"},
        {"rect without width",
         "{" + kBones +
             R"(, "slots": [{"name": "s", "bone": "arm"}], "skins": {"default": {"s": {"a": {"type": "rect", "height": 1}}}}})",
         "skins.default.s.a.width"},
        {"polygon of two points",
         "{" + kBones +
             R"(, "slots": [{"name": "s", "bone": "arm"}], "skins": {"default": {"s": {"a": {"type": "polygon", "points": [0,0,1,1]}}}}})",
         "skins.default.s.a.points"},
        {"timeline on unknown bone",
         "{" + kBones + R"(, "animations": {"walk": {"bones": {"leg": {"rotate": [{"time": 0}]}}}}})",
         "animations.walk.bones.leg"},
        {"unknown timeline kind",
         "{" + kBones + R"(, "animations": {"walk": {"bones": {"arm": {"shear": [{"time": 0}]}}}}})",
         "animations.walk.bones.arm.shear"},
        {"keys out of order",
         "{" + kBones +
             R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.walk.bones.arm.rotate[1].time"},
        {"negative time",
         "{" + kBones + R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [{"time": -1}]}}}}})",
         "rotate[0].time"},
        {"bad curve",
         "{" + kBones +
             R"(, "animations": {"walk": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "rotate[0].curve"},
        {"empty key list", "{" + kBones + R"(, "animations": {"walk": {"bones": {"arm": {"rotate": []}}}}})",
         "animations.walk.bones.arm.rotate"},
        {"undeclared event", "{" + kBones + R"(, "animations": {"shoot": {"events": [{"name": "bang"}]}}})",
         "animations.shoot.events[0].name"},
        {"event int not whole",
         "{" + kBones +
             R"(, "events": {"bang": {}}, "animations": {"a": {"events": [{"name": "bang", "int": 1.5}]}}})",
         "animations.a.events[0].int"},
        {"duration before last key",
         "{" + kBones +
             R"(, "animations": {"a": {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 1}]}}}}})",
         "animations.a.duration"},
    };
    for (const BrokenCase& c : cases) {
        // The second argument only labels the messages; the text itself comes from the row.
        SkeletonLoadResult r = SkeletonLoader::Parse(c.json, "enemy_sniper.json");
        EXPECT_FALSE(r.Ok()) << c.label;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(r.error.rfind("enemy_sniper.json: ", 0), 0u) << c.label << ": " << r.error;
        EXPECT_NE(r.error.find(c.field), std::string::npos) << c.label << ": " << r.error;
    }
}

TEST(SkeletonLoader, LongParentChainLinksEachBoneToTheOneBefore) {
    // Bone b99999 gets b99998 as its parent, which makes the chain whole. A loader that recursed
    // once per parent could run out of stack at this depth.
    SkeletonLoadResult r = SkeletonLoader::Parse(BoneChain(100000, "b99998"), "chain.json");
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.data->bones.size(), 100000u);
    for (int i : {1, 500, 99999}) EXPECT_EQ(r.data->bones[static_cast<size_t>(i)].parent, i - 1);
    EXPECT_EQ(r.data->FindBone("b77777"), 77777);
    EXPECT_EQ(r.data->FindBone("b100000"), -1);
}

TEST(SkeletonLoader, MissingAndTruncatedFilesAreErrorsNotCrashes) {
    SkeletonLoadResult missing = SkeletonLoader::LoadFile("/nonexistent/dir/boss_9.json");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("boss_9.json"), std::string::npos);

    std::string full = kTestSkeletonJson;
    std::string path = testing::TempDir() + "truncated_skeleton.json";
    {
        // The inner scope closes the stream, so the text is written out before LoadFile opens the
        // path.
        std::ofstream out(path, std::ios::binary);
        // Half of the text leaves its outer brace open, which cannot be valid JSON.
        out << full.substr(0, full.size() / 2);
    }
    SkeletonLoadResult truncated = SkeletonLoader::LoadFile(path);
    EXPECT_FALSE(truncated.Ok());
    EXPECT_NE(truncated.error.find(path + ": not valid JSON"), std::string::npos) << truncated.error;
    std::remove(path.c_str());
}

}  // namespace
}  // namespace ks
