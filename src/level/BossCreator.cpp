/*
 * Checks each frame whether the level is clear and the player is close, then makes the boss from
 * its template, gives it the catalogue's stats, places it and hands it to the game manager. The
 * marker destroys its own object once that has succeeded.
 */
#include "level/BossCreator.h"

#include "data/profile/DataManager.h"
#include "level/CharacterSetup.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"

void BossCreator::UpdateFrame() {
    GameManager* gm = GameManager::Instance;
    if (isSpawned || !gameObject().activeInHierarchy() || !gm || !gm->IsAllTroopDie() || !gm->mainCharacter)
        return;
    counterDistance = ks::Vec2::Distance(gm->mainCharacter->transform().position(), transform().position());
    if (counterDistance > rangeToActiveSpawn) return;
    const auto& templates = gm->dataResourceInGame.listBoss;
    ks::GameObject* made = nullptr;
    if (indexBoss >= 0 && indexBoss < static_cast<int>(templates.size()))
        made = engine().Instantiate(templates[static_cast<size_t>(indexBoss)]);
    ks::Character* boss = made ? made->GetComponent<ks::Character>() : nullptr;
    if (!boss) {
        // A failed attempt leaves isSpawned false and is repeated on the next frame, so the flag
        // keeps the log to one message.
        if (!reportedBadIndex_)
            ks::Log::Error("level: boss marker " + std::to_string(indexBoss) + " makes no boss");
        reportedBadIndex_ = true;
        if (made) engine().scene().Destroy(made);
        return;
    }
    const DataShopController* shop = DataManager::instance ? DataManager::instance->dataShop.get() : nullptr;
    // Without a catalogue entry the boss keeps the values its template gave it.
    if (const ShopDataBoss* b = shop ? shop->GetBoss(indexBoss) : nullptr) {
        CharacterStat s;
        s.health = b->hp;
        s.amor = static_cast<float>(b->armorBase);
        s.moveSpeed = b->movementSpeed;
        CharacterSetup::SetUpCharacterData(*boss, s, &gm->dataResourceInGame);
    }
    boss->RespawnAt(transform().position(), 0.0f);
    gm->AddLivingEnemy(*boss, GameManager::kCorpseBoss);
    gm->BossShow(boss);
    // Set before the destruction, so another call on this marker returns at once.
    isSpawned = true;
    engine().scene().Destroy(&gameObject());
}
