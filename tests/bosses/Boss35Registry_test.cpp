/*
 * Loads the authored boss 3 and boss 5 attack tuning, registers both bosses' attacks with a brain
 * factory and checks what the factory makes of brain JSON. A good brain is followed through to the
 * components on the boss: part names resolved to child objects and tuning taken from the loaded
 * files. Malformed params must give a null brain and an error text, and leave no action behind.
 */
#include "bosses/Boss35Registry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BossAttackFixture.h"
#include "bosses/boss3/AI_Action_Boss3_Tentacle.h"
#include "bosses/boss3/Boss3Attacks.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "bosses/boss5/Boss5Attacks.h"
#include "data/catalogue/ContentReport.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

class Boss35RegistryTest : public bosses_test::BossAttackFixture {
protected:
    void SetUp() override {
        ContentReport report;
        const std::string dir = std::string(KS_SOURCE_DIR) + "/assets/bosses/";
        // A fatal assertion in SetUp makes gtest skip the test body, so no test runs on tuning
        // that did not load.
        ASSERT_TRUE(b3.Load(dir + "boss3_attacks.json", "boss3_attacks.json", report));
        ASSERT_TRUE(b5.Load(dir + "boss5_attacks.json", "boss5_attacks.json", report));
        Boss35Registry::Register(factory, b3, b5);
        // Part names in the JSON are matched against these children, so they must exist before
        // Build. T9 is not among them, which the rejection test relies on.
        for (const char* name : {"W0", "W1", "T0", "T1", "DashArea"})
            engine.scene().CreateObject(name, &boss->transform());
    }
    Boss3Attacks b3;
    Boss5Attacks b5;
    ks::AIBrainFactory factory;
};

TEST_F(Boss35RegistryTest, ABrainNamesTheAttacksAndTheirPartsAndGetsTheAuthoredTuning) {
    const auto brainJson = nlohmann::json::parse(R"({ "states": [
        { "name": "Tentacle", "actions": [ { "type": "AI_Action_Boss3_Tentacle",
            "params": { "warnings": ["W0", "W1"], "tentacles": ["T0", "T1"] } } ] },
        { "name": "Dash", "actions": [ { "type": "AI_Action_Boss5_Dash", "params": { "area": "DashArea" } } ] } ] })");
    std::string error;
    ASSERT_NE(factory.Build(*boss, brainJson, &error), nullptr) << error;
    auto* tentacle = boss->GetComponent<AI_Action_Boss3_Tentacle>();
    ASSERT_NE(tentacle, nullptr);
    ASSERT_EQ(tentacle->Tentacles.size(), 2u);
    EXPECT_EQ(tentacle->Tentacles[1]->name, "T1");
    EXPECT_FLOAT_EQ(tentacle->Data.Damage, b3.tentacle.Damage);
    auto* dash = boss->GetComponent<AI_Action_Boss5_Dash>();
    ASSERT_NE(dash, nullptr);
    // A literal, unlike the damage check above, so retuning the dash duration in
    // boss5_attacks.json means changing it here too.
    EXPECT_FLOAT_EQ(dash->dataDash.DashDuration, 0.6f);
}

TEST_F(Boss35RegistryTest, AMisspeltKeyOrAMissingPartRejectsTheBrain) {
    // In order: a misspelt key, a name no child carries, and a string where a list belongs.
    for (const char* params :
         {R"({ "warning": ["W0"] })", R"({ "tentacles": ["T9"] })", R"({ "tentacles": "T0" })"}) {
        const auto brainJson = nlohmann::json::parse(std::string(R"({ "states": [ { "name": "T", "actions": [
            { "type": "AI_Action_Boss3_Tentacle", "params": )") +
                                                     params + "} ] } ] }");
        std::string error;
        EXPECT_EQ(factory.Build(*boss, brainJson, &error), nullptr) << params;
        EXPECT_FALSE(error.empty()) << params;
    }
    // Checked after the loop because the three failed builds share one boss, so an action added by
    // any of them would still be found.
    EXPECT_EQ(boss->GetComponent<AI_Action_Boss3_Tentacle>(), nullptr) << "a rejected entry added its action";
}

}  // namespace
