#include "app/ExpectedLoadout.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GameTestSession.h"
#include "app/scenes/GamePlayScene.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

// A level started with `--loadout expected` is played with the gear its stage record names, owned
// and equipped in the run's profile; without the option the profile keeps its own.
class LoadoutRun : public ::testing::Test {
protected:
    LoadoutRun() : engine(std::make_unique<ks::ManualClock>(), 5) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
        RegisterGamePlayScene(engine);
    }
    ~LoadoutRun() override { ExpectedLoadout::SetEnabled(false); }

    // Starts `level` and returns the profile once the level is under way (the first start writes
    // the loadout into the store the profile loads from, a later one through the loaded profile).
    const UserProfileController& Start(int level) {
        SetGamePlayStartLevel(level);
        EXPECT_TRUE(engine.LoadScene("GamePlay"));
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
        return *DataManager::instance->userProfile;
    }

    ks::Engine engine;

private:
    GameTestSession session_{engine, "ks_loadout"};
};

TEST_F(LoadoutRun, EachLevelGetsTheGearItsRecordNames) {
    struct Case {
        int level;
        bool rifle;  // the record names a gun other than the starting pistol
    };
    // A middle level first (a rifle at a level above 0 and gear, written into the store before the
    // profile loads), then the first level (back to the pistol, the gear taken off) and the last.
    for (const Case c : {Case{9, true}, Case{0, false}, Case{19, true}}) {
        SCOPED_TRACE(c.level);
        ExpectedLoadout::SetEnabled(true);
        const UserProfileController& profile = Start(c.level);
        const StageLoadout& want = DataManager::instance->dataShop->GetStage(c.level)->expectedLoadout;
        ASSERT_NE(want.gun, 0);
        EXPECT_EQ(want.gun != 100, c.rifle);
        const auto& slots = profile.dataPlayer.arrayItemEquipping;
        EXPECT_EQ(slots[0], want.gun);
        const AbsKorvaneItemInventory* gun = profile.GetItemInventory(want.gun);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->quantity, 1);
        EXPECT_EQ(gun->levelOfItem, want.gunLevel);
        // Gear slots hold exactly the record's gear; the rest are empty.
        std::array<int, 6> wanted{};
        for (int id : want.gear) wanted[static_cast<size_t>(id / 100 - 4)] = id;
        for (size_t slot = 1; slot < slots.size(); ++slot) {
            EXPECT_EQ(slots[slot], wanted[slot]) << "slot " << slot;
            if (wanted[slot]) {
                EXPECT_TRUE(profile.IsThisItemUnlocked(wanted[slot]));
            }
        }
    }
}

TEST_F(LoadoutRun, WithoutTheOptionTheProfileKeepsItsGear) {
    const UserProfileController& profile = Start(19);
    EXPECT_EQ(profile.dataPlayer.arrayItemEquipping[0], 100);
    for (size_t slot = 1; slot < 6; ++slot) EXPECT_EQ(profile.dataPlayer.arrayItemEquipping[slot], 0);
}

}  // namespace
