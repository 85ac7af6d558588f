#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "GameStatics.h"
#include "bosses/BossFourData.h"
#include "bosses/BossOneData.h"
#include "bosses/BossOneFourParts.h"
#include "bosses/BossRecordReader.h"
#include "bosses/BossRegistry.h"
#include "bosses/BossTwoAttacks.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

const std::string kFixtures = std::string(KS_TEST_DIR) + "/fixtures/";

// A boss of template `index` with its skeleton and attack pieces, as the template builds it, and the
// log lines the registry writes while a brain is built on it.
class BossBrainCheck : public ::testing::Test {
protected:
    BossBrainCheck() : engine(std::make_unique<ks::ManualClock>(), 3) {
        ResetGameStatics();
        ks::Log::SetSink([this](ks::LogLevel, std::string_view m) { logged += std::string(m) + "\n"; });
    }
    ~BossBrainCheck() override {
        ks::Log::SetSink(nullptr);
        engine.scene().DestroyNonPersistent();
        ResetGameStatics();
    }

    ks::GameObject* Boss(int index) {
        ks::GameObject* boss = engine.scene().CreateObject("Boss");
        auto loaded = ks::SkeletonLoader::LoadFile(std::string(KS_SOURCE_DIR) + "/assets/skeletons/boss_" +
                                                   std::to_string(index + 1) + ".json");
        EXPECT_TRUE(loaded.data) << loaded.error;
        boss->AddComponent<ks::SkeletonRenderer>()->SetSkeletonData(loaded.data);
        BossOneFourParts::AddFor(*boss, index);
        return boss;
    }
    // Builds a one-state brain holding one action of `type` with `params`.
    bool Build(ks::GameObject& boss, const std::string& type, const nlohmann::json& params) {
        const nlohmann::json brain = {
            {"states", {{{"name", "Attack"}, {"actions", {{{"type", type}, {"params", params}}}}}}}};
        std::string error;
        return BossRegistry::Factory().Build(boss, brain, &error) != nullptr;
    }

    ks::Engine engine;
    std::string logged;
};

struct BrokenCase {
    int boss;
    const char* type;
    const char* params;
    // What the refusal must name: the file (or brain) and the field.
    const char* names;
};

// Each would divide by zero, never fire or never end. The sound brain of each attack is built by
// the shipped-brains test; here one field at a time is broken.
TEST_F(BossBrainCheck, DataThatWouldHangOrDivideIsRefusedNamingFileAndField) {
    const BrokenCase cases[] = {
        {0, "AI_ActionShootCanon", R"({"beam": "CannonBeam", "data": "@cannon_zero_aim_angle.json"})",
         "cannon_zero_aim_angle.json: minimumAngleToAim:"},
        {0, "AI_ActionShootCanon", R"({"beam": "CannonBeam", "eventEndShot": "stop"})", "eventEndShot:"},
        {0, "AI_ActionShootCanon", R"({"beam": "CannonBeam", "boneToRotate": "barrel"})", "boneToRotate:"},
        {0, "AI_ActionShootCanon", R"({"chargeFx": "ChargeCannonFX"})", "beam:"},
        {0, "AI_ActionShootMachineGun", R"({"left": "MachineGunLeft", "right": "CannonBeam"})", "right:"},
        {0, "AI_ActionShootMachineGun", R"({"eventShoot": "bang"})", "eventShoot:"},
        {0, "AI_ActionDash", R"({"data": "@dash_zero_duration.json"})",
         "dash_zero_duration.json: dashDuration:"},
        {1, "AI_ActionDashAndShoot", R"({"amountBulletShootOut": 0})", "amountBulletShootOut:"},
        {1, "AI_ActionDashAndShoot", R"({"data": "@dash_shoot_zero_aim.json"})",
         "dash_shoot_zero_aim.json: timeAimBeforeDash:"},
        {3, "AI_ActionShootBulletSpiral", R"({"gun": "SpiralGun", "data": "@spiral_zero_aim.json"})",
         "spiral_zero_aim.json: timeAimBeforeShoot:"},
        {3, "AI_ActionShootBulletSpiral", R"({"gun": "SpiralGun", "transfGun": ["gun_1"]})", "transfGun:"},
        {3, "AI_ActionShootBulletOnce", R"({"gun": "LavaGun", "data": "@lava_no_balls.json"})",
         "lava_no_balls.json: bulletAmount:"},
        {3, "AI_ActionFireLine", R"({"area": "FireLine", "data": "@fire_line_still.json"})",
         "fire_line_still.json: speedRotate:"},
        // The fans' animation turns the body: a hook on it would be undone every frame.
        {3, "AI_ActionFireLine", R"({"area": "FireLine", "boneToRotate": "body"})", "boneToRotate:"},
    };
    for (const BrokenCase& c : cases) {
        std::string text = c.params;
        if (auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, kFixtures);
        ks::GameObject* boss = Boss(c.boss);
        logged.clear();
        EXPECT_FALSE(Build(*boss, c.type, nlohmann::json::parse(text))) << c.type << " " << c.params;
        EXPECT_NE(logged.find(c.names), std::string::npos) << c.params << "\nlogged: " << logged;
        // A refused action adds nothing to the boss.
        EXPECT_EQ(boss->GetComponent<ks::AIAction>(), nullptr) << c.params;
        engine.scene().Destroy(boss);
    }
}

}  // namespace

namespace {

template <class Record>
Record Load(const std::string& name) {
    Record r;
    std::string error;
    const nlohmann::json j = BossRecordReader::LoadFile("bosses/data/" + name, &error);
    EXPECT_FALSE(j.is_null()) << error;
    BossRecordReader reader(name, j);
    r.Read(reader);
    EXPECT_TRUE(reader.ok()) << reader.Message();
    return r;
}

// The shipped records as tuned: a 90-hp soldier lives through two of any hit, a bullet costs 5-10,
// and every charge or aim warns for at least a second.
TEST(BossOneTwoFourRecords, TheShippedRecordsLetASoldierSurviveTwoHitsWithWarning) {
    const auto cannon = Load<Data_ActionShootCannon>("Data_ActionShootCannon.json");
    const auto guns = Load<Data_ActionShootMachineGun>("Data_ActionShootMachineGun.json");
    const auto dash = Load<Data_ActionDash>("Data_ActionDash.json");
    const auto dashShoot = Load<Data_ActionDashAndShoot>("Data_ActionDashAndShoot.json");
    const auto shoot = Load<Data_ShootRandomToTarget>("Data_ShootRandomToTarget.json");
    const auto fans = Load<Data_ActionShootBulletSpiral>("Data_ActionShootBulletSpiral.json");
    const auto lava = Load<Data_ActionShootBulletOnce>("Data_ActionShootBulletOnce.json");
    const auto fire = Load<Data_FireLine>("Data_FireLine.json");
    for (int hit : {cannon.damage, dash.damage, dashShoot.damageDash, fire.damageFire, fire.damageFireCrazy})
        EXPECT_LT(2 * hit, 90) << hit;
    for (int bullet : {guns.damage, dashShoot.damageGun, shoot.damageGun, fans.damageGunNormal,
                       fans.damageGunCrazy, lava.damageGunNormal, lava.damageGunCrazy}) {
        EXPECT_GE(bullet, 5);
        EXPECT_LE(bullet, 10);
    }
    for (float warning : {cannon.timeChargeCannonCrazy, dash.chargeTime, dashShoot.timeAimBeforeDash,
                          fans.timeAimBeforeShoot, lava.timeAimBeforeShoot})
        EXPECT_GE(warning, 1.0f);
}

}  // namespace
