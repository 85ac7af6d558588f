/*
 * Turns the state of a run into text and reduces that text to a hash. DescribeState gathers lines
 * for the living characters, then the level, then the saved profile, and HashState runs over the
 * bytes of the result. Any change to the order, labels or number format therefore changes the
 * hash, and hashes from before and after such a change can't be compared. Parts that don't exist,
 * such as a level outside play, add no lines.
 */
#include "app/StateHash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "data/profile/DataManager.h"
#include "data/profile/DataPlayer.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

namespace ks {
namespace {

// Millimetre precision: enough to tell runs apart, and -0 and 0 print alike.
std::string FormatNumber(float v) {
    // 1.23456 becomes 1234.56, rounds to 1235 and prints as "1.235". The widening to double keeps
    // the scaling from adding float error.
    double rounded = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    // Not a no-op: -0.0 compares equal to 0.0, so this replaces it with plain zero. Without it,
    // -0.0004 would round to -0.0 and print as "-0.000".
    if (rounded == 0.0) rounded = 0.0;
    // Fits the largest float: 39 digits, a sign, the point, three decimals and the terminator make
    // 45.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", rounded);
    return text;
}

// A character without a Health component gets "-" in place of the number.
std::string DescribeCharacter(Character& c) {
    const Vec2 p = c.transform().position();
    const Health* h = c.health();
    return "character " + c.gameObject().name + " " + FormatNumber(p.x) + " " + FormatNumber(p.y) +
           " health " + (h ? std::to_string(h->currentHealth) : std::string("-"));
}

std::vector<std::string> DescribeCharacters(Engine& engine) {
    std::vector<std::string> lines;
    for (Character* c : engine.scene().FindObjectsOfType<Character>()) {
        const Health* h = c->health();
        // Only characters known to be dead are skipped; one without Health still counts.
        if (h && h->IsDead()) continue;
        lines.push_back(DescribeCharacter(*c));
    }
    // The order in which the scene returns objects should not matter, so the finished lines are
    // sorted. Characters with equal lines are interchangeable.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void AddLevel(std::vector<std::string>& lines) {
    const GameManager* gm = GameManager::Instance;
    // No level is running, so the text has no level line at all.
    if (!gm) return;
    lines.push_back("level " + std::to_string(gm->levelIndex) + " kills " +
                    std::to_string(gm->totalTroopKill) + " spawned " + std::to_string(gm->enemiesSpawned) +
                    " won " + std::to_string(gm->IsWinDeclared()) + " dead " +
                    std::to_string(gm->IsPlayerDead()) + " money " + std::to_string(gm->tempMoney) +
                    " keys " + std::to_string(gm->tempKeyCrate));
}

// Writes id:quantity pairs in list order, such as "profile characters 3:1 7:2". The list is not
// sorted, so the same items stored in another order give a different hash.
template <class List>
std::string JoinItems(const char* name, const List& list) {
    std::string line = std::string("profile ") + name;
    for (const auto& item : list) line += " " + std::to_string(item.id) + ":" + std::to_string(item.quantity);
    return line;
}

// As JoinItems, with level and rank added: an item 5 held once, at level 2 and rank 0, reads
// "5:1:2:0".
template <class List>
std::string JoinGear(const char* name, const List& list) {
    std::string line = std::string("profile ") + name;
    for (const auto& item : list)
        line += " " + std::to_string(item.id) + ":" + std::to_string(item.quantity) + ":" +
                std::to_string(item.levelOfItem) + ":" + std::to_string(item.rankOfItem);
    return line;
}

// One digit per flag by index, so {true, false, true} for "played" gives "profile played 101". The
// length counts too: an extra false at the end changes the text.
std::string JoinFlags(const char* name, const std::vector<bool>& flags) {
    std::string line = std::string("profile ") + name + " ";
    for (bool f : flags) line += f ? '1' : '0';
    return line;
}

// The profile read back from the store, so that what was saved (not what is held) is compared.
void AddStoredProfile(std::vector<std::string>& lines) {
    const DataManager* dm = DataManager::instance;
    if (!dm || !dm->dataShop) return;
    // Loaded into a fresh object, which leaves the profile in use untouched.
    DataPlayer p;
    p.LoadData(*dm->dataShop);
    // The values are printed without labels, so their position is the only thing that tells them
    // apart when two texts are compared.
    const int numbers[] = {p.idUser,
                           p.coin,
                           p.diamond,
                           p.dayPlay,
                           p.keyCrateNormal,
                           p.keyCrateMilitary,
                           p.currentChooseCharacterID,
                           p.amountFreeSpinToday,
                           p.currentLevel,
                           p.lastLevelReached,
                           p.boosterHp,
                           p.boosterDmg,
                           p.boosterArmor,
                           p.boosterMs,
                           p.amountKeyToOpenCrateNew,
                           p.amountCrateNew,
                           p.isPlayedTutorial,
                           p.isBoughtStarterPack,
                           p.timePlaySavedInSecond};
    std::string line = "profile " + p.nameUser;
    for (int n : numbers) line += " " + std::to_string(n);
    // The equipped ids follow the numbers on the same line, again in stored order.
    for (int id : p.arrayItemEquipping) line += " " + std::to_string(id);
    lines.push_back(line);
    lines.push_back(JoinItems("characters", p.listInventoryCharacter));
    lines.push_back(JoinItems("achievements", p.listAchivementInventory));
    lines.push_back(JoinFlags("played", p.listLevelPlayed));
    lines.push_back(JoinFlags("won", p.listLevelWon));
    lines.push_back(JoinFlags("lost", p.listLevelLost));
    lines.push_back(JoinGear("guns", p.listGunInventory));
    lines.push_back(JoinGear("shirts", p.listShirtInventory));
    // The printed word for listBackpackInventory is "gloves"; look for that when tracing a
    // difference back to its field.
    lines.push_back(JoinGear("gloves", p.listBackpackInventory));
    lines.push_back(JoinGear("hats", p.listHatInventory));
    lines.push_back(JoinGear("glasses", p.listGlassesInventory));
    lines.push_back(JoinGear("shoes", p.listShoesInventory));
}

}  // namespace

// Only the character lines are sorted; the three groups keep this order. Every line ends with a
// newline, the last one included.
std::string DescribeState(Engine& engine) {
    std::vector<std::string> lines = DescribeCharacters(engine);
    AddLevel(lines);
    AddStoredProfile(lines);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string HashState(Engine& engine) {
    // FNV-1a: simple, and the same on every platform.
    uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char, so bytes above 127, as in a UTF-8 name, are not sign-extended on
    // platforms where char is signed. With an empty text the loop does not run and the result is
    // the starting value, cbf29ce484222325.
    for (unsigned char c : DescribeState(engine)) {
        hash ^= c;
        // Unsigned multiplication wraps modulo 2^64 by definition, which the algorithm relies on.
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the terminator; %016llx pads with zeros, so the length is the same for
    // every hash.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace ks
