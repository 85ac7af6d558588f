/*
 * Checks the skeleton JSON files in assets/skeletons against the names listed here. One test loads
 * each tabled file and looks up its bones, animations and skins; another plays some soldiers'
 * attack animations frame by frame and listens for their events; the last sweeps the folder, so
 * that a file absent from the table still has to load. They read the real files through
 * SkeletonLoader, so renaming a listed bone or animation in an asset shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLoader.h"

namespace ks {
namespace {

// File names are appended straight to this string, so the closing slash is needed. KS_SOURCE_DIR
// has to be defined at compile time as a string.
const std::string kDir = std::string(KS_SOURCE_DIR) + "/assets/skeletons/";

// The lists are a minimum: a skeleton may hold further names and still pass. file has no
// extension, as the test adds .json.
struct Expect {
    const char* file;
    std::vector<const char*> bones;
    std::vector<const char*> animations;
    std::vector<const char*> skins;
};

const std::vector<const char*> kSoldierAnimations = {
    "idle_start", "idle",          "idle_start_rifle", "idle_rifle", "walk", "walk_rifle",
    "walk_legs",  "attack_pistol", "attack_rifle",     "look",       "die"};
const std::vector<const char*> kSoldierBones = {"root",   "body", "hand",   "gun",
                                                "muzzle", "head", "foot_l", "foot_r"};
const std::vector<const char*> kGunSkins = {"pistol", "rifle", "sniper"};

TEST(SkeletonAssets, EveryCommittedSkeletonLoadsWithWhatTheGameUses) {
    const std::vector<Expect> expected = {
        {"player_1", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"player_2", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"player_3", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"enemy_soldier", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"enemy_sniper", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"enemy_rocket", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"enemy_ninja", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"enemy_heavy", kSoldierBones, kSoldierAnimations, kGunSkins},
        {"boss_1",
         {"body", "cannon", "cannon_muzzle", "gun_left_muzzle", "gun_right_muzzle"},
         {"wait", "idle", "charge_cannon", "release_cannon", "shoot_left", "shoot_right", "charge_dash",
          "dash", "jump_back", "die"},
         {"normal", "crazy"}},
        {"boss_2",
         {"body", "gun_left_muzzle", "gun_right_muzzle"},
         {"wait", "idle", "walk", "dash", "shoot_left", "shoot_right", "die"},
         {"normal", "crazy"}},
        {"boss_3",
         {"body", "lazer", "rocket_left", "rocket_right", "tentacle_1"},
         {"wait", "idle", "lazer", "shoot_left", "shoot_right", "tentacle_atk", "die"},
         {"normal", "crazy"}},
        {"boss_4",
         {"body", "fire_cannon", "fire_muzzle", "gun_1", "gun_2", "gun_3"},
         {"wait", "idle", "shoot_once", "shoot_spiral", "fire_shot", "die"},
         {"normal", "crazy"}},
        {"boss_5",
         {"body", "gunbase", "ice_gun", "rocket_left", "rocket_right"},
         {"wait", "idle", "walk", "walk_left", "walk_right", "aim_dash", "dash", "shoot_ice", "shoot_rocket",
          "shoot_machine", "die"},
         {"normal", "crazy"}},
    };
    for (const Expect& e : expected) {
        SkeletonLoadResult r = SkeletonLoader::LoadFile(kDir + e.file + ".json");
        // Stops the whole test at the first file that fails to load, since there is then no data
        // to look into; the name checks after it carry on and report each missing name.
        ASSERT_TRUE(r.Ok()) << r.error;
        const SkeletonData& data = *r.data;
        for (const char* bone : e.bones) EXPECT_GE(data.FindBone(bone), 0) << e.file << " bone " << bone;
        // An unknown name has a duration of 0, so this one check rejects both a missing animation
        // and one of no length.
        for (const char* anim : e.animations)
            EXPECT_GT(data.GetDuration(anim), 0.0f) << e.file << " animation " << anim;
        for (const char* skin : e.skins) EXPECT_TRUE(data.FindSkin(skin)) << e.file << " skin " << skin;
    }
}

TEST(SkeletonAssets, SoldierAttacksFireTheirAttackEventOnce) {
    for (const char* file : {"player_1", "enemy_sniper", "enemy_heavy"}) {
        auto r = SkeletonLoader::LoadFile(kDir + file + ".json");
        ASSERT_TRUE(r.Ok()) << r.error;
        for (const char* attack : {"attack_pistol", "attack_rifle"}) {
            SkeletonAnimation anim(r.data);
            int attacks = 0;
            bool completeAfterAttack = false;
            auto entry = anim.SetAnimation(0, attack, false);
            entry->onEvent.Add(
                [&](TrackEntry&, const AnimationEvent& ev) { attacks += ev.name == "attack"; });
            // Judged at the moment of completion: the flag ends up false if the event has fired
            // zero or two times by then, or if the animation does not complete.
            entry->onComplete.Add([&](TrackEntry&) { completeAfterAttack = attacks == 1; });
            // Sixty steps of 1/60 s make about one second, so each attack has to finish within
            // that time for the flag to be set.
            for (int i = 0; i < 60; ++i) anim.Update(1.0f / 60);
            EXPECT_TRUE(completeAfterAttack) << file << " " << attack;
            std::vector<SkeletonDrawItem> items;
            anim.CollectDrawItems(items);
            EXPECT_FALSE(items.empty()) << file;
        }
    }
}

// An empty folder passes; a folder that does not exist makes directory_iterator throw, which fails
// the test.
TEST(SkeletonAssets, EveryJsonInTheFolderLoads) {
    for (const auto& entry : std::filesystem::directory_iterator(kDir))
        if (entry.path().extension() == ".json") {
            auto r = SkeletonLoader::LoadFile(entry.path().string());
            EXPECT_TRUE(r.Ok()) << r.error;
        }
}

}  // namespace
}  // namespace ks
