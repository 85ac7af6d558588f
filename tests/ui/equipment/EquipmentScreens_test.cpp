/*
 * Drives the equipment tab, its information and fusion screens, the upgrade popup and the skeleton
 * previews through a running lobby. Each test builds an EquipmentFixture, which sets up the
 * profile and ads, opens the lobby and stops on the upgrade tab. The tests then press buttons by
 * name or path, advance frames so that layers and tweens can move on, and compare the profile, the
 * visible elements and the layer stack. Profile, settings, ad manager and canvas are shared
 * through static instances, so changes made before the lobby opens are what its screens find when
 * they start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/profile/PlayerPrefManager.h"
#include "monetization/AdManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/services/LocalAdsService.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/equipment/EquipmentRules.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/equipment/ItemInformationScreenController.h"
#include "ui/equipment/ItemInformationView.h"
#include "ui/equipment/SkeletonCharacterItemEquiper.h"
#include "ui/equipment/SkeletonEquipSkinInGame.h"
#include "ui/equipment/TabItemElement.h"
#include "ui/equipment/UI_FuseController.h"
#include "ui/lobby/LobbyFixture.h"

namespace {

// The lobby with the equipment layers, on the upgrade tab; `prepare` runs on the profile first.
class EquipmentFixture : public LobbyFixture {
public:
    // Order matters here: the templates are registered and the ad manager is published before the
    // lobby opens, and `prepare` has changed the profile by the time the tab starts. An empty
    // `prepare` is skipped. The 40 frames after the tap let the tab change finish before a test
    // looks at it.
    explicit EquipmentFixture(const std::function<void(UserProfileController&)>& prepare = {},
                              ks::LocalAdsMode mode = ks::LocalAdsMode::Watch) {
        EquipmentTemplates::Register(engine);
        service = std::make_unique<ks::LocalAdsService>(mode);
        ads = std::make_unique<AdManager>(*service, AdIds{"app", "banner", "inter", "video"});
        AdManager::instance = ads.get();
        ads->Open();
        if (prepare) prepare(profile());
        Open([](UICanvasController& ui) { ui.data = LayerTemplates::GetData(); });
        lobby->MoveToShop();
        Frames(5);
        Tap("TabButton_1");
        Frames(40);
    }
    // The static pointer is cleared first, so the base fixture's teardown, which runs after this
    // body, finds null and not a destroyed manager. The manager goes before the service because it
    // was built on a reference to it.
    ~EquipmentFixture() {
        AdManager::instance = nullptr;
        ads.reset();
        service.reset();
    }
    // Ads and scene advance together, with the ads ticked first; 60 frames make one second of ad
    // time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (ads) ads->Tick(1.0 / 60.0);
            Step();
        }
    }
    // Null when no element has that name or it carries no TabItemElement.
    TabItemElement* Row(int k) {
        ks::GameObject* o = Find("ItemRow_" + std::to_string(k));
        return o ? o->GetComponent<TabItemElement>() : nullptr;
    }
    // Uses activeInHierarchy, so an element under a hidden parent counts as hidden. A path that
    // finds nothing also gives false, so a false result alone does not prove that the element
    // exists.
    bool Shown(const std::string& path) {
        ks::GameObject* o = ks::UiAutomation::FindElement(engine, path);
        return o && o->activeInHierarchy();
    }
    // Takes a path because each row has buttons of the same names, such as BtnBuy. A missing or
    // hidden button is not pressed; otherwise the result is what Press reports.
    bool TapPath(const std::string& path) {
        ks::GameObject* o = ks::UiAutomation::FindElement(engine, path);
        ks::Button* b = o ? o->GetComponent<ks::Button>() : nullptr;
        return b && o->activeInHierarchy() && b->Press();
    }
    int Coins() { return profile().GetBaseItem(USER_DATA_SIMPLE::COIN); }
    // Reads the trial key of an item: 1 while a trial is held, 0 when it has ended or was never
    // written.
    int Trial(int id) { return store->GetInt(PlayerPrefManager::KeyTryAmountItem(id), 0); }

    std::unique_ptr<ks::LocalAdsService> service;
    std::unique_ptr<AdManager> ads;
};

// Depth-first search below `o`: each child is checked before its own subtree, `o` itself is not,
// and null means no match. It keeps a search inside one layer when another layer holds elements of
// the same name.
ks::GameObject* FindDeep(ks::GameObject& o, const std::string& name) {
    for (ks::Transform* c : o.transform().children()) {
        if (c->gameObject().name == name) return &c->gameObject();
        if (ks::GameObject* found = FindDeep(c->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(EquipmentTab, RowsShowTheTypeAndHideTheRest) {
    EquipmentFixture f;
    EXPECT_EQ(f.Row(0)->idItem, 100);
    EXPECT_EQ(f.Row(7)->idItem, 107);
    ASSERT_TRUE(f.Tap("TypeTab_1"));
    f.Frames(1);
    // Four hats: the four gun rows below them are hidden and keep no item.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.Row(k)->gameObject().activeSelf(), k < 4);
        // Guns count from 100 and hats from 500, so row 2 holds 502, while row 5 is hidden and its
        // id is reset to 0.
        EXPECT_EQ(f.Row(k)->idItem, k < 4 ? 500 + k : 0);
    }
    EXPECT_TRUE(f.Shown("ItemRow_0/BtnBuy"));
    EXPECT_EQ(f.Row(2)->txtPriceBuy->text, "3500");
    // The slot button of a type shows that type.
    ASSERT_TRUE(f.Tap("Slot_0"));
    f.Frames(1);
    EXPECT_EQ(f.Row(0)->idItem, 100);
}

TEST(EquipmentTab, BuyThenEquipShowsTheChangeAndTheSlot) {
    // The amount is added to the 1000 coins a profile starts with. From 2000, the 500 left after
    // buying hat 501 mean a price of 1500.
    EquipmentFixture f([](UserProfileController& p) { p.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 1000); });
    ASSERT_TRUE(f.Tap("TypeTab_1"));
    f.Frames(1);
    ASSERT_TRUE(f.TapPath("ItemRow_1/BtnBuy"));
    EXPECT_EQ(f.Coins(), 500);
    EXPECT_TRUE(f.Shown("ItemRow_1/BtnEquip"));
    EXPECT_FALSE(f.Shown("ItemRow_1/BtnBuy"));
    ASSERT_TRUE(f.TapPath("ItemRow_1/BtnEquip"));
    EXPECT_EQ(f.profile().dataPlayer.arrayItemEquipping[1], 501);
    EXPECT_TRUE(f.Shown("ItemRow_1/ObjEquipped"));
    EXPECT_TRUE(f.Shown("Slot_1/Background"));
    EXPECT_TRUE(f.Shown("Slot_1/Badge"));
    EXPECT_TRUE(f.Shown("StatChange/Increase"));
}

// A purchase beyond the player's coins changes neither coins nor inventory; it moves the lobby
// from the upgrade page to page 0.
TEST(EquipmentTab, TooFewCoinsSwipesToTheGems) {
    EquipmentFixture f;
    ASSERT_TRUE(f.TapPath("ItemRow_7/BtnBuy"));
    f.Frames(70);
    EXPECT_EQ(f.Coins(), 1000);
    EXPECT_FALSE(f.profile().IsThisItemUnlocked(107));
    // The lobby is on the shop page.
    EXPECT_EQ(f.lobby->tabView->currentIndexChooser, 0);
}

// The trials are written in `prepare` because the tab ends them as it starts. Gun 104 is on trial
// and equipped, so its slot falls back to start gun 100; hat 502 is on trial but not worn, so only
// its key is cleared. The owned hat 500 must stay equipped.
TEST(EquipmentTab, StartingTheTabEndsTrials) {
    EquipmentFixture f([](UserProfileController& p) {
        ks::Settings* s = ks::Settings::Instance();
        s->SetInt(PlayerPrefManager::KeyTryAmountItem(104), 1);
        p.SetSlotEquipment(0, 104);
        s->SetInt(PlayerPrefManager::KeyTryAmountItem(502), 1);
        p.AddNewItem(500, 0, 0);
        p.SetSlotEquipment(1, 500);
    });
    EXPECT_EQ(f.profile().dataPlayer.arrayItemEquipping[0], 100);
    EXPECT_EQ(f.Trial(104), 0);
    EXPECT_EQ(f.Trial(502), 0);
    EXPECT_EQ(f.profile().dataPlayer.arrayItemEquipping[1], 500);
    EXPECT_TRUE(f.profile().IsThisItemUnlocked(500));
}

TEST(EquipmentTab, ATrialByVideo) {
    const struct {
        const char* name;
        bool hasAds;
        ks::LocalAdsMode mode;
        int key;
        bool warning;
    } cases[] = {
        {"no video", false, ks::LocalAdsMode::Watch, 0, true},
        {"skipped", true, ks::LocalAdsMode::Skip, 0, false},
        {"watched", true, ks::LocalAdsMode::Watch, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentFixture f({}, c.mode);
        // Cleared only after the lobby has opened. Frames still ticks the fixture's own manager,
        // but the screen finds none and shows the warning popup.
        if (!c.hasAds) AdManager::instance = nullptr;
        f.Frames(30);
        ASSERT_TRUE(f.TapPath("ItemRow_2/BtnTry"));
        // A second tap while the video shows is refused: the key is written once, by the payout.
        f.TapPath("ItemRow_2/BtnTry");
        // 600 frames are ten seconds of ad time, in which the video must end and pay out, or be
        // skipped, before the key is read.
        f.Frames(600);
        EXPECT_EQ(f.Trial(102), c.key);
        EXPECT_EQ(f.Row(2)->IsOwnedShown(), c.key == 1);
        EXPECT_EQ(UICanvasController::Instance->IsLayerExisted(UICanvasKey::POPUP), c.warning);
    }
}

TEST(EquipmentScreens, UnequippingTheGunLeavesTheStartGun) {
    EquipmentFixture f([](UserProfileController& p) {
        // The second argument is the level, which the information screen prints as "Level : 3/25".
        p.AddNewItem(101, 3, 1);
        p.SetSlotEquipment(0, 101);
    });
    ASSERT_TRUE(f.TapPath("ItemRow_1/BtnInfo"));
    f.Frames(40);
    auto* info = dynamic_cast<ItemInformationScreenController*>(
        UICanvasController::Instance->GetLayer(UICanvasKey::ITEM_INFORMATION));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->itemView->txtNameAndLevel->text, "<#61DB0C>DE</color>\nLevel : 3/25");
    EXPECT_EQ(info->itemView->txtEquip->text, "Unequip");
    ASSERT_TRUE(f.Tap("BtnEquipOrUnEquip"));
    f.Frames(40);
    // Slot 0 never stays empty: unequipping 101 puts start gun 100 there, while 101 remains owned
    // and can be equipped again.
    EXPECT_EQ(f.profile().dataPlayer.arrayItemEquipping[0], 100);
    // The tab follows: the start gun's row is the equipped one.
    EXPECT_TRUE(f.Shown("ItemRow_0/ObjEquipped"));
    EXPECT_TRUE(f.Shown("ItemRow_1/BtnEquip"));
}

// Fusion needs three free copies. Four hats are added and 503 is worn, which leaves exactly 500,
// 501 and 502 to choose; Combine stays disabled with none or two chosen.
TEST(EquipmentScreens, FuseThreeHats) {
    EquipmentFixture f([](UserProfileController& p) {
        for (int id : {500, 501, 502, 503}) p.AddNewItem(id, 2, 0);
        p.SetSlotEquipment(1, 503);
    });
    ASSERT_TRUE(f.Tap("BtnFuse"));
    f.Frames(40);
    auto* fuse = UICanvasController::Instance->GetLayer<UI_FuseController>();
    ASSERT_NE(fuse, nullptr);
    // The equipped hat is locked; the gun (equipped) too.
    EXPECT_FALSE(f.Tap("FuseItem_503"));
    EXPECT_FALSE(fuse->IsCombineEnabled());
    for (const char* id : {"FuseItem_500", "FuseItem_501"}) ASSERT_TRUE(f.Tap(id));
    EXPECT_FALSE(fuse->IsCombineEnabled());
    EXPECT_FALSE(f.Shown("FuseSlot_2"));
    ASSERT_TRUE(f.Tap("FuseItem_502"));
    EXPECT_TRUE(f.Shown("FuseSlot_2"));
    // A tapped slot gives its copy back, and the copy goes into the first empty slot again.
    ASSERT_TRUE(f.Tap("FuseSlot_0"));
    EXPECT_FALSE(fuse->IsCombineEnabled());
    // With slot 0 emptied, the chosen id is taken from the next filled slot, so it becomes 501
    // until 500 returns.
    EXPECT_EQ(fuse->ChoosedID(), (Int2{501, 0}));
    ASSERT_TRUE(f.Tap("FuseItem_500"));
    EXPECT_EQ(fuse->listItemToCombine[0], (Int2{500, 0}));
    ASSERT_TRUE(f.Tap("BtnCombine"));
    // The hat in slot 0 is the one that survives: 500 goes from rank 0 to 1, and 501 and 502 are
    // used up.
    EXPECT_EQ(f.profile().GetItemInventory(500)->rankOfItem, 1);
    EXPECT_FALSE(f.profile().IsThisItemUnlocked(501));
    EXPECT_FALSE(f.profile().IsThisItemUnlocked(502));
    EXPECT_TRUE(f.Shown("FuseResult"));
    EXPECT_EQ(fuse->dictItem.count(Int2{501, 0}), 0u);
    EXPECT_EQ(fuse->dictItem.count(Int2{500, 0}), 1u);
}

TEST(EquipmentPopup, TooFewCoinsWarnsAndStays) {
    EquipmentFixture f;
    // A trial unlocked before the popup opens is not ended by it.
    f.store->SetInt(PlayerPrefManager::KeyTryAmountItem(104), 1);
    // Gun 104 is never added to the inventory, so its trial key alone lets it be equipped. Both
    // steps come after the fixture is built, because the starting tab would clear the key and put
    // gun 100 back.
    ASSERT_TRUE(EquipmentRules::Equip(f.profile(), 104));
    ASSERT_NE(UICanvasController::Instance->ShowLayer(UICanvasKey::UPGRADE_POPUP), nullptr);
    f.Frames(40);
    auto* popup = UICanvasController::Instance->GetLayer(UICanvasKey::UPGRADE_POPUP);
    ASSERT_NE(popup, nullptr);
    // The tab behind the popup has an ItemRow_7 too, so the search starts from the popup's own
    // object.
    ks::GameObject* buy = FindDeep(popup->gameObject(), "ItemRow_7");
    ASSERT_NE(buy, nullptr);
    buy = FindDeep(*buy, "BtnBuy");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->GetComponent<ks::Button>()->Press());
    f.Frames(70);
    EXPECT_EQ(f.Coins(), 1000);
    EXPECT_TRUE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::POPUP));
    EXPECT_TRUE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::UPGRADE_POPUP));
    // Unlike the same refusal on the tab, this one leaves the lobby on page 1 and keeps the popup
    // open under the message.
    EXPECT_EQ(f.lobby->tabView->currentIndexChooser, 1);
    EXPECT_EQ(f.profile().dataPlayer.arrayItemEquipping[0], 104);
    EXPECT_EQ(f.Trial(104), 1);
}

TEST(EquipmentPreview, SetSkinGunTwiceBuildsTheLastGun) {
    EquipmentFixture f;
    auto* preview = f.Find("Preview")->GetComponent<SkeletonCharacterItemEquiper>();
    f.Frames(2);
    // Counted after two frames, so builds left over from opening the tab are not mistaken for
    // those of the calls below.
    const int before = preview->GetBuildCount();
    preview->SetSkinGun("icons/gun_104", WeaponType::Rifle);
    preview->SetSkinGun("icons/gun_106", WeaponType::Sniper);
    f.Frames(2);
    // Two calls between frames cost one rebuild, and it uses the last gun asked for, 106.
    EXPECT_EQ(preview->GetBuildCount(), before + 1);
    const ks::Skeleton& sk = preview->skeletonDisplay->GetAnimation()->GetSkeleton();
    const ks::Attachment* gun = sk.GetAttachment(sk.GetData().FindSlot("gun"), "gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->region, "icons/gun_106");
    // A kind with no gun look leaves the preview as it is.
    preview->SetSkinGun("icons/gun_108", WeaponType::Melee);
    f.Frames(2);
    EXPECT_EQ(preview->GetBuildCount(), before + 1);
    EXPECT_EQ(sk.GetAttachment(sk.GetData().FindSlot("gun"), "gun")->region, "icons/gun_106");
}

// The soldier is created straight in the lobby's scene. Its component must replace the weapon
// kind's generic gun with the icon of the equipped one, for example "pistol" with "icons/gun_101".
TEST(EquipmentPreview, TheSoldierInALevelHoldsItsEquippedGun) {
    const struct {
        int gun;
        const char* kindSkin;
    } cases[] = {{101, "pistol"}, {104, "rifle"}, {106, "sniper"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        EquipmentFixture f([&c](UserProfileController& p) {
            p.AddNewItem(c.gun, 0, 0);
            p.SetSlotEquipment(0, c.gun);
        });
        ks::GameObject* soldier = f.engine.scene().CreateObject("Soldier");
        auto* renderer = soldier->AddComponent<ks::SkeletonRenderer>();
        ASSERT_TRUE(renderer->SetSkeleton("skeletons/player_1.json"));
        // The level gives the soldier its weapon kind's skin before the first frame.
        ASSERT_TRUE(renderer->GetAnimation()->ApplySkin(c.kindSkin));
        auto* equip = soldier->AddComponent<SkeletonEquipSkinInGame>();
        f.Frames(1);
        const ks::Skeleton& sk = renderer->GetAnimation()->GetSkeleton();
        const int slot = sk.GetData().FindSlot("gun");
        const ks::Attachment* gun = sk.GetAttachment(slot, "gun");
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->type, ks::AttachmentType::Region);
        EXPECT_EQ(gun->region, "icons/gun_" + std::to_string(c.gun));
        EXPECT_EQ(equip->GetShownGun(), gun->region);
        // The kind's outline behind the gun no longer shows.
        EXPECT_EQ(sk.GetAttachment(sk.GetData().FindSlot("gun_edge"), "gun")->color.a, 0.0f);
        // The copy keeps where the kind's skin holds its gun.
        const ks::Attachment* kind = sk.GetData().FindSkin(c.kindSkin)->FindAttachment(slot, "gun");
        EXPECT_EQ(gun->rotation, kind->rotation);
        EXPECT_EQ(gun->offset.y, kind->offset.y);
    }
}
