/*
 * Turns one JSON record of the catalogue into its C++ struct, with one Read overload per record
 * type. An overload first has CheckObject test the record against the keys it may hold, then reads
 * the fields through fields_, the shared ones by way of ReadBase, ReadItem or ReadHuman. Nested
 * records and lists go back through Read with a longer path. Names of sounds, weapon types,
 * products and counters are matched against known ones and reported when unknown. If CheckObject
 * refuses a record, the target keeps the values it came with.
 */
#include "data/catalogue/CatalogueRecordReader.h"

using nlohmann::json;

namespace {

// A name's position is the WeaponType value it is read as, so the order must follow the enum:
// "Sniper" at 2 gives WeaponType::Sniper.
constexpr const char* kWeaponTypes[] = {"Pistol", "Rifle", "Sniper", "Melee", "Throw"};
// Ordered like InAppProductType for the same reason: "CHEST" at 3 gives InAppProductType::CHEST.
constexpr const char* kInAppProductTypes[] = {"GEM", "COIN", "CHARACTER", "CHEST"};

}  // namespace

// id and nameItem go through the required readers, description and icon through the optional ones.
// An icon left out here is still reported by AssetReferenceValidator for the lists that need one.
void CatalogueRecordReader::ReadBase(const json& e, const std::string& at, AbsShopData& out) {
    fields_.Int(e, "id", at, out.id);
    fields_.String(e, "nameItem", at, out.nameItem);
    fields_.OptionalString(e, "description", at, out.description);
    fields_.OptionalString(e, "icon", at, out.icon);
}

void CatalogueRecordReader::ReadItem(const json& e, const std::string& at, AbsItemShopData& out) {
    ReadBase(e, at, out);
    fields_.Int(e, "CashPrice", at, out.CashPrice);
}

// Shared by characters, enemies and bosses, so a field added here must also enter the key lists of
// those three readers.
void CatalogueRecordReader::ReadHuman(const json& e, const std::string& at, AbsHumanShopData& out) {
    ReadBase(e, at, out);
    fields_.Int(e, "hp", at, out.hp);
    ReadSound(e, "dieSound", at, out.dieSound);
    fields_.Float(e, "movementSpeed", at, out.movementSpeed);
    fields_.Int(e, "armorBase", at, out.armorBase);
    fields_.Float(e, "shootSpeed", at, out.shootSpeed);
    fields_.Float(e, "reloadSpeed", at, out.reloadSpeed);
}

// Leaves `out` as it was when the name is empty or unknown; only an unknown name is reported here.
void CatalogueRecordReader::ReadSound(const json& e, const char* key, const std::string& at, NameSound& out) {
    std::string name;
    fields_.String(e, key, at, name);
    if (name.empty()) return;
    if (auto sound = ParseNameSound(name))
        out = *sound;
    else
        fields_.Problem(at + "." + key, "\"" + name + "\" is not a sound name");
}

// Compares by exact text, so "rifle" is not accepted for "Rifle". On a match the index becomes the
// enum value; otherwise `out` keeps its value.
void CatalogueRecordReader::ReadWeaponType(const json& e, const std::string& at, WeaponType& out) {
    std::string name;
    fields_.String(e, "weaponType", at, name);
    if (name.empty()) return;
    for (int i = 0; i < static_cast<int>(std::size(kWeaponTypes)); ++i)
        if (name == kWeaponTypes[i]) {
            out = static_cast<WeaponType>(i);
            return;
        }
    fields_.Problem(at + ".weaponType",
                    "\"" + name + "\" is not a weapon type (Pistol, Rifle, Sniper, Melee, Throw)");
}

// Replaces the list. A reward whose record was faulty is still added, starting from RewardData's
// defaults.
void CatalogueRecordReader::ReadRewards(const json& e, const char* key, const std::string& at,
                                        std::vector<RewardData>& out) {
    out.clear();
    fields_.Array(e, key, at, [&](const json& r, const std::string& rat) {
        RewardData reward;
        Read(r, rat, reward);
        out.push_back(reward);
    });
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, CharacterShopData& out) {
    // The list holds the inherited keys too, because the whole record is checked in one go. A
    // field read below but not listed here would count as unknown.
    if (!fields_.CheckObject(e, at,
                             {"id", "nameItem", "description", "icon", "hp", "dieSound", "movementSpeed",
                              "armorBase", "shootSpeed", "reloadSpeed", "headShotChance", "price"}))
        return;
    ReadHuman(e, at, out);
    fields_.OptionalInt(e, "headShotChance", at, out.headShotChance);
    fields_.Int(e, "price", at, out.price);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, WeaponShopData& out) {
    if (!fields_.CheckObject(
            e, at,
            {"id", "nameItem", "description", "icon", "CashPrice", "weaponType", "nameSoundPlay",
             "percentMSReduce", "reloadSpeed", "damagePerLevel", "bulletSpeed",
             "percentAmorPenetrationPerLevel", "listShopDataGunPerRank", "isTradeable"}))
        return;
    ReadItem(e, at, out);
    ReadWeaponType(e, at, out.weaponType);
    ReadSound(e, "nameSoundPlay", at, out.nameSoundPlay);
    fields_.Float(e, "percentMSReduce", at, out.percentMSReduce);
    fields_.Float(e, "reloadSpeed", at, out.reloadSpeed);
    fields_.IntArray(e, "damagePerLevel", at, out.damagePerLevel);
    fields_.OptionalInt(e, "bulletSpeed", at, out.bulletSpeed);
    fields_.FloatArray(e, "percentAmorPenetrationPerLevel", at, out.percentAmorPenetrationPerLevel);
    // Cleared first, so reading into a used struct does not append to its old ranks.
    out.listShopDataGunPerRank.clear();
    fields_.Array(e, "listShopDataGunPerRank", at, [&](const json& r, const std::string& rat) {
        ShopDataWeaponPerLevel rank;
        Read(r, rat, rank);
        out.listShopDataGunPerRank.push_back(rank);
    });
    fields_.Bool(e, "isTradeable", at, out.isTradeable);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataWeaponPerLevel& out) {
    if (!fields_.CheckObject(e, at, {"amountOfBullet", "range", "speedFire"})) return;
    fields_.Int(e, "amountOfBullet", at, out.amountOfBullet);
    fields_.Float(e, "range", at, out.range);
    fields_.Float(e, "speedFire", at, out.speedFire);
}

// Defines the reader of a gear type with one field of its own. #field turns the member's name into
// the JSON key, so renaming a member also changes the key expected in the files: for ShopDataHat
// both are percentDamagaReduce.
#define KS_GEAR_READER(Type, field)                                                                      \
    void CatalogueRecordReader::Read(const json& e, const std::string& at, Type& out) {                  \
        if (!fields_.CheckObject(e, at, {"id", "nameItem", "description", "icon", "CashPrice", #field})) \
            return;                                                                                      \
        ReadItem(e, at, out);                                                                            \
        fields_.Int(e, #field, at, out.field);                                                           \
    }
KS_GEAR_READER(ShopDataHat, percentDamagaReduce)
KS_GEAR_READER(ShopDataShirt, amorBonusPercent)
KS_GEAR_READER(ShopDataShoes, percentMSIncrease)
KS_GEAR_READER(ShopDataGloves, hpBonus)
KS_GEAR_READER(ShopDataGlasses, bonusRangePercent)
#undef KS_GEAR_READER

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataEnemy& out) {
    if (!fields_.CheckObject(
            e, at,
            {"id", "nameItem", "description", "icon", "hp", "dieSound", "movementSpeed", "armorBase",
             "shootSpeed", "reloadSpeed", "amountOfBullet", "perLevelHP", "perLevelArmor", "perLevelDamage",
             "percentAmorPenetration", "moneyDrop", "defaultWeapon"}))
        return;
    ReadHuman(e, at, out);
    fields_.OptionalInt(e, "amountOfBullet", at, out.amountOfBullet);
    fields_.IntArray(e, "perLevelHP", at, out.perLevelHP);
    fields_.IntArray(e, "perLevelArmor", at, out.perLevelArmor);
    fields_.IntArray(e, "perLevelDamage", at, out.perLevelDamage);
    fields_.Float(e, "percentAmorPenetration", at, out.percentAmorPenetration);
    fields_.OptionalInt(e, "moneyDrop", at, out.moneyDrop);
    // Starts from the struct's default and goes through an int because the file holds the id as a
    // number, unlike weaponType, which is a name: 104 becomes IdWeapon::AK47.
    int weapon = static_cast<int>(out.defaultWeapon);
    fields_.Int(e, "defaultWeapon", at, weapon);
    out.defaultWeapon = static_cast<IdWeapon>(weapon);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataBoss& out) {
    if (!fields_.CheckObject(e, at,
                             {"id", "nameItem", "description", "icon", "hp", "dieSound", "movementSpeed",
                              "armorBase", "shootSpeed", "reloadSpeed"}))
        return;
    // A boss record has no keys beyond the shared human ones, so ReadHuman does all the reading.
    ReadHuman(e, at, out);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, AchivementShopData& out) {
    if (!fields_.CheckObject(e, at, {"id", "nameItem", "description", "icon", "coinBonus", "describe"}))
        return;
    // description comes from ReadBase and describe is a separate text, so a record may hold both.
    ReadBase(e, at, out);
    fields_.Int(e, "coinBonus", at, out.coinBonus);
    fields_.OptionalString(e, "describe", at, out.describe);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataStage& out) {
    if (!fields_.CheckObject(e, at,
                             {"bonusMoneyFirstTime", "bonusGemFirstTime", "isNightMap", "expectedLoadout"}))
        return;
    fields_.OptionalInt(e, "bonusMoneyFirstTime", at, out.bonusMoneyFirstTime);
    fields_.Int(e, "bonusGemFirstTime", at, out.bonusGemFirstTime);
    fields_.Bool(e, "isNightMap", at, out.isNightMap);
    // Optional: a record without one leaves the run's gear alone.
    const auto loadout = e.find("expectedLoadout");
    // Fields of the stage itself must be read above this return, or a stage without a loadout
    // would miss them.
    if (loadout == e.end()) return;
    // The longer path makes a fault point into the loadout, not at the stage.
    const std::string lat = at + ".expectedLoadout";
    if (!fields_.CheckObject(*loadout, lat, {"gun", "gunLevel", "gear"})) return;
    fields_.Int(*loadout, "gun", lat, out.expectedLoadout.gun);
    fields_.Int(*loadout, "gunLevel", lat, out.expectedLoadout.gunLevel);
    fields_.IntArray(*loadout, "gear", lat, out.expectedLoadout.gear);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, InAppShopData& out) {
    if (!fields_.CheckObject(e, at,
                             {"id", "nameItem", "description", "icon", "type", "isBestPrice", "isMostPopular",
                              "quantity", "bonus"}))
        return;
    ReadBase(e, at, out);
    std::string type;
    fields_.String(e, "type", at, type);
    // An empty type counts as known, so it brings no message here. Unlike ReadWeaponType, the loop
    // has no return on a match, since the fields after it must still be read.
    bool known = type.empty();
    for (int i = 0; i < static_cast<int>(std::size(kInAppProductTypes)); ++i)
        if (type == kInAppProductTypes[i]) {
            out.type = static_cast<InAppProductType>(i);
            known = true;
        }
    if (!known)
        fields_.Problem(at + ".type", "\"" + type + "\" is not a product type (GEM, COIN, CHARACTER, CHEST)");
    fields_.Bool(e, "isBestPrice", at, out.isBestPrice);
    fields_.Bool(e, "isMostPopular", at, out.isMostPopular);
    fields_.Int(e, "quantity", at, out.quantity);
    fields_.OptionalInt(e, "bonus", at, out.bonus);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataGemPack& out) {
    // Packs are not read through ReadBase: their records have no id or name, only an icon.
    if (!fields_.CheckObject(e, at, {"indexInApp", "amountGem", "icon"})) return;
    fields_.Int(e, "indexInApp", at, out.indexInApp);
    fields_.OptionalInt(e, "amountGem", at, out.amountGem);
    fields_.OptionalString(e, "icon", at, out.icon);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, ShopDataCashPack& out) {
    if (!fields_.CheckObject(e, at, {"amountCash", "price", "icon"})) return;
    fields_.OptionalInt(e, "amountCash", at, out.amountCash);
    fields_.OptionalInt(e, "price", at, out.price);
    fields_.OptionalString(e, "icon", at, out.icon);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, PackageBase& out) {
    if (!fields_.CheckObject(e, at, {"packageName", "description", "indexInApp", "listReward"})) return;
    fields_.String(e, "packageName", at, out.packageName);
    fields_.OptionalString(e, "description", at, out.description);
    fields_.Int(e, "indexInApp", at, out.indexInApp);
    ReadRewards(e, "listReward", at, out.listReward);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, RewardData& out) {
    if (!fields_.CheckObject(e, at, {"IndexReward", "amount"})) return;
    std::string kind;
    fields_.String(e, "IndexReward", at, kind);
    // If the name does not parse, IndexReward keeps its value, and the message is given only when
    // there is a name to quote.
    if (auto parsed = ParseUserDataSimple(kind))
        out.IndexReward = *parsed;
    else if (!kind.empty())
        fields_.Problem(at + ".IndexReward", "\"" + kind + "\" is not a profile counter");
    fields_.Int(e, "amount", at, out.amount);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, SpinWheelReward& out) {
    if (!fields_.CheckObject(e, at, {"items", "probability"})) return;
    // items is one reward object, not a list. The test is needed because operator[] on a const
    // json is undefined for an absent key.
    if (e.contains("items"))
        Read(e["items"], at + ".items", out.items);
    else
        fields_.Problem(at + ".items", "is missing");
    // Read even when items is absent, so one run reports faults in both.
    fields_.Int(e, "probability", at, out.probability);
}

void CatalogueRecordReader::Read(const json& e, const std::string& at, TaskCheckPointRewardData& out) {
    if (!fields_.CheckObject(e, at, {"minutesCheckPoint", "rewardPerCheckPointMinutes"})) return;
    fields_.Int(e, "minutesCheckPoint", at, out.minutesCheckPoint);
    ReadRewards(e, "rewardPerCheckPointMinutes", at, out.rewardPerCheckPointMinutes);
}
