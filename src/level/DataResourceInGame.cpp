/*
 * Builds the tables of template and sprite names that level code reads by index. Only strings are
 * made here; nothing is loaded or checked. The position in a list carries the meaning, so
 * reordering or shortening one changes what an index stands for elsewhere.
 */
#include "level/DataResourceInGame.h"

#include "data/catalogue/DataConfig.h"

namespace {

// Numbered("Boss_", 2) gives Boss_0 and Boss_1; a count of zero or less gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

}  // namespace

int DataResourceInGame::GetIndexExplosion(const std::string& sprite) const {
    for (size_t i = 0; i < listImageBox.size(); ++i)
        if (listImageBox[i] == sprite) return static_cast<int>(i);
    // An unknown sprite thus shares its answer with box_wood, the first entry of the default list.
    return 0;
}

std::string DataResourceInGame::LevelTemplateName(int index) {
    return "Level_" + std::to_string(index);
}

DataResourceInGame DataResourceInGame::Default(int levelCount) {
    DataResourceInGame d;
    d.listTemplateCharacterInGame = Numbered("Player_", static_cast<int>(DataConfig::mapIdCharacter.size()));
    for (int i = 0; i < levelCount; ++i) d.listLevels.push_back(LevelTemplateName(i));
    d.listEnemy = Numbered("Enemy_", static_cast<int>(DataConfig::mapIdEnemy.size()));
    d.listBoss = Numbered("Boss_", DataConfig::BOSS_COUNT);
    // CharacterSetup picks from this list by the number of the weapon kind, so it needs one name
    // per kind in that order.
    d.listWeapon = Numbered("Weapon_", 5);
    d.listBullet = Numbered("Bullet_", 8);
    d.dieTemplates = Numbered("Corpse_", 3);
    d.listImageBox = {"box_wood",   "box_supply",  "box_cardboard", "box_steel",
                      "barrel_red", "barrel_blue", "barrel_toxic",  "barrel_oil"};
    // One explosion per box sprite: a barrel must burst like a barrel, not silently.
    d.listFXBox = Numbered("BoxFx_", static_cast<int>(d.listImageBox.size()));
    // Starts as an empty list; the loop adds 17 names, from icons/gun_100 at index 0 to
    // icons/gun_116 at index 16.
    d.listSpriteGunTopDown = Numbered("icons/gun_", 0);
    for (int id = 100; id <= 116; ++id) d.listSpriteGunTopDown.push_back("icons/gun_" + std::to_string(id));
    d.boxWall = "BoxWall";
    d.obstacle = "ObstacleCollider";
    d.dotObject = "PathDot";
    d.sprFinalDot = "PathFinalDot";
    d.followObjectTillDeath = "FogFollower";
    d.templateProgressBar = "ProgressBar";
    d.Warning = "WarningMark";
    d.Hide = "NinjaHide";
    d.Camo = "NinjaCamo";
    d.Vanish = "NinjaVanish";
    d.NinjaSkillFX = "NinjaSmoke";
    d.objFxStart = "FxStart";
    d.bubbleNumber = "BubbleNumber";
    d.itemDrop = "ItemDrop";
    d.sprIconMoney = "pickups/coin_0";
    return d;
}
