#include "data/profile/DataManager.h"

#include "data/profile/EventManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

DataManager* DataManager::instance = nullptr;

void DataManager::Awake() {
    if (instance && instance != this && instance->IsAlive()) {
        engine().scene().Destroy(&gameObject());
        return;
    }
    instance = this;
    if (!transform().parent()) engine().scene().DontDestroyOnLoad(&gameObject());
    isInit = true;
    userProfile = gameObject().GetComponent<UserProfileController>();
    if (!userProfile) userProfile = gameObject().AddComponent<UserProfileController>();
    if (!dataShop) ks::Log::Warning("data manager: no catalogue given, the player data stays empty");
    userProfile->Init(this);
    eventManager = gameObject().GetComponent<EventManager>();
    if (!eventManager) eventManager = gameObject().AddComponent<EventManager>();
}

void DataManager::YouGetNewAchivement(int id) {
    if (!userProfile) return;
    userProfile->AddQuantityAchivement(id, 1);
    userProfile->NotifyNewAchivement(id);
}

void DataManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DataManager::LoadLevel(const std::string& name) {
    if (loadBehindFade && loadBehindFade(name)) return;
    engine().LoadSceneAsync(name);
}

void DataManager::LoadLevel(const std::string& name, UICanvasKey firstScreen) {
    fisrtLayer = firstScreen;
    LoadLevel(name);
}
