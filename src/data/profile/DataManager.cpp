/*
 * Brings up the persistent manager object, loads scenes behind a fade and fetches the remote
 * configuration. Awake builds the parts in a fixed order, since later steps use the profile made
 * earlier. Start then launches a routine that repeats the dependency check until the service is
 * available and the fetch has begun. The service's answers arrive through Update, and their
 * callbacks test that the manager is still alive before touching it.
 */
#include "data/profile/DataManager.h"

#include <chrono>
#include <utility>

#include "data/audio/AudioAssistant.h"
#include "data/profile/BoosterChoice.h"
#include "data/profile/EventManager.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/CounterRegen.h"
#include "data/timers/PlayTimeRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

DataManager* DataManager::instance = nullptr;

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialised.
std::shared_ptr<ks::RemoteConfigService>& InstalledRemote() {
    static std::shared_ptr<ks::RemoteConfigService> service;
    return service;
}

template <class T>
T* TakeOrAdd(ks::GameObject& object) {
    // A component already on the object is reused, so a second one of the same type is not added.
    T* c = object.GetComponent<T>();
    return c ? c : object.AddComponent<T>();
}

}  // namespace

DataManager* DataManager::Ensure(ks::Engine& engine, std::shared_ptr<const DataShopController> shop) {
    // A pointer that is not null is not enough: an instance that is no longer alive gets replaced.
    if (instance && instance->IsAlive()) return instance;
    // The catalogue is set inside the build callback because Awake reads dataShop; setting it on
    // the returned object would be too late.
    ks::GameObject* made = engine.Instantiate(
        [shop = std::move(shop)](ks::GameObject& root) { root.AddComponent<DataManager>()->dataShop = shop; },
        "DataManager");
    return made ? made->GetComponent<DataManager>() : nullptr;
}

void DataManager::SetRemoteService(std::shared_ptr<ks::RemoteConfigService> service) {
    InstalledRemote() = std::move(service);
}

void DataManager::ResetStatics() {
    instance = nullptr;
    InstalledRemote().reset();
}

void DataManager::Awake() {
    // A second copy leaves before it can replace the instance or start another profile. Start and
    // OnDestroy compare against the instance for the same reason.
    if (instance && instance != this && instance->IsAlive()) {
        engine().scene().Destroy(&gameObject());
        return;
    }
    instance = this;
    if (!transform().parent()) engine().scene().DontDestroyOnLoad(&gameObject());
    isInit = true;
    if (!dataShop) ks::Log::Warning("data manager: no catalogue given, the player data stays empty");
    if (dataShop) dataResource = DataResource::FromCatalogue(*dataShop);
    // Must follow the assignment above, which replaces dataResource as a whole.
    dataResource.RegisterTemplates(engine());
    // The profile comes before its users: the booster refund below changes it and the play-time
    // recorder is given its pointer.
    userProfile = TakeOrAdd<UserProfileController>(gameObject());
    userProfile->Init(this);
    // Boosters paid for by a run that quit before its level started.
    if (dataShop) BoosterChoice::RefundLeft(*userProfile, *dataShop);
    eventManager = TakeOrAdd<EventManager>(gameObject());
    playTime = TakeOrAdd<PlayTimeRecorder>(gameObject());
    playTime->profile = userProfile;
    StartStore();
    InitLoadingPanel();
    InitAudioAssistant();
    remote_ = InstalledRemote();
    if (!remote_)
        ks::Log::Warning("data manager: no remote-configuration service installed, none is fetched");
}

void DataManager::Start() {
    // Routines run once the object is live: the first step after the creation steps above.
    if (instance == this && remote_) StartRoutine(I_InitRemoteService());
}

void DataManager::Update() {
    if (remote_) remote_->DeliverCompletions();
}

void DataManager::OnDestroy() {
    // A second copy being destroyed must not clear the pointer to the live manager.
    if (instance == this) instance = nullptr;
}

void DataManager::LoadLevel(const std::string& name) {
    if (coLoadScene) StopRoutine(coLoadScene);
    coLoadScene = 0;
    coLoadScene = StartRoutine(I_LoadScene(name));
}

void DataManager::LoadLevel(const std::string& name, UICanvasKey firstScreen) {
    // Set before the load begins, so the next scene finds it.
    fisrtLayer = firstScreen;
    LoadLevel(name);
}

// The name is taken by value because the routine outlives the caller; a reference could dangle
// after the first co_await.
ks::Routine DataManager::I_LoadScene(std::string name) {
    FadeLoadingPanelIn();
    // Real time: the load must not wait for a paused game.
    co_await ks::WaitForSecondsRealtime{kSceneLoadWait};
    // A null operation skips the wait, and the panel still fades out.
    std::shared_ptr<ks::AsyncOperation> op = engine().LoadSceneAsync(name);
    while (op && !op->isDone) co_await ks::NextFrame{};
    FadeLoadingPanelOut();
    // Marks the routine as finished, so the next LoadLevel does not try to stop it.
    coLoadScene = 0;
}

void DataManager::YouGetNewAchivement(int id) {
    if (!userProfile) return;
    // Counted before the notification, so a listener that reads the profile already sees the new
    // award.
    userProfile->AddQuantityAchivement(id, 1);
    userProfile->NotifyNewAchivement(id);
}

CounterRegen* DataManager::GetCounter() {
    ks::GameObject* made = engine().Instantiate(dataResource.counterObject);
    return made ? made->GetComponent<CounterRegen>() : nullptr;
}

ks::Routine DataManager::I_InitRemoteService() {
    // Asks at once, then wakes every kRemoteRetry seconds. While an answer is outstanding it only
    // waits; after an answer other than Available the pending flag is down and the next wake asks
    // again. It ends on the first wake after the fetch was started.
    for (;;) {
        if (isRemoteServiceInitialized) co_return;
        if (!dependencyCheckPending_) {
            dependencyCheckPending_ = true;
            remote_->CheckAndFixDependencies(
                [this, life = Life()](ks::RemoteConfigService::DependencyStatus status) {
                    // The captured life outlasts the manager, so it can be tested even when `this`
                    // is gone; no member may be touched before this check.
                    if (!life->alive) return;
                    dependencyCheckPending_ = false;
                    dependencyStatus = static_cast<int>(status);
                    if (status == ks::RemoteConfigService::DependencyStatus::Available &&
                        !isRemoteServiceInitialized)
                        InitializeRemoteService();
                    else if (status != ks::RemoteConfigService::DependencyStatus::Available)
                        KS_DEBUG("Could not resolve all dependencies: " + std::to_string(dependencyStatus));
                });
        }
        co_await ks::WaitForSecondsRealtime{kRemoteRetry};
    }
}

void DataManager::InitializeRemoteService() {
    // Means that the fetch was started, not that it succeeded. The retry routine stops on this
    // flag, so a failed fetch is not repeated by it.
    isRemoteServiceInitialized = true;
    remote_->FetchAsync(std::chrono::seconds(0),
                        [this, life = Life()](ks::RemoteConfigService::FetchOutcome o) {
                            if (life->alive) OnFetchComplete(o);
                        });
}

void DataManager::OnFetchComplete(const ks::RemoteConfigService::FetchOutcome& outcome) {
    using Service = ks::RemoteConfigService;
    if (!outcome.cancelled) {
        if (outcome.faulted)
            KS_DEBUG("Fetch encountered an error.");
        else if (outcome.completed)
            KS_DEBUG("Fetch completed successfully!");
    }
    // The outcome above is only logged. What happens next depends on the service's own last fetch
    // status, and only Success activates the fetched values.
    const Service::FetchInfo info = remote_->GetInfo();
    switch (info.lastFetchStatus) {
        case Service::LastFetchStatus::Pending:
            KS_DEBUG("Latest Fetch call still pending.");
            return;
        case Service::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == Service::FetchFailureReason::Throttled)
                KS_DEBUG("Fetch throttled until " + std::to_string(info.throttledEndTimeUnixMillis));
            else
                KS_DEBUG("Fetch failed for unknown reason");
            return;
        case Service::LastFetchStatus::Success:
            remote_->ActivateFetched();
            KS_DEBUG("Remote data loaded and ready (last fetch time " +
                     std::to_string(info.fetchTimeUnixMillis) + ").");
            return;
    }
}

// The store controller plugs in here: start it with the product list and no callback.
void DataManager::StartStore() {}
// The loading panel plugs in here.
void DataManager::InitLoadingPanel() {}
void DataManager::FadeLoadingPanelIn() {
    // Calling an empty std::function throws std::bad_function_call, so a load without a panel
    // needs this check.
    if (onFadeLoadingPanelIn) onFadeLoadingPanelIn();
}
void DataManager::FadeLoadingPanelOut() {
    if (onFadeLoadingPanelOut) onFadeLoadingPanelOut();
}
// The audio assistant on the same object (the scenes add it with the data manager) is set up here.
void DataManager::InitAudioAssistant() {
    // The audio assistant is optional; without one on the object this step does nothing.
    if (auto* audio = gameObject().GetComponent<AudioAssistant>()) audio->InitConstant();
}
