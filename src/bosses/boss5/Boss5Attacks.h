#pragma once
#include <string>

#include "bosses/boss3/Boss3Data.h"
#include "bosses/boss5/Boss5Data.h"

class ContentReport;

// Every tuning record of boss 5, read from one file (assets/bosses/boss5_attacks.json): "DataBoss5_Dash",
// "Data_Boss5_Ice", "Data_Boss5_Rocket", and two launcher records, "IceShards" and "MachineGun"
// (each a BossData_Boss3ActionShootMachineGun).
struct Boss5Attacks {
    DataBoss5_Dash dash;
    Data_Boss5_Ice ice;
    Data_Boss5_Rocket rocket;
    BossData_Boss3ActionShootMachineGun iceShards;
    BossData_Boss3ActionShootMachineGun machineGun;

    // As Boss3Attacks::Load.
    bool Load(const std::string& path, const std::string& file, ContentReport& report);
};
