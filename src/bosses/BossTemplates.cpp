#include "bosses/BossTemplates.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "bosses/Boss35Parts.h"
#include "bosses/BossController.h"
#include "bosses/BossFourThrowLavaBall.h"
#include "bosses/BossOneFourParts.h"
#include "bosses/BossRecordReader.h"
#include "bosses/BossRegistry.h"
#include "combat/Projectile.h"
#include "level/CharacterTemplates.h"
#include "level/DataResourceInGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

void AddBoss(ks::GameObject& root, int indexBoss, const std::shared_ptr<const nlohmann::json>& brain,
             const std::string& path) {
    root.AddComponent<BossController>();
    // The attack pieces first: the brain's params name them.
    Boss35Parts::AddFor(root, indexBoss);
    BossOneFourParts::AddFor(root, indexBoss);
    if (!brain) return;
    std::string error;
    if (!BossRegistry::Factory().Build(root, *brain, &error)) {
        ks::Log::Error("bosses: " + path + ": the brain of " + root.name + " does not build: " + error);
        return;
    }
    BossRegistry::ConnectDecisions(root);
}

// The lava shot of the pools is boss 4's lava ball: the plain flight of the shot the template made,
// plus the lava it leaves. Fired by anything but the lava attack it behaves as the plain shot.
void MakeLavaBall(ks::GameObject& root) {
    Projectile* plain = root.GetComponent<Projectile>();
    if (!plain || dynamic_cast<BossFourThrowLavaBall*>(plain)) return;
    const float speed = plain->Speed, lifeTime = plain->lifeTime;
    const bool timed = plain->isHaveLifeTime;
    root.scene().Destroy(plain);
    auto* ball = root.AddComponent<BossFourThrowLavaBall>();
    ball->Speed = speed;
    ball->lifeTime = lifeTime;
    ball->isHaveLifeTime = timed;
}

}  // namespace

std::string BossTemplates::BrainPath(int indexBoss) {
    return std::string(kBrainFolder) + "/boss_" + std::to_string(indexBoss + 1) + ".json";
}

void BossTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    ks::TemplateRegistry& t = engine.templates();
    if (resources.listBullet.size() > static_cast<size_t>(kLavaBallKind))
        t.AddPart(resources.listBullet[kLavaBallKind], kPart, MakeLavaBall);
    for (size_t i = 0; i < resources.listBoss.size(); ++i) {
        const std::string path = BrainPath(static_cast<int>(i));
        std::string error;
        nlohmann::json parsed = BossRecordReader::LoadFile(path, &error);
        std::shared_ptr<const nlohmann::json> brain;
        if (parsed.is_null())
            ks::Log::Error("bosses: " + error);
        else
            brain = std::make_shared<const nlohmann::json>(std::move(parsed));
        // The controller announces the end of the level; the plain listener would announce it twice.
        t.RemovePart(resources.listBoss[i], CharacterTemplates::kBossDeathPart);
        t.AddPart(resources.listBoss[i], kPart, [i, brain, path](ks::GameObject& root) {
            AddBoss(root, static_cast<int>(i), brain, path);
        });
    }
}
