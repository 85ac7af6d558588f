#pragma once
#include <string>

class BossRecordReader;
namespace ks {
class Random;
}

// How long a boss thinks between attacks and when it turns crazy. The defaults are those of a new
// record; the authored files under assets/bosses/ set their own.
struct Data_BaseCalculateAttack {
    float timeToThinkMinWhenCrazy = 1.0f;
    float timeToThinkMaxWhenCrazy = 3.0f;
    float timeToThinkMinWhenNormal = 2.0f;
    float timeToThinkMaxWhenNormal = 5.0f;
    // A percentage of maximum health.
    float percentHealthGoCrazy = 40.0f;

    // Reads the base fields; a thinking time below zero or a minimum above its maximum is refused.
    void Read(BossRecordReader& reader);
};

// Boss 1: seconds of thinking between two dashes.
struct Data_BossOneCalculateAttack : Data_BaseCalculateAttack {
    float normalTimeDash = 8.0f;
    float crazyTimeDash = 5.0f;
    void Read(BossRecordReader& reader);
};

// Boss 2: dash attacks before one shooting attack.
struct Data_BossTwoCalculatorAttack : Data_BaseCalculateAttack {
    int dashAmount = 2;
    void Read(BossRecordReader& reader);
};

struct Data_ActionBossFourCalculatorAttack : Data_BaseCalculateAttack {};

// Bosses 3 and 5.
struct BossData_Boss3CalculatorAttack : Data_BaseCalculateAttack {
    // A thinking time drawn between the crazy or the normal minimum and maximum.
    float GetTimeToThink(bool isCrazy, ks::Random& random) const;
};
