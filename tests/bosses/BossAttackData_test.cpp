/*
 * Loads boss attack records from JSON through Boss3Attacks and Boss5Attacks, checking the numbers
 * of the authored records and the refusal of broken ones. Load gets the path to open and, apart
 * from it, the name a problem is reported under. A refusal is judged by the returned bool and by
 * the first problem in the ContentReport, so each load that should fail gets a fresh report.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss3/Boss3Attacks.h"
#include "bosses/boss5/Boss5Attacks.h"
#include "data/catalogue/ContentReport.h"

namespace {

const std::string kAssets = std::string(KS_SOURCE_DIR) + "/assets/bosses/";
const std::string kFixtures = std::string(KS_TEST_DIR) + "/fixtures/";

TEST(BossAttackData, TheAuthoredRecordsLoadAndLetASoldierSurviveTwoHits) {
    ContentReport report;
    Boss3Attacks b3;
    Boss5Attacks b5;
    ASSERT_TRUE(b3.Load(kAssets + "boss3_attacks.json", "bosses/boss3_attacks.json", report))
        << report.ToText();
    ASSERT_TRUE(b5.Load(kAssets + "boss5_attacks.json", "bosses/boss5_attacks.json", report))
        << report.ToText();
    // A 90-hp soldier must live through two of anything.
    const float weakest = 90.0f;
    // The comparison is strict: a hit of 45 doubles to exactly 90 and fails, 44 gives 88 and
    // passes. The casts give the braced list the single element type it needs.
    for (float hit : {b3.lazer.Damage, b3.tentacle.Damage, b5.dash.Damage, float(b3.machineGun.damage),
                      float(b5.rocket.Damage), float(b5.iceShards.damage), float(b5.machineGun.damage)})
        EXPECT_LT(2.0f * hit, weakest) << hit;
    // The dash warns for a second, as the players were promised.
    EXPECT_GE(b5.dash.AimDuration, 1.0f);
    EXPECT_FLOAT_EQ(b5.dash.DashDuration, 0.6f);
}

// A broken file and the field its refusal must name.
struct Broken {
    const char* fixture;
    bool boss5;
    // Record name, a dot and the field, or the record name alone when the whole record is absent,
    // as in the tentacle case.
    const char* field;
};

TEST(BossAttackData, BrokenRecordsAreRefusedNamingFileAndField) {
    const Broken cases[] = {
        {"boss3_zero_duration.json", false, "BossData_Boss3LazerData.DurationTime"},
        {"boss3_no_rockets.json", false, "BossData_Boss3ActionShootMachineGun.NumberRocket"},
        {"boss3_zero_time.json", false, "BossData_Boss3ActionShootMachineGun.timeInState"},
        {"boss3_missing_tentacle.json", false, "BossData_Boss3TentacalData"},
        {"boss5_dash_without_duration.json", true, "DataBoss5_Dash.DashDuration"},
        {"boss5_zero_aim.json", true, "DataBoss5_Dash.AimDuration"},
        {"boss5_no_salvo_rockets.json", true, "Data_Boss5_Rocket.NumberRocket"},
        {"boss5_slow_over_100.json", true, "Data_Boss5_Ice.slowPercent"},
        {"boss5_text_damage.json", true, "MachineGun.damage"},
    };
    for (const Broken& c : cases) {
        ContentReport report;
        const std::string file = std::string("bosses/") + c.fixture;
        bool loaded;
        if (c.boss5) {
            Boss5Attacks r;
            r.dash.Damage = -1.0f;  // a marker: a refused load leaves the records as they were
            loaded = r.Load(kFixtures + c.fixture, file, report);
            // Only a refusal promises untouched records; a load that wrongly succeeds is caught by
            // the EXPECT_FALSE below.
            if (!loaded) {
                EXPECT_FLOAT_EQ(r.dash.Damage, -1.0f) << c.fixture;
            }
        } else {
            Boss3Attacks r;
            r.lazer.Damage = -1.0f;
            loaded = r.Load(kFixtures + c.fixture, file, report);
            if (!loaded) {
                EXPECT_FLOAT_EQ(r.lazer.Damage, -1.0f) << c.fixture;
            }
        }
        EXPECT_FALSE(loaded) << c.fixture;
        // Entry 0 is read next, so an empty list has to end the test here. Further problems after
        // the first are allowed.
        ASSERT_FALSE(report.GetProblems().empty()) << c.fixture;
        EXPECT_EQ(report.GetProblems()[0].file, file);
        EXPECT_EQ(report.GetProblems()[0].field, c.field) << report.ToText();
    }
}

TEST(BossAttackData, AMissingOrMalformedFileIsRefused) {
    for (const char* fixture : {"absent.json", "not_json.json"}) {
        ContentReport report;
        Boss3Attacks r;
        EXPECT_FALSE(r.Load(kFixtures + fixture, fixture, report)) << fixture;
        ASSERT_FALSE(report.GetProblems().empty());
        EXPECT_EQ(report.GetProblems()[0].file, fixture);
    }
}

}  // namespace
