#pragma once
#include <array>
#include <string>
#include <vector>

class DataShopController;

// An owned (or not yet owned) thing of the profile: a catalogue id and how many the player holds.
struct AbsItemInventory {
    int id = 0;
    int quantity = 0;
    virtual ~AbsItemInventory() = default;
    // Prepares a fresh record (nothing to do for the plain kinds).
    virtual void Init() {}
    // Adds to the held quantity.
    virtual void AddItem(int inputQuantity) { quantity += inputQuantity; }
};
struct CharacterInventory : AbsItemInventory {};
struct AchivementInventory : AbsItemInventory {};
// Equipment carries its level and rank (0 to 4) as well.
struct AbsKorvaneItemInventory : AbsItemInventory {
    int levelOfItem = 0;
    int rankOfItem = 0;
};
struct WeaponInventory : AbsKorvaneItemInventory {};
struct HatInventory : AbsKorvaneItemInventory {};
struct ShirtInventory : AbsKorvaneItemInventory {};
struct ShoesInventory : AbsKorvaneItemInventory {};
struct GlovesInventory : AbsKorvaneItemInventory {};
struct GlassesInventory : AbsKorvaneItemInventory {};

// The player's progress in memory, loaded once from the stored settings and afterwards changed only
// through the user profile, which writes every change through at once.
class DataPlayer {
public:
    std::string nameUser;
    int idUser = 0;
    int coin = 0;
    int diamond = 0;
    int dayPlay = 0;
    int keyCrateNormal = 0;
    int keyCrateMilitary = 0;
    int currentChooseCharacterID = 0;
    int amountFreeSpinToday = 0;
    int currentLevel = 0;
    int lastLevelReached = 0;
    int boosterHp = 0;
    int boosterDmg = 0;
    int boosterArmor = 0;
    int boosterMs = 0;
    int amountKeyToOpenCrateNew = 0;
    int amountCrateNew = 0;
    bool isPlayedTutorial = false;
    bool isBoughtStarterPack = false;
    int timePlaySavedInSecond = 0;
    // Item id equipped per slot (0 gun ... 5 glasses); 0 is an empty slot.
    std::array<int, 6> arrayItemEquipping{};
    std::vector<CharacterInventory> listInventoryCharacter;
    std::vector<AchivementInventory> listAchivementInventory;
    std::vector<bool> listLevelPlayed;
    std::vector<bool> listLevelWon;
    std::vector<bool> listLevelLost;
    // One record per catalogue entry of the type, in catalogue order (index = the type's id map).
    std::vector<WeaponInventory> listGunInventory;
    std::vector<ShirtInventory> listShirtInventory;
    std::vector<GlovesInventory> listBackpackInventory;
    std::vector<HatInventory> listHatInventory;
    std::vector<GlassesInventory> listGlassesInventory;
    std::vector<ShoesInventory> listShoesInventory;
    bool isOnMusic = true;
    bool isOnSound = true;

    // Fills the record from the stored settings; lists follow the catalogue in `dataShop`.
    void LoadData(const DataShopController& dataShop);
    // The two audio flags as loaded.
    bool IsOnMusic() const { return isOnMusic; }
    bool IsOnSound() const { return isOnSound; }
};
