#pragma once
#include <memory>
#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "platform/services/LocalAdsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/InLevelLayerTemplates.h"

// A hand-made level with the real in-level screens, an ads manager over the local stand-in (in the
// mode a test chooses) ticked with the frames, and the analytics events kept.
class InLevelFixture : public level_test::LevelFixture {
protected:
    InLevelFixture() {
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        InLevelLayerTemplates::Register(engine);
        data->dataResource.RegisterTemplates(engine);
        AnalyticHelper::SetSink([this](std::string_view e) { events.emplace_back(e); });
    }
    ~InLevelFixture() override {
        AdManager::instance = nullptr;
        ads.reset();
        service.reset();
    }

    void StartWithAds(ks::LocalAdsMode mode,
                      level_test::LevelLayout layout = level_test::Layout(ks::Vec2{0, 0}, {{0, 40}})) {
        // A second level of the same test: the old manager goes before the service it holds.
        AdManager::instance = nullptr;
        ads.reset();
        service = std::make_unique<ks::LocalAdsService>(mode);
        ads = std::make_unique<AdManager>(*service, AdIds{"app", "banner", "inter", "video"});
        AdManager::instance = ads.get();
        ads->Open();
        StartLevel(layout);
        ui->data = LayerTemplates::GetData();
        Frames(10);
    }
    // Frames of 0.05 s, the ads manager ticked with each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (ads) ads->Tick(0.05);
            Step(0.05f);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / 0.05f + 0.5f)); }
    // The element of this name anywhere under `t`, or null.
    static ks::Transform* FindDeep(const ks::Transform& t, const std::string& name) {
        for (ks::Transform* c : t.children()) {
            if (c->gameObject().name == name && c->gameObject().IsAlive()) return c;
            if (ks::Transform* found = FindDeep(*c, name)) return found;
        }
        return nullptr;
    }
    ks::Button* FindButton(const AbsUICanvas* layer, const char* name) {
        ks::Transform* t = layer ? FindDeep(layer->transform(), name) : nullptr;
        return t ? t->gameObject().GetComponent<ks::Button>() : nullptr;
    }
    bool ButtonShown(const AbsUICanvas* layer, const char* name) {
        ks::Button* b = FindButton(layer, name);
        return b && b->gameObject().activeInHierarchy();
    }
    int Coins() const { return data->userProfile->GetBaseItem(USER_DATA_SIMPLE::COIN); }
    int Gems() const { return data->userProfile->dataPlayer.diamond; }
    UserProfileController& Profile() { return *data->userProfile; }

    std::unique_ptr<ks::LocalAdsService> service;
    std::unique_ptr<AdManager> ads;
    std::vector<std::string> events;
};
