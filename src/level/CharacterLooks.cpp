#include "level/CharacterLooks.h"

#include "data/catalogue/DataShopController.h"

namespace {

const ks::Color kPlayerBar = ks::Color::FromBytes(70, 210, 90);
const ks::Color kEnemyBar = ks::Color::FromBytes(225, 50, 45);
const ks::Color kBossBar = ks::Color::FromBytes(240, 140, 30);

CharacterLook EnemyKind(const std::string& skeleton, float radius) {
    return {skeleton, "", radius, kEnemyBar};
}

}  // namespace

CharacterLook CharacterLooks::Player(int index) {
    return {"player_" + std::to_string(index + 1), "", 0.4f, kPlayerBar};
}

CharacterLook CharacterLooks::Boss(int index) {
    // A boss's calm body is its "normal" skin; the crazy skin replaces it later.
    return {"boss_" + std::to_string(index + 1), "normal", 1.0f, kBossBar};
}

CharacterLook CharacterLooks::Enemy(const DataShopController* shop, int index) {
    const ShopDataEnemy* enemy = nullptr;
    if (shop && index >= 0 && index < static_cast<int>(shop->listEnemyShopData.size()))
        enemy = &shop->listEnemyShopData[static_cast<size_t>(index)];
    if (!enemy) return EnemyKind("enemy_soldier", 0.4f);
    const WeaponShopData* gun = shop->GetWeapon(static_cast<int>(enemy->defaultWeapon));
    const WeaponType kind = gun ? gun->weaponType : WeaponType::Pistol;
    const std::string& what = enemy->description;
    // Ninjas hide, vanish and throw whatever they carry: they must read as ninjas first.
    if (what.find("Ninja") != std::string::npos) return EnemyKind("enemy_ninja", 0.4f);
    if (kind == WeaponType::Throw) return EnemyKind("enemy_rocket", 0.45f);
    if (kind == WeaponType::Sniper) return EnemyKind("enemy_sniper", 0.4f);
    // Tanks and the clawing zombies are the big bodies that soak up bullets.
    if (what.find("Tank") != std::string::npos || (kind == WeaponType::Melee && what.find("Zombie") == 0))
        return EnemyKind("enemy_heavy", 0.5f);
    return EnemyKind("enemy_soldier", 0.4f);
}

std::string CharacterLooks::WeaponSkin(WeaponType kind) {
    switch (kind) {
        case WeaponType::Pistol:
            return "pistol";
        case WeaponType::Rifle:
            return "rifle";
        case WeaponType::Sniper:
            return "sniper";
        case WeaponType::Melee:
            return "blade";
        case WeaponType::Throw:
            return "rocket";
    }
    return "pistol";
}
