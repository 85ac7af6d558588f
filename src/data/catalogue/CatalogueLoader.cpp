/*
 * Fills a DataShopController from the catalogue's JSON files, one after another in a fixed order.
 * For each file, withFile parses the text, checks the top-level object against its expected keys
 * and hands it to a body, which calls ReadList for its lists; a CatalogueRecordReader then reads
 * each record. Faults gather in one ContentReport. A file that cannot be used turns the result to
 * false without stopping the ones after it.
 */
#include "data/catalogue/CatalogueLoader.h"

#include <fstream>
#include <sstream>

#include "data/catalogue/CatalogueRecordReader.h"

using nlohmann::json;

namespace {

// Reads and parses one file; reports and returns a discarded value when that fails.
json ReadFile(const std::string& dir, const char* name, ContentReport& report) {
    const std::string file = CatalogueLoader::ReportName(name);
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) {
        report.Add(file, "", "cannot be read (missing?)");
        // A discarded value stands for failure here as well as after a parse, so the caller needs
        // one test for both.
        return json(json::value_t::discarded);
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) report.Add(file, "", "is not valid JSON");
    return doc;
}

// Replaces `out` with the records under `key`. The caller passes `read`, which gets the JSON
// element, its path for reports and the item to fill.
template <class T, class Fn>
void ReadList(CatalogueRecordReader& r, const json& doc, const char* key, std::vector<T>& out, Fn read) {
    out.clear();
    r.Fields().Array(doc, key, "", [&](const json& e, const std::string& at) {
        // Each record starts from the struct's defaults and is added even if `read` reported
        // faults, so a partly read record stays in the list.
        T item;
        read(e, at, item);
        out.push_back(std::move(item));
    });
}

}  // namespace

// The result tells only whether each file could be opened, parsed and accepted at the top level. A
// fault inside a record leaves it true, so a caller must look at the report too.
bool CatalogueLoader::Load(const std::string& dir, DataShopController& out, ContentReport& report) {
    bool ok = true;
    auto withFile = [&](const char* name, std::initializer_list<const char*> keys, auto body) {
        json doc = ReadFile(dir, name, report);
        if (doc.is_discarded()) {
            // The file's lists in `out` keep what they held before, because the clearing happens
            // in ReadList, inside the body.
            ok = false;
            return;
        }
        // A reader per file, so that its problems carry that file's report name.
        CatalogueRecordReader r(ReportName(name), report);
        if (!r.Fields().CheckObject(doc, "", keys)) {
            ok = false;
            return;
        }
        body(r, doc);
    };
    using R = CatalogueRecordReader;
    withFile(kCharacters, {"listDataPlayerShop"}, [&](R& r, const json& d) {
        // The generic lambda takes its third type from the list, and that type picks the Read
        // overload.
        ReadList(r, d, "listDataPlayerShop", out.listDataPlayerShop,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kGuns, {"listWeaponShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listWeaponShopData", out.listWeaponShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kHats, {"listHatShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listHatShopData", out.listHatShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kShirts, {"listShirtShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listShirtShopData", out.listShirtShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kShoes, {"listShoeShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listShoeShopData", out.listShoeShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kGloves, {"listGloveShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listGloveShopData", out.listGloveShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kGlasses, {"listGlassesShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listGlassesShopData", out.listGlassesShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kEnemies, {"listEnemyShopData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listEnemyShopData", out.listEnemyShopData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kBosses, {"listDataBoss"}, [&](R& r, const json& d) {
        ReadList(r, d, "listDataBoss", out.listDataBoss,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kAchievements, {"listAchivementData"}, [&](R& r, const json& d) {
        ReadList(r, d, "listAchivementData", out.listAchivementData,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kStages, {"listDataStage"}, [&](R& r, const json& d) {
        ReadList(r, d, "listDataStage", out.listDataStage,
                 [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); });
    });
    withFile(kShop,
             {"listInappShopData", "listGemPack", "listCashPack", "listPackage", "listOfferPopupPack",
              "priceBoosterHP", "priceBoosterDMG", "priceBoosterArmor", "priceBoosterMS"},
             [&](R& r, const json& d) {
                 // One lambda serves lists of different record types, since each call picks its
                 // own Read overload.
                 auto read = [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); };
                 ReadList(r, d, "listInappShopData", out.listInappShopData, read);
                 ReadList(r, d, "listGemPack", out.listGemPack, read);
                 ReadList(r, d, "listCashPack", out.listCashPack, read);
                 ReadList(r, d, "listPackage", out.listPackage, read);
                 ReadList(r, d, "listOfferPopupPack", out.listOfferPopupPack, read);
                 // The prices sit at the top of the file, hence the empty path.
                 r.Fields().OptionalInt(d, "priceBoosterHP", "", out.priceBoosterHP);
                 r.Fields().OptionalInt(d, "priceBoosterDMG", "", out.priceBoosterDMG);
                 r.Fields().OptionalInt(d, "priceBoosterArmor", "", out.priceBoosterArmor);
                 r.Fields().OptionalInt(d, "priceBoosterMS", "", out.priceBoosterMS);
             });
    withFile(kRewards,
             {"dataSpinRewards", "dataSpinRewardForWatchVideo", "listNewCrateReward", "rewardCheckPoint"},
             [&](R& r, const json& d) {
                 auto read = [&](auto& e, auto& at, auto& x) { r.Read(e, at, x); };
                 ReadList(r, d, "dataSpinRewards", out.dataSpinRewards, read);
                 ReadList(r, d, "dataSpinRewardForWatchVideo", out.dataSpinRewardForWatchVideo, read);
                 ReadList(r, d, "listNewCrateReward", out.listNewCrateReward, read);
                 ReadList(r, d, "rewardCheckPoint", out.rewardCheckPoint, read);
             });
    return ok;
}
