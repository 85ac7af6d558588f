/*
 * Turns the chosen character's catalogue entry and the equipped items into one stats record plus
 * the events to report. Build seeds a Sums record with the character's base values, passes it
 * through ApplySlot for each slot from 0 upwards, and then scales the gun totals by the
 * character's percentages. The order matters: the gun in slot 0 assigns the range that the glasses
 * in slot 5 enlarge. An item that cannot be looked up leaves its slot without effect, except in
 * slot 0, where the starting gun steps in.
 */
#include "level/PlayerStatsBuilder.h"

#include <array>

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"

namespace {

constexpr int kDefaultGun = 100;
constexpr std::array<const char*, 3> kCharacterEvents = {"USE_PETER", "USE_ALEXA", "USE_KENT"};
// Read by the gun's catalogue index, so the order must match the values in
// DataConfig::mapIdWeapon. A gun with index 8 or more sends no event.
constexpr std::array<const char*, 8> kGunEvents = {"Gun_UPS",  "Gun_DE",   "Gun_MP5", "Gun_UZI",
                                                   "GUN_AK47", "GUN_M4A1", "GUN_AWM", "GUN_SSG"};

// Sums kept while the slots are walked.
struct Sums {
    CharacterStat s;
    // Raw gun totals, kept apart from the record because Build can only apply the character's
    // percentages once the slots are done.
    float reload = 0;
    float fire = 0;
};

// Level decides damage and penetration; rank decides magazine, range and fire rate. Some fields
// are assigned and others added to, so a second call in one build would double the reload and fire
// totals.
void ApplyGun(const WeaponShopData& w, int level, int rank, Sums& sums) {
    const ShopDataWeaponPerLevel perRank = w.GetPerRank(rank);
    sums.s.pistolState = w.weaponType;
    sums.s.attackSound = w.nameSoundPlay;
    sums.s.bulletSpeed = w.bulletSpeed;
    sums.s.gunDamage = w.GetDamage(level);
    sums.s.amountOfBullet = perRank.amountOfBullet;
    sums.s.range = perRank.range;
    sums.fire += perRank.speedFire;
    sums.s.percentMSReduce += w.percentMSReduce;
    sums.s.percentAmorPenetration += w.GetPenetration(level);
    sums.reload += w.reloadSpeed;
}

template <class Entry>
const Entry* Find(const std::vector<Entry>& list, const std::map<int, int>& map, int id) {
    // The map gives a position in the list, and one past the end counts as not found. The returned
    // pointer refers into the list and holds only while the list is unchanged.
    const std::optional<int> i = DataConfig::FindIndex(map, id);
    if (!i || *i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(*i)];
}

void LogSkipped(int slot, int id) {
    ks::Log::Warning("player set-up: slot " + std::to_string(slot) + " holds item " + std::to_string(id) +
                     ", which the catalogue or the inventory does not have; skipped");
}

// The starting gun at level and rank 0; the gun index stays 0.
void ApplyDefaultGun(const DataShopController& shop, Sums& sums) {
    if (const WeaponShopData* w = Find(shop.listWeaponShopData, DataConfig::mapIdWeapon, kDefaultGun)) {
        ApplyGun(*w, 0, 0, sums);
        // Must follow ApplyGun, which has just written the catalogue's own weapon type here.
        sums.s.pistolState = WeaponType::Pistol;
    }
}

void ApplySlot(const DataShopController& shop, const UserProfileController& profile, int slot, int id,
               Sums& sums, PlayerStats& out) {
    // An empty gun slot takes the starting gun without a warning; in the other slots id 0 simply
    // means nothing is worn.
    if (slot == 0 && id == 0) return ApplyDefaultGun(shop, sums);
    if (id == 0) return;
    const AbsKorvaneItemInventory* inv = profile.GetItemInventory(id);
    // The gun slot is never empty: a soldier left unarmed could not finish any level.
    const WeaponShopData* gun =
        slot == 0 && inv ? Find(shop.listWeaponShopData, DataConfig::mapIdWeapon, id) : nullptr;
    if (slot == 0 && !gun) {
        ks::Log::Warning("player set-up: slot 0 holds gun " + std::to_string(id) +
                         ", which the catalogue or the inventory does not have; the starting gun " +
                         std::to_string(kDefaultGun) + " is used");
        return ApplyDefaultGun(shop, sums);
    }
    if (!inv) return LogSkipped(slot, id);
    float& range = sums.s.range;
    switch (slot) {
        case 0: {
            const WeaponShopData* w = gun;
            ApplyGun(*w, inv->levelOfItem, inv->rankOfItem, sums);
            // The lookup cannot throw: gun is set only when Find has already found this id in the
            // same map.
            sums.s.indexGun = DataConfig::mapIdWeapon.at(id);
            if (sums.s.indexGun < static_cast<int>(kGunEvents.size()))
                out.events.emplace_back(kGunEvents[static_cast<size_t>(sums.s.indexGun)]);
            break;
        }
        case 1:
            if (auto* h = Find(shop.listHatShopData, DataConfig::mapIdHat, id))
                sums.s.percentDamageReduce += h->percentDamagaReduce;
            break;
        case 2:
            if (auto* s = Find(shop.listShirtShopData, DataConfig::mapIdShirt, id))
                sums.s.amor += static_cast<float>(s->amorBonusPercent);
            break;
        case 3:
            // Guns add to this slow-down and shoes take from it: a gun's 10 with shoes of 4 leaves
            // 6.
            if (auto* s = Find(shop.listShoeShopData, DataConfig::mapIdShoes, id))
                sums.s.percentMSReduce -= static_cast<float>(s->percentMSIncrease);
            break;
        case 4:
            // The bonus is a percentage of the health so far, with the fraction dropped: 150
            // health and a bonus of 15 give 22.5, so 22 is added.
            if (auto* g = Find(shop.listGloveShopData, DataConfig::mapIdBackPack, id))
                sums.s.health += static_cast<int>(static_cast<float>(sums.s.health) *
                                                  static_cast<float>(g->hpBonus) / 100.0f);
            break;
        case 5:
            if (auto* g = Find(shop.listGlassesShopData, DataConfig::mapIdGlasses, id))
                range += range * static_cast<float>(g->bonusRangePercent) / 100.0f;
            break;
        default:
            break;
    }
}

}  // namespace

int PlayerStatsBuilder::CharacterIndex(int characterId) {
    if (auto i = DataConfig::FindIndex(DataConfig::mapIdCharacter, characterId)) return *i;
    ks::Log::Warning("player set-up: character " + std::to_string(characterId) +
                     " is not in the catalogue; the first character plays");
    return 0;
}

PlayerStats PlayerStatsBuilder::Build(const DataShopController& shop, const UserProfileController& profile) {
    PlayerStats out;
    const DataPlayer& player = profile.dataPlayer;
    // Looked up separately because CharacterIndex returns 0 both for the first character and for
    // an unknown one.
    out.characterFound =
        DataConfig::FindIndex(DataConfig::mapIdCharacter, player.currentChooseCharacterID).has_value();
    const int index = CharacterIndex(player.currentChooseCharacterID);
    // The map can name a position the shop list does not reach; the caller then gets default stats
    // and no events.
    if (index >= static_cast<int>(shop.listDataPlayerShop.size())) return out;
    const CharacterShopData& c = shop.listDataPlayerShop[static_cast<size_t>(index)];
    if (index < static_cast<int>(kCharacterEvents.size()))
        out.events.emplace_back(kCharacterEvents[static_cast<size_t>(index)]);

    Sums sums;
    sums.s.health = c.hp;
    sums.s.amor = static_cast<float>(c.armorBase);
    sums.s.moveSpeed = c.movementSpeed;
    sums.s.hsPercent = static_cast<float>(c.headShotChance);
    for (int slot = 0; slot < static_cast<int>(player.arrayItemEquipping.size()); ++slot)
        ApplySlot(shop, profile, slot, player.arrayItemEquipping[static_cast<size_t>(slot)], sums, out);

    CharacterStat& s = sums.s;
    s.dieSound = c.dieSound;
    s.indexBullet = 0;
    // The character's value is a percentage on top of the gun's: 2.0 with 10 becomes 2.2.
    s.reloadSpeed = sums.reload + sums.reload * c.reloadSpeed / 100.0f;
    s.shootSpeed = sums.fire + sums.fire * c.shootSpeed / 100.0f;
    out.stat = s;
    return out;
}
