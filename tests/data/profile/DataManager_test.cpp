#include "data/profile/DataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/profile/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/LocalRemoteConfigService.h"

namespace {

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ks::Log::SetQuiet(true);
        ks::Settings::SetInstance(&store);
        DataManager::ResetStatics();
        DataManager::SetRemoteService(remote);
        for (const char* name : {"First", "Second"})
            engine.RegisterScene(name, [this, name](ks::Engine&) { built.emplace_back(name); });
    }
    void TearDown() override {
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) engine.Step(0.1f);
    }

    ks::test::FailingSettings store;
    std::shared_ptr<ks::LocalRemoteConfigService> remote = std::make_shared<ks::LocalRemoteConfigService>();
    ks::Engine engine;
    std::vector<std::string> built;
};

TEST_F(DataManagerTest, StartsTheProfileBesideItsEventManagerAndKeepsOneInstance) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(DataManager::instance, data);
    ASSERT_NE(data->userProfile, nullptr);
    EXPECT_EQ(data->userProfile->GetEventManager(), data->eventManager);
    EXPECT_EQ(data->userProfile->dataPlayer.coin, 1000);
    EXPECT_EQ(DataManager::Ensure(engine, ks::test::RealCatalogue()), data);
    // A scene that carries a second one: it destroys itself and the first stays.
    engine.Instantiate([](ks::GameObject& root) { root.AddComponent<DataManager>(); }, "Copy");
    engine.Step(0.0f);
    EXPECT_EQ(DataManager::instance, data);
    EXPECT_TRUE(data->IsAlive());
}

TEST_F(DataManagerTest, TwoLoadsWithinTheWaitLoadOnlyTheSecond) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    data->LoadLevel("First");
    Run(0.5);
    data->LoadLevel("Second", UICanvasKey::NONE);
    Run(0.9);
    EXPECT_TRUE(built.empty()) << "the second load waits its own second";
    Run(1.0);
    EXPECT_EQ(built, std::vector<std::string>{"Second"});
    EXPECT_EQ(data->coLoadScene, 0u);
    EXPECT_EQ(DataManager::instance, data) << "the data manager survives the load";
}

TEST_F(DataManagerTest, TheRemoteServiceIsCheckedFetchedAndActivatedOnTheMainThread) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    EXPECT_EQ(data->dependencyStatus, 7);
    EXPECT_FALSE(data->isRemoteServiceInitialized);
    Run(0.3);
    EXPECT_EQ(data->dependencyStatus, 0);
    EXPECT_TRUE(data->isRemoteServiceInitialized);
    EXPECT_EQ(remote->GetActivations(), 1);
    Run(25);
    EXPECT_EQ(remote->GetActivations(), 1) << "fetched once";
}

TEST_F(DataManagerTest, IconsComeFromTheCatalogue) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    EXPECT_EQ(data->dataResource.GetImageItem(703), std::optional<std::string>("icons/shoes_703"));
    EXPECT_EQ(data->dataResource.GetImageItem(100), std::optional<std::string>("icons/gun_100"));
    EXPECT_EQ(data->dataResource.GetImageItem(0), std::nullopt);
    EXPECT_EQ(data->dataResource.GetImageItem(560), std::nullopt);
    EXPECT_EQ(data->dataResource.GetBaseDataIcon(USER_DATA_SIMPLE::KEY_CRATE_NORMAL), std::nullopt);
    EXPECT_EQ(data->dataResource.GetBaseDataIcon(USER_DATA_SIMPLE::DIAMOND),
              std::optional<std::string>("icons/gems"));
}

}  // namespace
