#pragma once
#include <string>
#include <vector>

// The templates and sprites the game-play scene instantiates, all by name (template names are those
// of the engine's template registry, sprite names those of assets/sprites).
struct DataResourceInGame {
    // Player characters by catalogue index of the character (mapIdCharacter).
    std::vector<std::string> listTemplateCharacterInGame;
    // Level templates by level index.
    std::vector<std::string> listLevels;
    std::string boxWall;
    std::vector<std::string> dieTemplates;
    // Bosses by IndexBoss.
    std::vector<std::string> listBoss;
    std::string obstacle;
    // Enemies by catalogue index (mapIdEnemy).
    std::vector<std::string> listEnemy;
    std::vector<std::string> listImageBox;
    std::vector<std::string> listFXBox;
    std::vector<std::string> listBullet;
    // Weapons by weapon kind.
    std::vector<std::string> listWeapon;
    // Gun sprites shown on a character, by gun index.
    std::vector<std::string> listSpriteGunTopDown;
    std::string dotObject;
    std::string sprFinalDot;
    std::string followObjectTillDeath;
    std::string templateProgressBar;
    std::string Warning;
    std::string Hide;
    std::string Camo;
    std::string Vanish;
    std::string NinjaSkillFX;
    std::string objFxStart;
    std::string bubbleNumber;
    std::string itemDrop;
    // Sprite of the money a drop shows.
    std::string sprIconMoney;

    // Index of the first box sprite equal to `sprite`; 0 when none is.
    int GetIndexExplosion(const std::string& sprite) const;

    // The names of the game's own templates for `levelCount` levels and the catalogue's counts.
    static DataResourceInGame Default(int levelCount);
    // Template name of level `index` ("Level_0").
    static std::string LevelTemplateName(int index);
};
