#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LobbyWorld.h"
#include "data/profile/DataManager.h"
#include "data/profile/DateTimeCodec.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/WallClock.h"
#include "platform/services/LocalAdsService.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/rewards/RewardsTemplates.h"

// The lobby with the reward screens over a real store in a scratch folder, the real catalogue, a
// wall clock the test moves (noon, 24 December 2026, UTC), and an ads manager over the local
// stand-in that watches every video to the end. Frames are 1/60 s and tick the ads manager.
class RewardsFixture : public LobbyWorld {
public:
    static constexpr int64_t kNoon = 1798113600000;

    RewardsFixture() : LobbyWorld("ks_ui_rewards", 7) {
        ks::WallClock::SetSource([this] { return nowMillis; });
        RewardsTemplates::Register(engine);
        AnalyticHelper::SetSink([this](std::string_view e) { events.emplace_back(e); });
        service = std::make_unique<ks::LocalAdsService>(ks::LocalAdsMode::Watch);
        ads = std::make_unique<AdManager>(*service, AdIds{"app", "banner", "inter", "video"});
        AdManager::instance = ads.get();
        ads->Open();
        data = DataManager::Ensure(engine, shop);
        Step();
    }
    ~RewardsFixture() {
        // The scene's screens still hold the ads manager.
        DestroyScene();
        AdManager::instance = nullptr;
        ads.reset();
        service.reset();
    }

    UserProfileController& profile() { return *data->userProfile; }
    int Get(USER_DATA_SIMPLE kind) { return profile().GetBaseItem(kind); }
    // Sets a counter to `value` through the profile.
    void Set(USER_DATA_SIMPLE kind, int value) { profile().UpdateBaseItem(kind, value - Get(kind)); }

    // Opens the lobby as the start scene leaves it and lets its first layout run.
    LobbyController* Open() {
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        engine.Instantiate(LayerTemplates::kCanvasController);
        Step(2);
        ui = UICanvasController::Instance;
        Step(30);
        return ui ? ui->GetLayer<LobbyController>() : nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ads->Tick(1.0 / 60.0);
            engine.Step(1.0f / 60.0f);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(s * 60.0 + 0.5)); }
    // Steps until `done` holds; false after `most` frames.
    template <class F>
    bool StepUntil(F done, int most = 3000) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The wall clock moves on (the frames do not move it).
    void Forward(std::chrono::seconds s) { nowMillis += s.count() * 1000; }
    DateTimeCodec::TimePoint Now() const {
        return DateTimeCodec::TimePoint{} + std::chrono::milliseconds(nowMillis);
    }

    bool Shown(const std::string& name) {
        ks::GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    bool Tappable(const std::string& name) {
        ks::GameObject* object = Find(name);
        ks::Button* button = object ? object->GetComponent<ks::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }
    std::string TextOf(const std::string& name) {
        ks::GameObject* object = Find(name);
        ks::Text* text = object ? object->GetComponentInChildren<ks::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    bool IsCurrent(UICanvasKey key) {
        return ui && ui->GetLayer(key) && ui->GetLayer(key)->gameObject().activeInHierarchy();
    }
    template <class T>
    T* Layer() {
        return ui ? ui->GetLayer<T>() : nullptr;
    }
    std::string StoredString(std::string_view key) { return store->GetString(std::string(key), "<absent>"); }
    bool HasKey(std::string_view key) { return store->HasKey(std::string(key)); }
    int StoredInt(std::string_view key) { return store->GetInt(std::string(key)); }

    int64_t nowMillis = kNoon;
    std::unique_ptr<ks::LocalAdsService> service;
    std::unique_ptr<AdManager> ads;
    UICanvasController* ui = nullptr;
    std::vector<std::string> events;
};
