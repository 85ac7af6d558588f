#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/catalogue/DataShopController.h"
#include "data/profile/DataResource.h"
#include "platform/core/Behaviour.h"
#include "platform/services/RemoteConfigService.h"
#include "ui/layers/UICanvasKey.h"

class CounterRegen;
class EventManager;
class PlayTimeRecorder;
class UserProfileController;
namespace ks {
class Engine;
}

// The persistent data manager: created once, survives every scene change, and carries the catalogue,
// the user profile and the flags that pass between scenes. Reached as DataManager::instance.
//
// Creation order when it wakes: become the instance (a second copy destroys itself instead), start
// the user profile (day renewal, first-run set-up, player data), take the event manager, start the
// store, prepare the loading panel, start the audio assistant, then the remote-service routine. The
// store, loading panel and audio assistant steps are the named calls below; their classes plug in
// there.
class DataManager : public ks::Behaviour {
public:
    // The single data manager, or null before the first one woke (and after it was destroyed).
    static DataManager* instance;

    // The catalogue; set before the object wakes (the profile loads the player data against it).
    std::shared_ptr<const DataShopController> dataShop;
    // Shared sprites, reward lists and templates.
    DataResource dataResource;
    // The user profile on the same object, taken (or added) when the object wakes.
    UserProfileController* userProfile = nullptr;
    // The profile-change notifications on the same object, taken (or added) when the object wakes.
    EventManager* eventManager = nullptr;
    // Play time of this run, saved as it goes (on the same object).
    PlayTimeRecorder* playTime = nullptr;
    // The scene-loading routine in progress (0 when none).
    ks::RoutineId coLoadScene = 0;
    // The remote-configuration fetch has been started.
    bool isRemoteServiceInitialized = false;
    bool isInit = false;
    // The remote service's dependency-check result; 0 = available, 7 until a check answers.
    int dependencyStatus = 7;
    // The interface layer the next scene opens first.
    UICanvasKey fisrtLayer = UICanvasKey::NONE;
    // The level just played was won; the lobby advances its map when it next starts.
    bool isPassCurrentLevel = false;
    // The game-play scene opens the booster screen before the player is created.
    bool isAllowShowBoosterInGamePlayScene = false;

    // The scene-change fade of the loading panel on the same object; a load without them just loads.
    std::function<void()> onFadeLoadingPanelIn;
    std::function<void()> onFadeLoadingPanelOut;

    // Makes the data manager with this catalogue unless one exists; every scene calls it first.
    static DataManager* Ensure(ks::Engine& engine, std::shared_ptr<const DataShopController> shop);
    // The remote-configuration service data managers use (the app installs it at start; without
    // one nothing is fetched and a warning is logged). Data managers made later take it.
    static void SetRemoteService(std::shared_ptr<ks::RemoteConfigService> service);

    // Loads a scene by name behind the loading panel (I_LoadScene); a load already under way is
    // stopped first, so only the last one asked for loads. The variant also sets the first layer.
    void LoadLevel(const std::string& name);
    void LoadLevel(const std::string& name, UICanvasKey firstScreen);
    // Records one more award of the achievement through the profile, then raises
    // SendGetNewAchivement(id) when it has listeners.
    void YouGetNewAchivement(int id);
    // A new regeneration counter made from the counter template (null without an engine).
    CounterRegen* GetCounter();

    // Becomes the instance and keeps its object across scenes, or destroys a second copy.
    void Awake() override;
    // Launches the remote-service routine.
    void Start() override;
    // Delivers the remote service's completions on the main thread.
    void Update() override;
    void OnDestroy() override;

    // Forgets the instance and the installed remote service (tests whose engine is gone).
    static void ResetStatics();

    // How long the scene load waits behind the panel before it starts, in real seconds.
    static constexpr double kSceneLoadWait = 1.0;
    // How often the remote-service routine asks again, in real seconds.
    static constexpr double kRemoteRetry = 10.0;

private:
    ks::Routine I_LoadScene(std::string name);
    ks::Routine I_InitRemoteService();
    void InitializeRemoteService();
    void OnFetchComplete(const ks::RemoteConfigService::FetchOutcome& outcome);
    // Steps whose classes come later; each is the one place they are called.
    void StartStore();
    void InitLoadingPanel();
    void FadeLoadingPanelIn();
    void FadeLoadingPanelOut();
    void InitAudioAssistant();

    std::shared_ptr<ks::RemoteConfigService> remote_;
    bool dependencyCheckPending_ = false;
};
