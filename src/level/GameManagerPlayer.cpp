// The player's creation, stats and boosters (the rest of GameManager is in GameManager.cpp).
#include "combat/FollowObjectTillDeath.h"
#include "data/profile/BoosterChoice.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/CharacterSetup.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "level/PlayerStatsBuilder.h"
#include "monetization/AnalyticHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"
#include "platform/framework/InputManager.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"
#include "ui/level/UI_Booster.h"

namespace {

// In degrees, the unit the model's SetRotation is also given in EnemyCreator.
constexpr float kStartFacing = 140.0f;
// The player's light at a LightSize of 1; the level's LightSize scales it.
constexpr float kFogDiscRadius = 0.5f;

// Clears a chosen booster's flag, so that it applies to this one level.
bool TakeFlag(bool& flag) {
    // Read before it is cleared, since the caller needs the old value.
    const bool chosen = flag;
    flag = false;
    return chosen;
}

}  // namespace

// Run by Start, or later when the booster choice comes first. LoadLevel must have run, or the
// player gets no spawn point and no night settings. Stats are written before the boosters, which
// scale the values they find. Without a profile, character id 0 is used.
void GameManager::SetupBoosterAndPlayer() {
    const UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    const int id = profile ? profile->dataPlayer.currentChooseCharacterID : 0;
    const int index = PlayerStatsBuilder::CharacterIndex(id);
    const auto& templates = dataResourceInGame.listTemplateCharacterInGame;
    if (index >= static_cast<int>(templates.size()))
        return ks::Log::Error("game: no template for the player character");
    ks::GameObject* made = engine().Instantiate(templates[static_cast<size_t>(index)]);
    // Set early because the helpers below, from the stats to the boosters, reach the player
    // through mainCharacter.
    mainCharacter = made ? made->GetComponent<ks::Character>() : nullptr;
    ks::Character* player = mainCharacter.Get();
    if (!player) return ks::Log::Error("game: the player template made no character");

    InitCharacterDataItem();
    ks::Ref<GameManager> self(this);
    // Unlike an enemy's, this step removes nothing from listCurrentEnemy: the player is not on it,
    // so its death cannot empty the list.
    player->deathSteps.Add([self](ks::Character& dead) {
        if (self) self->SpawnDieObject(dead, kCorpsePlayer);
        PostDieSound(dead);
    });
    engine().events().Trigger(ks::CameraEvent{ks::CameraEventType::SetTargetCharacter, player});
    engine().events().Trigger(ks::CameraEvent{ks::CameraEventType::StartFollowing, player});
    const std::string playerId(StringHelper::PLAYER_ID_DEFAULT);
    if (inputManager) inputManager->Init(playerId);
    // The same id goes to the input manager and the character, so that both refer to one player.
    player->playerID = playerId;
    // Without a spawn point the player stays where the template was made.
    if (LevelManager* level = currentLevel.Get(); level && level->spawnPlayerPosition)
        player->RespawnAt(level->spawnPlayerPosition->transform());
    if (levelMap) levelMap->SetMainCharacter(player);
    // Set after the respawn, so this facing is the one that stands.
    player->modelObject().transform().SetRotation(kStartFacing);
    if (currentLevel && currentLevel->isNightMap) ApplyNightSettings();
    ShowFxStart();
    // The flags are static and would outlast this scene. Each is cleared as it is read, even if
    // its booster then finds nothing to change.
    if (TakeFlag(UI_Booster::isChoosesHP)) OnClickBoosterHP();
    if (TakeFlag(UI_Booster::isChoosesDamage)) OnClickBoosterDamage();
    if (TakeFlag(UI_Booster::isChoosesArmor)) OnClickBoosterArmor();
    if (TakeFlag(UI_Booster::isChoosesMS)) OnClickBoosterMS();
    // The boosters are in play now: nothing is left to give back at the next start.
    BoosterChoice::ClearAll();
}

// Needs currentLevel, which the caller has tested, and mainCharacter, to which the light is
// attached.
void GameManager::ApplyNightSettings() {
    ks::Character* player = mainCharacter.Get();
    if (objectPoolManager) {
        // Keeps the callback already installed and runs it first, so adding fog does not replace
        // other work done for each bullet.
        auto previous = objectPoolManager->actionSpawnBullet;
        ks::Ref<GameManager> self(this);
        objectPoolManager->actionSpawnBullet = [previous, self](ks::Transform& bullet) {
            if (previous) previous(bullet);
            if (self) self->ApplyFogToBullet(bullet);
        };
    }
    if (objFogPanel) objFogPanel->SetActive(true);
    if (sprFogColor) sprFogColor->color = currentLevel->colorNight;
    if (ks::GameObject* disc = objectFogFollowCharacter.Get()) {
        disc->SetActive(true);
        // A LightSize of 4 gives a scale of 4 and a light radius of 0.5 * 4 = 2.
        const float size = static_cast<float>(currentLevel->LightSize);
        disc->transform().SetLocalScale({size, size});
        // A light's reach is its radius, not its object's scale.
        if (auto* light = disc->GetComponent<ks::Light2D>()) light->radius = kFogDiscRadius * size;
        if (player) disc->transform().SetParent(&player->transform(), false);
    }
}

void GameManager::ApplyFogToBullet(ks::Transform& bullet) {
    ks::GameObject* fog = objectPoolManager ? objectPoolManager->getObjectFog() : nullptr;
    // With no fog object to be had, the bullet flies without a patch.
    if (!fog) return;
    if (auto* follower = fog->GetComponent<FollowObjectTillDeath>()) {
        // The pool is handed over before the target, so the follower already has it when it starts
        // to follow.
        follower->pool = objectPoolManager;
        follower->SetTarget(&bullet);
        return;
    }
    // A fog object without a follower is shown where the bullet is now and does not move with it.
    fog->transform().SetPosition(bullet.position());
    fog->SetActive(true);
}

void GameManager::InitCharacterDataItem() {
    ks::Character* player = mainCharacter.Get();
    const UserProfileController* profile = dataGlobal ? dataGlobal->userProfile : nullptr;
    // On this error the player keeps its template's stats and the rest of the setup goes on.
    if (!player || !profile || !dataGlobal->dataShop)
        return ks::Log::Error("game: no player data to set the player up");
    const PlayerStats built = PlayerStatsBuilder::Build(*dataGlobal->dataShop, *profile);
    // Build only returns the names of its analytics events; they are sent here.
    for (const std::string& e : built.events) AnalyticHelper::LogEvent(e);
    CharacterSetup::SetUpCharacterData(*player, built.stat, &dataResourceInGame);
}

// Called after the respawn, because the effect is placed once at the player's current position.
void GameManager::ShowFxStart() {
    ks::Character* player = mainCharacter.Get();
    if (!player || !engine().templates().Has(dataResourceInGame.objFxStart)) return;
    ks::InstantiateParams at;
    at.position = player->transform().position();
    engine().Instantiate(dataResourceInGame.objFxStart, at);
}

void GameManager::OnClickBoosterHP() {
    ks::Health* health = mainCharacter ? mainCharacter->health() : nullptr;
    if (!health) return;
    // Multiplied before dividing to keep the integer precision: a maximum of 155 adds 31, giving
    // 186.
    const int add = health->maximumHealth * 20 / 100;
    // The maximum rises before the healing, so the added health has room.
    health->maximumHealth += add;
    health->ReceiveHealth(add);
}

void GameManager::OnClickBoosterDamage() {
    // A damage of 50 becomes 60; without a stats record nothing changes.
    if (CharacterStat* stat = mainCharacter ? CharacterSetup::GetStat(*mainCharacter) : nullptr)
        stat->gunDamage = stat->gunDamage * 120 / 100;
}

void GameManager::OnClickBoosterArmor() {
    if (CharacterStat* stat = mainCharacter ? CharacterSetup::GetStat(*mainCharacter) : nullptr)
        stat->amor *= 1.2f;
}

void GameManager::OnClickBoosterMS() {
    auto* movement = mainCharacter ? mainCharacter->FindAbility<ks::CharacterMovement>() : nullptr;
    // Works on the current speed, so a second call would compound: 5 becomes 6, then 7.2. TakeFlag
    // keeps it to one call per choice.
    if (movement) movement->SetWalkSpeed(movement->walkSpeed * 1.2f);
}
