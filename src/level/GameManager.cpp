/*
 * Carries a level from setup to its ending through gameplay events and a few flags. Awake and
 * OnEnable prepare the singleton, pools and listeners; Start then loads the level, map and player,
 * and Update drives the level. Kills reach CheckIfWin, which declares the win and raises GameOver,
 * while a player's death only records the loss. The GameOver event starts a routine that waits and
 * then shows the revive or end screen. playerDead_ and winDeclared_ keep the two results from
 * overwriting each other, and gameOverArmed_ lets one routine through per ending until a revival
 * re-arms it.
 */
#include "level/GameManager.h"

#include "combat/CombatTemplates.h"
#include "combat/ItemDrop.h"
#include "combat/TargetReticleScript.h"
#include "data/catalogue/NameSound.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/CharacterStat.h"
#include "level/LevelManager.h"
#include "level/LightPooling.h"
#include "level/ObjectPoolManager.h"
#include "monetization/AnalyticHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/Character.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/render/Camera.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"

GameManager* GameManager::Instance = nullptr;
int GameManager::counterMapPlayed = 0;

namespace {

// Null when there is no data manager, so callers test the result before use.
UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

void ShowLayer(UICanvasKey key) {
    // An ending shows its screen once: a second one (or a cached one shown again) would credit twice.
    if (UICanvasController::Instance && UICanvasController::Instance->IsLayerExisted(key)) return;
    if (UICanvasController::Instance)
        UICanvasController::Instance->ShowLayer(key);
    else
        ks::Log::Info("layer: show " + std::string(UICanvasController::GetKeyName(key)) +
                      " (no layer manager)");
}

}  // namespace

void GameManager::ResetStatics() {
    Instance = nullptr;
    counterMapPlayed = 0;
}

void GameManager::Awake() {
    Instance = this;
    engine().time().targetFrameRate = TargetFrameRate;
    dataGlobal = DataManager::instance;
    objectPoolManager = gameObject().GetComponent<ObjectPoolManager>();
    // Added when the scene supplies none, so that Start finds pools to initialise.
    if (!objectPoolManager) objectPoolManager = gameObject().AddComponent<ObjectPoolManager>();
    // The scene's lights on loan live beside the pools.
    if (!gameObject().GetComponent<LightPooling>()) gameObject().AddComponent<LightPooling>();
    cameraController = engine().scene().FindObjectOfType<ks::CameraController>();
    levelMap = gameObject().GetComponent<LevelMap>();
    isGameOver = false;
    // The single revival: ReviveCharacter clears it, and GameOver then goes straight to the end
    // screen.
    isHaveChance = true;
    counterForUpdateCircleCast = timeShouldUpdateCircleCast;
}

void GameManager::OnEnable() {
    ks::EventBus& bus = engine().events();
    // The handler captures this directly, so the id is kept for OnDisable to unregister it.
    gameplayListener_ = bus.Register<GameplayEvent>([this](const GameplayEvent& e) { OnGameplayEvent(e); });
    // The framework reports a fallen player and the pause ability's request; the game owns both rules.
    playerDeathListener_ = bus.Register<ks::PlayerDeathEvent>([](const ks::PlayerDeathEvent& e) {
        GameplayEvent::Trigger(GameplayEventType::PlayerDeath, e.character);
    });
    // Passed on as a GameplayEvent, so the request returns through OnGameplayEvent to Pause, like
    // a pause raised by the game itself.
    pauseListener_ = bus.Register<ks::PauseRequest>(
        [](const ks::PauseRequest&) { GameplayEvent::Trigger(GameplayEventType::Pause); });
}

void GameManager::OnDisable() {
    ks::EventBus& bus = engine().events();
    bus.Unregister<GameplayEvent>(gameplayListener_);
    bus.Unregister<ks::PlayerDeathEvent>(playerDeathListener_);
    bus.Unregister<ks::PauseRequest>(pauseListener_);
}

void GameManager::OnDestroy() {
    // Cleared only if it still points here: a newer manager may have taken the place in its own
    // Awake.
    if (Instance == this) Instance = nullptr;
}

double GameManager::GetGameSeconds() const {
    return engine().time().time - startTime_;
}

// The order matters: the level is loaded before the map and player, because player setup reads the
// level's spawn point and night settings, and the pools get their resources before Init.
void GameManager::Start() {
    startTime_ = engine().time().time;
    LoadLevel();
    if (cameraController) cameraController->Init();
    if (objectPoolManager) {
        objectPoolManager->dataResource = &dataResourceInGame;
        objectPoolManager->Init();
    }
    if (levelMap) levelMap->InitMap(*this);
    CreateReticle();
    UserProfileController* profile = Profile();
    // Marks and logs a level only while its played entry is unset. The event name counts from 1,
    // so index 0 logs LEVEL_PLAYED_1.
    if (profile && levelIndex < static_cast<int>(profile->dataPlayer.listLevelPlayed.size()) &&
        !profile->dataPlayer.listLevelPlayed[static_cast<size_t>(levelIndex)]) {
        profile->SetLevelPlayed(levelIndex);
        AnalyticHelper::LogEvent(StringHelper::Format("LEVEL_PLAYED_{0}", levelIndex + 1));
    }
    // When the booster choice is allowed, the player is not created here; mainCharacter stays
    // empty and enemy markers do not spawn until SetupBoosterAndPlayer runs.
    if (!dataGlobal || !dataGlobal->isAllowShowBoosterInGamePlayScene) SetupBoosterAndPlayer();
    engine().events().Trigger(ks::SoundRequest{GetSoundRequestName(NameSound::LETS_GO), {}, false});
}

void GameManager::LoadLevel() {
    // A level already set is only initialised; levelIndex is then left as it was.
    if (!currentLevel) {
        const UserProfileController* profile = Profile();
        // An override of 0 or more wins, then the profile's current level, then 0.
        const int wanted = startLevelOverride >= 0 ? startLevelOverride
                           : profile               ? profile->dataPlayer.currentLevel
                                                   : 0;
        const int count = static_cast<int>(dataResourceInGame.listLevels.size());
        levelIndex = wanted;
        // With 10 templates, a wanted level of 12 is played as index 9; a negative level from the
        // profile also becomes 9.
        if (count > 0 && (wanted < 0 || wanted >= count)) {
            levelIndex = count - 1;
            ks::Log::Warning("game: level " + std::to_string(wanted) +
                             " does not exist; playing the last level, " + std::to_string(levelIndex));
        }
        if (count == 0) return ks::Log::Error("game: no level templates to play");
        ks::GameObject* level =
            engine().Instantiate(dataResourceInGame.listLevels[static_cast<size_t>(levelIndex)]);
        currentLevel = level ? level->GetComponent<LevelManager>() : nullptr;
        // After this return currentLevel is empty, and Update, CheckIfWin and the player setup
        // each test for that.
        if (!currentLevel) return ks::Log::Error("game: the level template made no level");
    }
    currentLevel->Init();
}

void GameManager::Update() {
    if (LevelManager* level = currentLevel.Get()) level->UpdateFrame();
    UpdatePendingTarget();
}

void GameManager::OnGameplayEvent(const GameplayEvent& e) {
    switch (e.EventType) {
        case GameplayEventType::LevelComplete:
            LevelComplete();
            break;
        case GameplayEventType::Pause:
            Pause();
            break;
        case GameplayEventType::PlayerDeath:
            CharacterDead();
            break;
        case GameplayEventType::GameOver:
            // Several announcements may each start a routine; all but the first end at its armed
            // test.
            StartRoutine(GameOver());
            break;
        default:
            break;
    }
}

bool GameManager::IsAllowShowInterAds() {
    const UserProfileController* profile = Profile();
    return profile && profile->dataPlayer.lastLevelReached > 1;
}

void GameManager::AdddMoney(int amount, ks::Vec2 dropTransformPosition) {
    // Counted before the drop is made, so a missing drop template costs only the visible drop and
    // not the money.
    tempMoney += amount;
    if (dataResourceInGame.itemDrop.empty() || !engine().templates().Has(dataResourceInGame.itemDrop)) return;
    ks::InstantiateParams at;
    at.position = dropTransformPosition;
    ks::GameObject* made = engine().Instantiate(dataResourceInGame.itemDrop, at);
    ItemDrop* drop = made ? made->GetComponent<ItemDrop>() : nullptr;
    if (!drop) return;
    ks::Character* player = mainCharacter.Get();
    drop->InitData(dataResourceInGame.sprIconMoney, player ? &player->gameObject() : nullptr, amount);
    // Collected drops are gone: forget them before listing the new one.
    std::erase_if(listItemDrop, [](const ks::Ref<ItemDrop>& d) { return !d; });
    listItemDrop.emplace_back(drop);
}

// Call it after the enemy's death step has taken it off listCurrentEnemy. Otherwise the last kill
// still sees a living enemy, and CheckIfWin finds no win.
void GameManager::OnTroopDie() {
    totalTroopKill += 1;
    GameplayEvent::Trigger(GameplayEventType::EnemyDie);
    CheckIfWin();
}

void GameManager::CheckIfWin() {
    // A fallen player is not declared the winner: the revival tests the win again.
    if (playerDead_ || winDeclared_) return;
    const LevelManager* level = currentLevel.Get();
    // The marker count guards against an early win: with 5 markers and 3 kills the living list may
    // be empty, yet two enemies have still to spawn as the player advances.
    const int target = level ? level->GetEnemyCreatorCount() : 0;
    const bool bossToCome = level && level->IsHaveBoss();
    if (!IsAllTroopDie() || totalTroopKill < target || bossToCome) return;
    // The result is settled before GameOver is raised, since the routine chooses its screen from
    // GameoverController::state.
    LevelComplete();
    GameplayEvent::Trigger(GameplayEventType::GameOver);
}

void GameManager::Pause() {
    // Decided by the time scale and not by Paused, so a second request while time is stopped
    // resumes the game.
    if (engine().time().timeScale > 0.0f) {
        engine().SetTimeScale(0.0f);
        Paused = true;
    } else {
        UnPause();
    }
}

void GameManager::UnPause() {
    engine().SetTimeScale(1.0f);
    Paused = false;
}

ks::Routine GameManager::GameOver() {
    // One ending, one routine: the win, the player's death and the boss may all announce it.
    if (!gameOverArmed_) co_return;
    // Disarmed before the first wait, so a second routine started during the waits ends at once.
    gameOverArmed_ = false;
    co_await ks::WaitForSeconds{1.0};
    // Counts endings, not levels: a death, a revival and a later win add 2. Each third ending
    // since the application started earns a key, so counts 3, 6 and 9 do.
    counterMapPlayed += 1;
    if (counterMapPlayed % 3 == 0) tempKeyCrate += 1;
    if (GameoverController::state == GameOverState::WIN) isGameOver = true;
    co_await ks::WaitForSeconds{2.0};
    // A loss offers the revival while the chance is unused; a win, or a loss after a revival,
    // shows the end screen.
    if (isHaveChance && GameoverController::state == GameOverState::LOSE)
        ShowLayer(UICanvasKey::REVIVE);
    else
        ShowLayer(UICanvasKey::END_GAME);
}

void GameManager::CharacterDead() {
    // A won level stays won whatever happens to the player afterwards.
    if (winDeclared_) return;
    // Blocks a win by enemies that die after the player. The game-over routine is not started
    // here; it waits for a GameOver event.
    playerDead_ = true;
    GameoverController::state = GameOverState::LOSE;
}

// May be reached both from CheckIfWin and from a LevelComplete event; the guard makes the second
// call harmless, so the bonus is not added twice.
void GameManager::LevelComplete() {
    if (winDeclared_ || playerDead_) return;
    winDeclared_ = true;
    GameoverController::state = GameOverState::WIN;
    UserProfileController* profile = Profile();
    // A level outside the profile's list still counts as won, but it is not saved and earns no
    // first-win bonus.
    const bool onList =
        profile && levelIndex >= 0 && levelIndex < static_cast<int>(profile->dataPlayer.listLevelWon.size());
    // A level won before is already on disk; a first win is saved here and said to be saved only
    // when the store took it.
    winSaved_ = onList && profile->dataPlayer.listLevelWon[static_cast<size_t>(levelIndex)];
    if (onList && !winSaved_) {
        winSaved_ = profile->SaveLevelWin(levelIndex);
        AnalyticHelper::LogEvent(StringHelper::Format("LEVEL_{0}_WIN", levelIndex + 1));
        if (const ShopDataStage* stage =
                dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop->GetStage(levelIndex) : nullptr) {
            // Reached only on a first win, so a replay of a level already won adds nothing to
            // these totals.
            firstTimeMoney += stage->bonusMoneyFirstTime;
            firstTimeGem += stage->bonusGemFirstTime;
        }
    }
    if (dataGlobal) dataGlobal->isPassCurrentLevel = true;
}

// The flags are reset before CheckIfWin, which returns at once while playerDead_ is set. The test
// is needed because the last enemies may have died while the player was down, and no further kill
// would then trigger it. Re-arming lets the next ending run its routine; the state stays LOSE
// until a win changes it.
void GameManager::ReviveCharacter() {
    ks::Character* player = mainCharacter.Get();
    if (player) player->RespawnAt(player->transform());
    GameplayEvent::Trigger(GameplayEventType::RespawnComplete);
    isHaveChance = false;
    playerDead_ = false;
    gameOverArmed_ = true;
    CheckIfWin();
}

void GameManager::AddLivingEnemy(ks::Character& enemy, int corpseKind) {
    listCurrentEnemy.emplace_back(&enemy);
    // A Ref and not a plain this, because the enemy may outlive the manager; its death step then
    // does nothing.
    ks::Ref<GameManager> self(this);
    enemy.deathSteps.Add([self, corpseKind](ks::Character& dead) {
        if (!self) return;
        self->SpawnDieObject(dead, corpseKind);
        PostDieSound(dead);
        // This removal is what lets IsAllTroopDie become true. An enemy that is added here but
        // dies without running its death steps would hold back the win.
        std::erase_if(self->listCurrentEnemy,
                      [&dead](const ks::Ref<ks::Character>& c) { return c.Get() == &dead; });
    });
}

void GameManager::SpawnDieObject(ks::Character& dead, int kind) {
    ObjectPoolManager* pools = objectPoolManager.Get();
    // Without pools or a free corpse the death goes on with no body shown.
    ks::GameObject* corpse = pools ? pools->SpawnDieObject(kind) : nullptr;
    if (!corpse) return;
    corpse->transform().SetPosition(dead.transform().position());
    // The facing is taken from the model, because the model is what gets turned, as in
    // EnemyCreator::Spawn and the player's setup.
    corpse->transform().SetRotation(dead.modelObject().transform().rotation());
    // A stored corpse comes back inactive; showing it starts its wait again.
    corpse->SetActive(true);
}

void GameManager::CreateReticle() {
    // A reticle supplied by the scene is kept.
    if (targetReticleScript || !engine().templates().Has(CombatTemplates::kReticle)) return;
    ks::GameObject* made = engine().Instantiate(CombatTemplates::kReticle);
    targetReticleScript = made ? made->GetComponent<TargetReticleScript>() : nullptr;
    // Hidden until a target is chosen.
    if (made) made->SetActive(false);
}

void GameManager::ShowReticle(ks::GameObject* target) {
    // A null target is recorded too, but the reticle itself is then not told.
    reticleTarget = target;
    TargetReticleScript* reticle = targetReticleScript.Get();
    if (reticle && target) reticle->ShowRecticle(&target->transform());
}

// Static, so the player's death step can ask for the sound even when the manager is gone. Without
// a stats record or a sound name nothing is played.
void GameManager::PostDieSound(ks::Character& dead) {
    const CharacterStat* stat = dead.GetStats<CharacterStat>();
    const std::string name = stat ? GetSoundRequestName(stat->dieSound) : std::string();
    if (!name.empty())
        dead.engine().events().Trigger(ks::SoundRequest{name, dead.transform().position(), false});
}

void GameManager::BossShow(ks::Character* newTarget) {
    // Stored before anything else, because EnableBoss may run inside StartBossBound and compares
    // against it.
    bossCharacter_ = newTarget;
    // Raised first: without a route the arena is built inside RenderBossBoundStart, which enables the
    // boss at once, and a listener must never hear Done before Start.
    GameplayEvent::Trigger(GameplayEventType::BossShowStart, newTarget);
    if (levelMap) levelMap->StartBossBound();
}

// Finds the boss only if AddLivingEnemy has listed it and it is still alive; otherwise no
// BossShowDone is raised.
void GameManager::EnableBoss() {
    for (const ks::Ref<ks::Character>& c : listCurrentEnemy) {
        ks::Character* boss = c.Get();
        // The null test comes first: a stale entry and an empty bossCharacter_ would otherwise
        // compare equal.
        if (!boss || boss != bossCharacter_.Get()) continue;
        // The target is set before BossShowDone, so listeners find the boss already aimed at the
        // player.
        if (ks::Character* player = mainCharacter.Get()) boss->target = &player->gameObject();
        GameplayEvent::Trigger(GameplayEventType::BossShowDone, boss);
        return;
    }
}
