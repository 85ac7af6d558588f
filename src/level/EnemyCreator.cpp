/*
 * Polls the player's distance each frame and, once in range, turns the marker into a configured
 * enemy. UpdateFrame picks and instantiates the template, then hands the character to Spawn, which
 * fills stats from the shop catalogue, aligns model, search and sight, and registers the enemy
 * with GameManager. Nothing happens until GameManager has a mainCharacter, so markers wait for the
 * player to be created.
 */
#include "level/EnemyCreator.h"

#include <cmath>
#include <numbers>

#include "combat/CharacterRotation2D.h"
#include "data/catalogue/DataConfig.h"
#include "data/profile/DataManager.h"
#include "level/CharacterSetup.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/PatrolPath.h"

float EnemyCreator::Start_Angle() const {
    constexpr float pi = std::numbers::pi_v<float>;
    // StartAngle 90 gives 0 (facing +x) and 180 gives -90; the result is not wrapped, so 270 gives
    // -180.
    return (pi / 2.0f - static_cast<float>(StartAngle) * pi / 180.0f) * 180.0f / pi;
}

void EnemyCreator::UpdateFrame() {
    GameManager* gm = GameManager::Instance;
    if (isSpawned || !gameObject().activeInHierarchy() || !gm || !gm->mainCharacter) return;
    counterDistance = ks::Vec2::Distance(gm->mainCharacter->transform().position(), transform().position());
    // A distance equal to the range already spawns.
    if (counterDistance > rangeToActiveSpawn) return;
    const std::optional<int> index = DataConfig::FindIndex(DataConfig::mapIdEnemy, idEnemy);
    const auto& templates = gm->dataResourceInGame.listEnemy;
    ks::GameObject* made = nullptr;
    // An unknown id, or an index beyond the template list, leaves made null and ends in the error
    // branch below.
    if (index && *index < static_cast<int>(templates.size()))
        made = engine().Instantiate(templates[static_cast<size_t>(*index)]);
    ks::Character* enemy = made ? made->GetComponent<ks::Character>() : nullptr;
    if (!enemy) {
        // isSpawned stays false on failure, so the attempt repeats each frame in range; the flag
        // keeps the log to one line.
        if (!reportedBadId_)
            ks::Log::Error("level: enemy marker with id " + std::to_string(idEnemy) + " makes no enemy");
        reportedBadId_ = true;
        // A template without a Character is removed, or each retry would leave another object in
        // the scene.
        if (made) engine().scene().Destroy(made);
        return;
    }
    Spawn(*enemy);
}

// Relies on UpdateFrame having checked GameManager::Instance.
void EnemyCreator::Spawn(ks::Character& enemy) {
    GameManager* gm = GameManager::Instance;
    const DataShopController* shop = DataManager::instance ? DataManager::instance->dataShop.get() : nullptr;
    if (moveType == EnemyMoveType::FollowPath)
        if (auto* patrol = enemy.gameObject().GetComponent<ks::PatrolPath>()) {
            patrol->pathElements = path;
            patrol->pointsAreWorld = true;
        }
    EnemySpawnInfo info{moveType, idEnemy, 0, Skill_ninja};
    // Without a catalogue entry the enemy keeps its template's stats and a moneyDrop of 0, but is
    // still placed and registered.
    if (const ShopDataEnemy* e = shop ? shop->GetEnemy(idEnemy) : nullptr) {
        info.moneyDrop = e->moneyDrop;
        CharacterStat s;
        const WeaponShopData* w = shop->GetWeapon(static_cast<int>(e->defaultWeapon));
        // With no weapon found, the weapon fields keep CharacterStat's defaults.
        if (w) {
            s.pistolState = w->weaponType;
            s.attackSound = w->nameSoundPlay;
            s.bulletSpeed = w->bulletSpeed;
            s.indexGun = DataConfig::mapIdWeapon.at(w->id);
        }
        s.dieSound = e->dieSound;
        s.health = e->GetHP(levelEnemy);
        s.amor = static_cast<float>(e->GetArmor(levelEnemy));
        s.moveSpeed = e->movementSpeed;
        s.gunDamage = e->GetDamage(levelEnemy);
        s.reloadSpeed = e->reloadSpeed;
        s.shootSpeed = e->shootSpeed;
        s.amountOfBullet = e->amountOfBullet;
        s.percentAmorPenetration = e->percentAmorPenetration;
        CharacterSetup::SetUpCharacterData(enemy, s, &gm->dataResourceInGame);
    }
    const float a = Start_Angle();
    enemy.RespawnAt(transform().position(), 0.0f);
    enemy.modelObject().transform().SetRotation(a);
    // The marker's search values: without them every enemy would sweep the ability's default width.
    if (auto* rotation = enemy.FindAbility<CharacterRotation2D>()) {
        rotation->RotateFixAngle(a);
        rotation->_newAngle = a;
        rotation->Start_Angle = a;
        rotation->SwitchRotationType(CharacterRotation2D::RotationModes::Angle);
        rotation->SpeedSearch = Speed_Search;
        rotation->SearchAngle = static_cast<float>(Search_Angle);
    }
    if (auto* cone = enemy.gameObject().GetComponentInChildren<ks::ConeOfVision2D>(true)) {
        cone->visionRadius = Vision_Radius;
        // The sign is dropped: -30 on the marker gives a cone of 30.
        cone->visionAngle = static_cast<float>(std::abs(Vision_Angle));
        cone->SetDirectionAndAngles(a);
    }
    // Idle movement, money drop and skill come from the subsystems that own them.
    gm->onEnemySpawned.Raise(enemy, info);
    gm->AddLivingEnemy(enemy);
    gm->enemiesSpawned += 1;
    // Set before the removal, so a further UpdateFrame on this marker cannot spawn twice.
    isSpawned = true;
    engine().scene().Destroy(&gameObject());
}
