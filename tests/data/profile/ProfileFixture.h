#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FailingSettings.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/EventManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/storage/Settings.h"

namespace ks::test {

// A screen that listens to the profile and can be destroyed.
struct ListenerOwner : ks::Object {
    void Destroy() { MarkDead(); }
};

// The real catalogue, loaded once per test program.
inline std::shared_ptr<const DataShopController> RealCatalogue() {
    static std::shared_ptr<const DataShopController> shop = [] {
        auto loaded = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *loaded, report);
        return std::shared_ptr<const DataShopController>(loaded);
    }();
    return shop;
}

// A profile as the game starts it (data manager, event manager, real catalogue) over an in-memory
// store that can be told to fail. `prepare` fills the store before the start.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ks::Log::SetQuiet(true);
        ks::Settings::SetInstance(&store);
    }
    void TearDown() override {
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }

    UserProfileController& Start() {
        manager = std::make_unique<DataManager>();
        manager->dataShop = RealCatalogue();
        events = std::make_unique<EventManager>();
        manager->eventManager = events.get();
        profile = std::make_unique<UserProfileController>();
        manager->userProfile = profile.get();
        profile->Init(manager.get());
        return *profile;
    }

    int Stored(USER_DATA_SIMPLE kind) const {
        return store.GetInt(PlayerPrefManager::KeyDataUserSimple(kind));
    }

    FailingSettings store;
    std::unique_ptr<DataManager> manager;
    std::unique_ptr<EventManager> events;
    std::unique_ptr<UserProfileController> profile;
};

}  // namespace ks::test
