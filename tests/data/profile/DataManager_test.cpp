/*
 * Runs DataManager in a live engine and checks what it sets up: the profile with its event
 * manager, delayed scene loads, the remote config check, and the icons and object templates used
 * by screens. The fixture installs the settings store and a remote service first, since Ensure
 * starts the profile on whatever store is installed. Two registered scenes do nothing but note
 * their names in built, which is how a test sees a load happen. Waits run on engine time, moved by
 * Run in steps of 0.1 s, and the statics are reset around each test because the manager is reached
 * through DataManager::instance.
 */
#include "data/profile/DataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/profile/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
        // The roots are copied first so that destroying one cannot disturb the loop.
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        // Lets the pending destruction finish while the store and the statics are still in place.
        engine.Step(0.0f);
        DataManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.3 s gives 3 frames even if the product
        // falls just below 3.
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
    // Asking again hands back the same manager instead of starting a second profile.
    EXPECT_EQ(DataManager::Ensure(engine, ks::test::RealCatalogue()), data);
    // A scene that carries a second one: it destroys itself and the first stays.
    engine.Instantiate([](ks::GameObject& root) { root.AddComponent<DataManager>(); }, "Copy");
    engine.Step(0.0f);
    EXPECT_EQ(DataManager::instance, data);
    EXPECT_TRUE(data->IsAlive());
}

// No service installed: nothing is made up in its place, the check never answers and nothing is
// fetched, and play goes on.
TEST_F(DataManagerTest, WithoutAnInstalledRemoteServiceNothingIsFetched) {
    DataManager::SetRemoteService(nullptr);
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    ASSERT_NE(data, nullptr);
    Run(1.0);
    EXPECT_FALSE(data->isRemoteServiceInitialized);
    // The status begins at 7 and turns to 0 when the check succeeds, as a later test shows, so 7
    // means no answer came.
    EXPECT_EQ(data->dependencyStatus, 7);
    EXPECT_EQ(remote->GetActivations(), 0);
}

TEST_F(DataManagerTest, TwoLoadsWithinTheWaitLoadOnlyTheSecond) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    data->LoadLevel("First");
    Run(0.5);
    data->LoadLevel("Second", UICanvasKey::NONE);
    Run(0.9);
    // The first load was due at 1.0 s and the second at 1.5 s. The clock now stands at 1.4 s, so
    // an uncancelled first load would already show in built.
    EXPECT_TRUE(built.empty()) << "the second load waits its own second";
    Run(1.0);
    EXPECT_EQ(built, std::vector<std::string>{"Second"});
    // Zero is the handle's value when no load is waiting.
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
    // Long enough to reveal a fetch that repeats after the first.
    Run(25);
    EXPECT_EQ(remote->GetActivations(), 1) << "fetched once";
}

TEST_F(DataManagerTest, IconsComeFromTheCatalogue) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    EXPECT_EQ(data->dataResource.GetImageItem(703), std::optional<std::string>("icons/shoes_703"));
    EXPECT_EQ(data->dataResource.GetImageItem(100), std::optional<std::string>("icons/gun_100"));
    // An ID without an icon gives no value at all rather than an empty path, so callers must test
    // for it.
    EXPECT_EQ(data->dataResource.GetImageItem(0), std::nullopt);
    EXPECT_EQ(data->dataResource.GetImageItem(560), std::nullopt);
    EXPECT_EQ(data->dataResource.GetBaseDataIcon(USER_DATA_SIMPLE::KEY_CRATE_NORMAL), std::nullopt);
    EXPECT_EQ(data->dataResource.GetBaseDataIcon(USER_DATA_SIMPLE::DIAMOND),
              std::optional<std::string>("icons/gems"));
}

// Each call makes its own line under the given parent; a look another subsystem registered first
// (the map's) is the one made, and a template that carries no line gives none and leaves nothing.
TEST_F(DataManagerTest, PathAndArrowLinesAreNewCopiesOfTheirTemplates) {
    // Registered before Ensure, which has to leave an existing template alone; the width of 0.5 is
    // the mark that tells this one apart.
    engine.templates().Register(
        "PathArrow", [](ks::GameObject& root) { root.AddComponent<ks::LineRenderer>()->width = 0.5f; });
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    ASSERT_NE(data, nullptr);
    ks::GameObject* holder = engine.scene().CreateObject("Holder");
    ks::InstantiateParams under;
    under.parent = &holder->transform();
    ks::LineRenderer* first = data->dataResource.GetPathLineRender(engine, under);
    ks::LineRenderer* second = data->dataResource.GetPathLineRender(engine, under);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&first->gameObject(), &second->gameObject());
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    ks::LineRenderer* arrow = data->dataResource.GetArrowLineRender(engine, under);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->width, 0.5f) << "the look registered first is kept";

    // Registering a name again replaces its template, so the next path line is copied from an
    // object without a LineRenderer.
    engine.templates().Register("PathLine", [](ks::GameObject&) {});
    const int children = holder->transform().childCount();
    EXPECT_EQ(data->dataResource.GetPathLineRender(engine, under), nullptr);
    // Destruction is carried out in the step, so the child count is compared after it.
    engine.Step(0.0f);
    EXPECT_EQ(holder->transform().childCount(), children) << "the lineless copy is destroyed";
}

// The reward element carries the icon, the amount and a hidden first-time mark, and the part the
// game-over screen adds to it runs on every copy.
TEST_F(DataManagerTest, TheRewardElementTemplateIsRegisteredWithItsParts) {
    DataManager* data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    ASSERT_NE(data, nullptr);
    const std::string name = data->dataResource.itemUITemplate;
    bool partRan = false;
    // The part is added after Ensure registered the template and still runs on copies made later.
    // It holds partRan by reference, so no copy may be made once the test body has ended.
    engine.templates().AddPart(name, "screen", [&](ks::GameObject&) { partRan = true; });
    ks::GameObject* element = engine.Instantiate(name);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(partRan);
    ks::Transform* icon = element->transform().Find(DataResource::kItemIcon);
    ks::Transform* amount = element->transform().Find(DataResource::kItemAmount);
    ks::Transform* first = element->transform().Find(DataResource::kItemFirstTime);
    ASSERT_TRUE(icon && amount && first);
    EXPECT_NE(icon->gameObject().GetComponent<ks::Image>(), nullptr);
    EXPECT_NE(amount->gameObject().GetComponent<ks::Text>(), nullptr);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_NE(data->GetCounter(), nullptr) << "the counter template is there too";
}

}  // namespace
