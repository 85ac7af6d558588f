#include "app/BossContentCheck.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "ai/AIRegistry.h"
#include "bosses/Boss35Parts.h"
#include "bosses/BossActionMaker.h"
#include "bosses/BossOneFourParts.h"
#include "bosses/BossRegistry.h"
#include "bosses/BossSkeletonCheck.h"
#include "bosses/BossTemplates.h"
#include "bosses/boss3/Boss3Attacks.h"
#include "bosses/boss5/Boss5Attacks.h"
#include "data/catalogue/ContentReport.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/physics/PhysicsSystem.h"

namespace ks {
namespace {

// The brain factory's message, one problem a line. A line about a record file ("... x.json: field:
// message") is put under that file, with the brain that names it; others under the brain's file.
void AddBuildError(const std::string& brainFile, const std::string& error, ContentReport& report) {
    std::istringstream lines(error);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const size_t cut = line.find(".json: ");
        const size_t start = cut == std::string::npos ? 0 : line.rfind(' ', cut) + 1;
        const std::string file = cut == std::string::npos ? "" : line.substr(start, cut + 5 - start);
        if (!file.empty() && file != brainFile)
            report.Add(file, "", line.substr(cut + 7) + " (read by " + brainFile + ")");
        else
            report.Add(brainFile, "states", line);
    }
}

nlohmann::json ReadBrain(const std::string& assetsDir, const std::string& file, ContentReport& report) {
    std::ifstream in(assetsDir + "/" + file);
    if (!in) {
        report.Add(ProblemKind::MissingAsset, file, "", "the boss's brain file is missing");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json brain = nlohmann::json::parse(text.str(), nullptr, false);
    if (brain.is_discarded() || !brain.is_object()) {
        report.Add(file, "", "is not a JSON object");
        return nullptr;
    }
    return brain;
}

}  // namespace

void BossContentCheck::CheckBrains(const std::string& assetsDir, int bossCount, ContentReport& report) {
    Boss3Attacks boss3;
    Boss5Attacks boss5;
    const bool recordsSound =
        boss3.Load(assetsDir + "/bosses/boss3_attacks.json", "bosses/boss3_attacks.json", report) &
        boss5.Load(assetsDir + "/bosses/boss5_attacks.json", "bosses/boss5_attacks.json", report);
    // A factory of its own: the game's is made once per run, and must not keep what a broken
    // content folder gave it.
    AIBrainFactory factory;
    if (recordsSound) {
        BossRegistry::RegisterAll(factory);
    } else {
        // Without the special attacks, whose registration would log the records' problems again.
        AIRegistry::RegisterAll(factory);
        BossRegistry::RegisterFramework(factory);
        BossRegistry::RegisterBossOneTwoFour(factory);
    }
    Engine scratch(std::make_unique<ManualClock>(), 1);
    // The pieces carry colliders and bodies, which want a world as in the game.
    scratch.AddSystem<PhysicsSystem>();
    for (int i = 0; i < bossCount; ++i) {
        // Bosses 3 and 5 are built of the special attacks: with their records broken, that is the
        // one problem to report.
        if (!recordsSound && (i == 2 || i == 4)) continue;
        const std::string file = BossTemplates::BrainPath(i);
        const nlohmann::json brain = ReadBrain(assetsDir, file, report);
        if (brain.is_null()) continue;
        GameObject* boss = scratch.scene().CreateObject("Boss_" + std::to_string(i));
        // As on the boss template: the attack pieces the brain names come first.
        Boss35Parts::AddFor(*boss, i);
        BossOneFourParts::AddFor(*boss, i);
        std::string error;
        std::vector<std::string> refusals;
        BossRefusalSink() = &refusals;
        const bool built = factory.Build(*boss, brain, &error) != nullptr;
        BossRefusalSink() = nullptr;
        if (built) continue;
        // The refused params say why, file and field; the factory's own line says where.
        for (const std::string& r : refusals) AddBuildError(file, r, report);
        if (refusals.empty()) AddBuildError(file, error, report);
    }
}

void BossContentCheck::CheckSkeleton(const SkeletonData& data, const std::string& file,
                                     ContentReport& report) {
    if (file == "skeletons/boss_3.json") BossSkeletonCheck::CheckBoss3(data, file, report);
    if (file == "skeletons/boss_5.json") BossSkeletonCheck::CheckBoss5(data, file, report);
}

}  // namespace ks
