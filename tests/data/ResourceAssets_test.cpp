/*
 * Loads the shipped catalogue and its resource lists, and checks that they are clean and agree
 * with each other, then that faulty copies are reported precisely. ShippedContent loads the
 * catalogue into a static shop_ that its tests share, and BrokenResources builds on it to run one
 * test body over a table of faults. Each fault is written into a scratch copy, loaded, and looked
 * for in the ContentReport by its field path. The shipped files are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ResourceAssetsLoader.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(KS_SOURCE_DIR) + "/assets";

class ShippedContent : public ::testing::Test {
protected:
    // BrokenResources inherits this, and as a suite of its own runs it again, so in one run Load
    // can be given a shop_ that is already filled.
    static void SetUpTestSuite() {
        ContentReport report;
        ASSERT_TRUE(CatalogueLoader::Load(kAssets + "/catalogue", shop_, report)) << report.ToText();
        ASSERT_TRUE(report.IsClean()) << report.ToText();
    }
    static DataShopController shop_;
};
DataShopController ShippedContent::shop_;

// Every list lines up with what it is indexed by, and names the same sprites the catalogue does.
TEST_F(ShippedContent, ResourceAssetsLoadCleanAndAgreeWithTheCatalogue) {
    ResourceAssets res;
    ContentReport report;
    ASSERT_TRUE(ResourceAssetsLoader::Load(kAssets, shop_, res, report));
    EXPECT_TRUE(report.IsClean()) << report.ToText();
    // The resource lists are matched by position, and at() throws when one is shorter than the
    // catalogue, which fails the test instead of reading past the end.
    for (size_t k = 0; k < shop_.listWeaponShopData.size(); ++k)
        EXPECT_EQ(res.upgrade.listSpriteWeaponItemSkin.at(k), shop_.listWeaponShopData[k].icon) << k;
    for (size_t i = 0; i < shop_.listDataPlayerShop.size(); ++i) {
        EXPECT_EQ(res.chooseCharacter.listAvatarCharacter.at(i), shop_.listDataPlayerShop[i].icon) << i;
        EXPECT_EQ(res.chooseCharacter.listNameCharacter.at(i), shop_.listDataPlayerShop[i].nameItem) << i;
    }
    ASSERT_EQ(res.taskOnline.rewardCheckPoint.size(), shop_.rewardCheckPoint.size());
    EXPECT_EQ(res.taskOnline.rewardCheckPoint[0].minutesCheckPoint,
              shop_.rewardCheckPoint[0].minutesCheckPoint);
}

// The shop's listing of a gem product grants what the store's gem pack of that product grants.
TEST_F(ShippedContent, InAppGemProductsMatchTheirGemPacks) {
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(shop_.listInappShopData.empty());
    for (const InAppShopData& p : shop_.listInappShopData) {
        if (p.type != InAppProductType::GEM) continue;
        // Product and pack are linked by indexInApp, not by position. The search runs to the end,
        // so with duplicates the last pack counts.
        const ShopDataGemPack* pack = nullptr;
        for (const ShopDataGemPack& g : shop_.listGemPack)
            if (g.indexInApp == p.id) pack = &g;
        ASSERT_NE(pack, nullptr) << "no gem pack for product " << p.id;
        EXPECT_EQ(p.quantity, pack->amountGem) << p.nameItem;
        EXPECT_EQ(p.icon, pack->icon) << p.nameItem;
    }
}

// A product of a kind the shop does not know is reported with its field; the rest still loads.
TEST(InAppShopData, AnUnknownProductTypeIsReported) {
    const fs::path dir = UniqueTestDir("ks_inapp");
    fs::remove_all(dir);
    // Without options, copying a folder creates the target and copies the files directly in it,
    // not its subfolders. It fails on files that already exist, which is why the folder is removed
    // first.
    fs::copy(kAssets + "/catalogue", dir);
    // The temporary input stream closes at the end of this statement, before the same file is
    // rewritten; the temporary output stream likewise closes before Load reads it.
    nlohmann::json shop = nlohmann::json::parse(std::ifstream(dir / "shop.json"));
    shop["listInappShopData"][1]["type"] = "VOUCHER";
    std::ofstream(dir / "shop.json") << shop.dump();
    DataShopController out;
    ContentReport report;
    CatalogueLoader::Load(dir.string(), out, report);
    ASSERT_EQ(report.GetProblems().size(), 1u) << report.ToText();
    EXPECT_EQ(report.GetProblems()[0].field, "listInappShopData[1].type");
    EXPECT_NE(report.GetProblems()[0].message.find("VOUCHER"), std::string::npos);
    EXPECT_EQ(out.listInappShopData.size(), out.listGemPack.size());
    fs::remove_all(dir);
}

struct BrokenResource {
    const char* name;
    // A merge patch replaces an array whole and removes a key set to null. So a one-entry
    // listAvatarCharacter really leaves one avatar, and `"UpgradeResource": null` takes the
    // section out.
    const char* patch;  // JSON merge patch on the shipped file
    const char* field;  // the field the problem must name
};

// A copy of the shipped file in a folder of its own, with one fault patched in.
class BrokenResources : public ShippedContent, public ::testing::WithParamInterface<BrokenResource> {};

// Only the resource file is copied, since the catalogue it is checked against comes from the
// already loaded shop_. The patched file remains valid JSON, so what is tested is the check of its
// content, not the parser.
TEST_P(BrokenResources, AreReportedWithTheirField) {
    const fs::path dir = UniqueTestDir("ks_resources");
    fs::remove_all(dir);
    fs::create_directories(dir / "catalogue");
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(kAssets + "/catalogue/resources.json"));
    doc.merge_patch(nlohmann::json::parse(GetParam().patch));
    std::ofstream(dir / "catalogue/resources.json") << doc.dump();
    ResourceAssets res;
    ContentReport report;
    ResourceAssetsLoader::Load(dir.string(), shop_, res, report);
    EXPECT_TRUE(report.HasContentProblems()) << report.ToText();
    bool named = false;
    // One matching problem is enough, because a single fault may bring others with it. The field
    // is matched by its beginning: the "Typo" row names just `SpinningResource`, which covers a
    // problem reported on the section or on a field inside it.
    for (const ContentProblem& p : report.GetProblems())
        named |= p.kind == ProblemKind::Content && p.file == "catalogue/resources.json" &&
                 p.field.starts_with(GetParam().field);
    EXPECT_TRUE(named) << report.ToText();
    fs::remove_all(dir);
}

// The last argument names each test after its row, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenResources,
    ::testing::Values(
        BrokenResource{"UnknownWeaponType",
                       R"({"ChooseCharacterData": {"listWeaponType": ["Pistol", "Laser", "Rifle"]}})",
                       "ChooseCharacterData.listWeaponType[1]"},
        BrokenResource{"BadTint",
                       R"({"UpgradeResource": {"listMaterialCharacter": ["FFFFFF", "red", "00FF00"]}})",
                       "UpgradeResource.listMaterialCharacter[1]"},
        BrokenResource{"OneCharacterShort",
                       R"({"ChooseCharacterData": {"listAvatarCharacter": ["icons/char_1"]}})",
                       "ChooseCharacterData.listAvatarCharacter"},
        BrokenResource{"WheelIconMissing", R"({"SpinningResource": {"listIconSpinReward": ["icons/cash"]}})",
                       "SpinningResource.listIconSpinReward"},
        BrokenResource{"PageWithoutButtons",
                       R"({"LobbyResource": {"listButtonsOnMap": [{"listButton": [[0, 0]]}]}})",
                       "LobbyResource.listButtonsOnMap[0].listButton"},
        BrokenResource{"ButtonNotAPoint",
                       R"({"LobbyResource": {"listButtonsOnMap": [{"listButton": [[0], 1, 2]}]}})",
                       "LobbyResource.listButtonsOnMap[0].listButton[0]"},
        BrokenResource{"BackgroundsUnlikePages",
                       R"({"LobbyResource": {"listImageBGMaps": ["ui/panel", "ui/panel"]}})",
                       "LobbyResource.listImageBGMaps"},
        BrokenResource{"SectionMissing", R"({"UpgradeResource": null})", "UpgradeResource"},
        BrokenResource{"Typo", R"({"SpinningResource": {"listIconSpinRewards": []}})", "SpinningResource"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here Load itself must return false, and the text must name the file, since a bare failure would
// not tell which one to look for.
TEST(ResourceAssetsLoader, AMissingFileSaysSo) {
    DataShopController shop;
    ResourceAssets res;
    ContentReport report;
    EXPECT_FALSE(ResourceAssetsLoader::Load("/nonexistent/assets", shop, res, report));
    EXPECT_NE(report.ToText().find("catalogue/resources.json"), std::string::npos) << report.ToText();
}

}  // namespace
