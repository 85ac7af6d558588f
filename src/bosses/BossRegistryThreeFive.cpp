#include "bosses/Boss35Registry.h"
#include "bosses/BossRegistry.h"
#include "bosses/boss3/Boss3Attacks.h"
#include "bosses/boss5/Boss5Attacks.h"
#include "data/catalogue/ContentReport.h"
#include "platform/core/Log.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/render/AssetPaths.h"

// The special attacks of boss 3 (beam, barrage, tentacle) and boss 5 (run, dash, ice, turning
// barrage, salvo), tuned by assets/bosses/boss3_attacks.json and boss5_attacks.json. Broken records
// register nothing: a brain naming those attacks then fails to build, and the log names file and
// field.
void BossRegistry::RegisterBossThreeFive(ks::AIBrainFactory& factory) {
    ContentReport report;
    Boss3Attacks boss3;
    Boss5Attacks boss5;
    const bool sound = boss3.Load(ks::AssetPaths::Resolve("bosses/boss3_attacks.json").string(),
                                  "bosses/boss3_attacks.json", report) &
                       boss5.Load(ks::AssetPaths::Resolve("bosses/boss5_attacks.json").string(),
                                  "bosses/boss5_attacks.json", report);
    if (!sound) {
        ks::Log::Error("bosses: " + report.ToText());
        return;
    }
    Boss35Registry::Register(factory, boss3, boss5);
}
