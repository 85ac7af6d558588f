/*
 * Runs the boss 3 and boss 5 skeleton checks on the JSON skeletons in the source tree, first on
 * the ones meant for them and then boss 3's check on a skeleton that must fail. A check returns
 * its verdict and writes what it found into a ContentReport, so the tests read both the result and
 * the file and field named there.
 */
#include "bosses/BossSkeletonCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/ContentReport.h"
#include "platform/anim/SkeletonLoader.h"

namespace {

ks::SkeletonLoadResult Load(const std::string& name) {
    return ks::SkeletonLoader::LoadFile(std::string(KS_SOURCE_DIR) + "/assets/skeletons/" + name + ".json");
}

TEST(BossSkeletonCheck, TheAuthoredSkeletonsCarryWhatTheAttacksNeed) {
    ContentReport report;
    auto b3 = Load("boss_3"), b5 = Load("boss_5");
    // A failed load must stop the test here, since the checks below dereference the loaded data.
    ASSERT_TRUE(b3.Ok() && b5.Ok());
    EXPECT_TRUE(BossSkeletonCheck::CheckBoss3(*b3.data, "skeletons/boss_3.json", report)) << report.ToText();
    EXPECT_TRUE(BossSkeletonCheck::CheckBoss5(*b5.data, "skeletons/boss_5.json", report)) << report.ToText();
}

TEST(BossSkeletonCheck, ASkeletonWithoutTheCrazySkinOrTheEventsIsRefused) {
    // Boss 1's skeleton has neither boss 3's beam nor boss 5's dash event.
    auto other = Load("boss_1");
    ASSERT_TRUE(other.Ok());
    ContentReport report;
    EXPECT_FALSE(BossSkeletonCheck::CheckBoss3(*other.data, "skeletons/boss_1.json", report));
    ASSERT_FALSE(report.GetProblems().empty());
    EXPECT_EQ(report.GetProblems()[0].file, "skeletons/boss_1.json");
    bool namesBeam = false;
    for (const ContentProblem& p : report.GetProblems()) namesBeam |= p.field == "animations.lazer";
    EXPECT_TRUE(namesBeam) << report.ToText();
}

}  // namespace
