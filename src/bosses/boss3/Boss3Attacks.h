#pragma once
#include <string>

#include "bosses/boss3/Boss3Data.h"

class ContentReport;

// Every tuning record of boss 3, read from one file (assets/bosses/boss3_attacks.json):
//   { "BossData_Boss3LazerData": {…}, "BossData_Boss3ActionShootMachineGun": {…},
//     "BossData_Boss3TentacalData": {…} }
struct Boss3Attacks {
    BossData_Boss3LazerData lazer;
    BossData_Boss3ActionShootMachineGun machineGun;
    BossData_Boss3TentacalData tentacle;

    // Reads `path` (named `file` in problems). False, with every problem in `report` and this left
    // as it was, when the file cannot be read, is not JSON, lacks a record or has a bad field.
    bool Load(const std::string& path, const std::string& file, ContentReport& report);
};
