#pragma once
#include <string>
#include <vector>

#include "level/DataResourceInGame.h"
#include "level/EnemySpawnInfo.h"
#include "level/GameplayEvent.h"
#include "level/LevelMap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EventBus.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/Character.h"
#include "platform/framework/InputManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/NightOverlay.h"

class BounderRenTileMap;
class DataManager;
class ItemDrop;
class LevelManager;
class ObjectPoolManager;
class RenderMapManager;
class TargetReticleScript;

// Runs one level of the game-play scene from its loading to its win or loss: loads the level,
// creates the player, lets the level spawn its enemies, chooses the player's targets, counts kills,
// decides the end and runs the game-over routine. One per scene, reached as GameManager::Instance.
class GameManager : public ks::Behaviour {
public:
    static GameManager* Instance;
    // Runs of the game-over routine since the application started (never reset by a scene).
    static int counterMapPlayed;

    int TargetFrameRate = 60;
    bool Paused = false;
    DataResourceInGame dataResourceInGame;
    ks::Ref<LevelManager> currentLevel;
    ks::Ref<ObjectPoolManager> objectPoolManager;
    ks::Ref<BounderRenTileMap> bounder;
    // Set by the map when it wakes beside the game manager.
    ks::Ref<RenderMapManager> renderMapManager;
    // The map's side of the level (renderer and render window), found on this object when it wakes.
    ks::Ref<LevelMap> levelMap;
    ks::Ref<ks::Character> mainCharacter;
    ks::Ref<ks::GameObject> objFogPanel;
    // Every spawned enemy and boss until its death step removes it.
    std::vector<ks::Ref<ks::Character>> listCurrentEnemy;
    // The money drops made in this level (a collected drop reads as absent).
    std::vector<ks::Ref<ItemDrop>> listItemDrop;
    ks::Ref<ks::Camera> mainCam;
    ks::Ref<ks::InputManager> inputManager;
    ks::Ref<ks::GameObject> objectFogFollowCharacter;
    ks::Ref<ks::NightOverlay> sprFogColor;
    ks::Ref<ks::CameraController> cameraController;
    int totalTroopKill = 0;
    ks::LayerMask layerMaskAllObstacle;
    ks::LayerMask layerMaskObstacleNotCountBox;
    float timeShouldUpdateCircleCast = 0.1f;
    float counterForUpdateCircleCast = 0.1f;
    int tempMoney = 0;
    int firstTimeMoney = 0;
    int firstTimeGem = 0;
    int tempKeyCrate = 0;
    DataManager* dataGlobal = nullptr;
    // A tapped box or wall waiting until it can be shot.
    ks::Ref<ks::GameObject> tempTarget;
    bool isGameOver = false;
    bool isHaveChance = true;
    // What the target reticle marks now, and the reticle (made from its template when the level
    // starts, when the scene gave none).
    ks::Ref<ks::GameObject> reticleTarget;
    ks::Ref<TargetReticleScript> targetReticleScript;
    // Enemies created by the level's markers so far, and the level index actually loaded.
    int enemiesSpawned = 0;
    int levelIndex = 0;
    // The level asked for on the command line for this run (-1: the player's current level). Never
    // stored: a choice made for one run leaves the saved progress as it was.
    int startLevelOverride = -1;
    // Raised by an enemy marker once its enemy is made and configured, before it joins the living
    // list: the subsystems that finish enemies (brains, drops, skills) listen here.
    ks::ListenerList<ks::Character&, const EnemySpawnInfo&> onEnemySpawned;

    // Game seconds since the level started.
    double GetGameSeconds() const;

    // Makes the level of the player data's current level (when none is set) and initialises it.
    void LoadLevel();
    // Makes a projectile carry a patch of fog (night levels).
    void ApplyFogToBullet(ks::Transform& bullet);
    // Whether the end and pause screens may show an interstitial (last level reached above 1).
    static bool IsAllowShowInterAds();
    // Money picked up from a drop.
    void AdddMoney(int amount, ks::Vec2 dropTransformPosition);
    // An enemy died: count it, tell the HUD, test the win.
    void OnTroopDie();
    // Declares the win when every enemy is dead, all were killed and no boss is left to come.
    void CheckIfWin();
    bool IsAllTroopDie() const { return listCurrentEnemy.empty(); }
    // Toggles the pause; UnPause resumes.
    void Pause();
    void UnPause();
    // The game-over routine: at most one per ending, re-armed by a revival.
    ks::Routine GameOver();
    // The player died (a second call for the same death changes nothing).
    void CharacterDead();
    // The level is won: the end state, first-win bonus and the data manager's flag.
    void LevelComplete();
    // Brings the player back where it stands (once per level) and tests the win.
    void ReviveCharacter();
    // The boss has just spawned: raises BossShowStart, then has the render window build the arena,
    // whose EnableBoss raises BossShowDone (within this call when there is no route to walk).
    void BossShow(ks::Character* newTarget);
    // The boss arena is in place: the boss gets the player as its target.
    void EnableBoss();
    // Corpse kinds (the entries of the resources' dieTemplates).
    static constexpr int kCorpseEnemy = 0;
    static constexpr int kCorpseBoss = 1;
    static constexpr int kCorpsePlayer = 2;
    // Adds an enemy (or the boss) to the living-enemy list; its death step removes it there and
    // leaves a corpse of kind `corpseKind` and its die sound.
    void AddLivingEnemy(ks::Character& enemy, int corpseKind = kCorpseEnemy);
    // Shows a corpse of kind `kind` where `dead` fell (nothing without pools or template).
    void SpawnDieObject(ks::Character& dead, int kind);

    // Creates the player from the chosen character and equipment, and applies chosen boosters.
    void SetupBoosterAndPlayer();
    void InitCharacterDataItem();
    void ShowFxStart();
    void OnClickBoosterHP();
    void OnClickBoosterDamage();
    void OnClickBoosterArmor();
    void OnClickBoosterMS();

    // The nearest living enemy in range with a clear line to the player, or null.
    ks::Transform* GetAvailableEnemy();
    // Whether a target held by the player may still be shot.
    bool CheckIfEnemyStillAvailable(ks::Transform* target);
    // A tapped box or wall: shot at once when in range and in line, otherwise kept pending.
    void TrySetTargetBoxWallShootForPlayer(ks::Transform* target);
    // A touch on the map while the player has no target: the living enemy nearest to `point`,
    // closer than `radius`, becomes the pending target (earlier in the list on equal distances).
    void PickPendingTargetNear(ks::Vec2 point, float radius);
    // A box or wall has gone back to its pool: it is no target, pending or held, any more.
    void ForgetTarget(const ks::GameObject* gone);

    // The player has fallen and has not been revived yet.
    bool IsPlayerDead() const { return playerDead_; }
    // The win was declared; nothing changes the result afterwards.
    bool IsWinDeclared() const { return winDeclared_; }
    // The declared win is on disk (a first win whose save failed, or a level off the profile's
    // list, is not).
    bool IsWinSaved() const { return winSaved_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets the statics (tests whose application "restarts").
    static void ResetStatics();
    // Half-width of the player's shots, as far as the line of fire to a target must be clear.
    static constexpr float kShotRadius = 0.15f;

private:
    void OnGameplayEvent(const GameplayEvent& e);
    void UpdatePendingTarget();
    void ShowReticle(ks::GameObject* target);
    void CreateReticle();
    void ApplyNightSettings();
    // Asks for the die sound of the character's stats record (none for NONE).
    static void PostDieSound(ks::Character& dead);
    float PlayerRange() const;
    ks::EventBus::ListenerId gameplayListener_ = 0;
    ks::EventBus::ListenerId playerDeathListener_ = 0;
    ks::EventBus::ListenerId pauseListener_ = 0;
    bool playerDead_ = false;
    bool winDeclared_ = false;
    bool winSaved_ = false;
    bool gameOverArmed_ = true;
    double startTime_ = 0.0;
    // The boss handed to BossShow; EnableBoss looks for it among the living enemies.
    ks::Ref<ks::Character> bossCharacter_;
};
