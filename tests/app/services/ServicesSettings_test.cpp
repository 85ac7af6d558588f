/*
 * Checks that LoadServicesSettings accepts the shipped settings file and refuses unusable ones
 * with a message that points at the cause. The shipped file is held against the game's own product
 * list, and the broken ones are written one after another to a single path in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDir.h"
#include "app/ServicesInstall.h"
#include "data/profile/StringHelper.h"

namespace ks {
namespace {

// The shipped settings name every id and price a product needs.
TEST(ServicesSettings, TheShippedFileHasEveryIdAndAPriceForEachProduct) {
    ServicesSettings s;
    std::string error;
    ASSERT_TRUE(LoadServicesSettings(KS_SOURCE_DIR "/assets/services/services.json", s, error)) << error;
    EXPECT_FALSE(s.storeIdentifier.empty());
    EXPECT_FALSE(s.videoId.empty());
    EXPECT_FALSE(s.interId.empty());
    // Walking the game's list rather than a copy of it makes a product added without a price fail
    // here, with its suffix in the output.
    for (std::string_view suffix : StringHelper::listInappIdProductSuffix)
        EXPECT_TRUE(s.prices.contains(std::string(suffix))) << suffix;
}

struct BadCase {
    const char* label;
    const char* text;   // nullptr: no file at all
    const char* names;  // part of the message
};

// A settings file that cannot be used is refused with the field at fault.
TEST(ServicesSettings, ABrokenFileIsRefusedNamingTheField) {
    const std::filesystem::path dir = UniqueTestDir("ks_services_settings");
    std::filesystem::create_directories(dir);
    // Each text is wrong in one way, so the message can be tied to one cause. The cut-off JSON has
    // no field to blame, so there the file name is expected.
    const BadCase cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{\"store_identifier\": ", "services.json"},
        {"no store id",
         R"({"ads": {"app_id": "a", "banner": "b", "interstitial": "i", "rewarded": "r"}, "prices": {}})",
         "store_identifier"},
        {"empty unit id",
         R"({"store_identifier": "s", "ads": {"app_id": "a", "banner": "b", "interstitial": "", "rewarded": "r"}, "prices": {}})",
         "interstitial"},
        {"price a number",
         R"({"store_identifier": "s", "ads": {"app_id": "a", "banner": "b", "interstitial": "i", "rewarded": "r"}, "prices": {"pack_one": 5}})",
         "pack_one"},
    };
    for (const BadCase& c : cases) {
        const std::filesystem::path path = dir / "services.json";
        // The cases share one path, so the file of the case before must go; a case with null text
        // then finds no file.
        std::filesystem::remove(path);
        if (c.text) std::ofstream(path) << c.text;
        // Settings and error are new for each case, so a message left from an earlier case cannot
        // satisfy the check.
        ServicesSettings s;
        std::string error;
        EXPECT_FALSE(LoadServicesSettings(path.string(), s, error)) << c.label;
        EXPECT_NE(error.find(c.names), std::string::npos) << c.label << ": " << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ks
