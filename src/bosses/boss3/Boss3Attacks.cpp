/*
 * Fills boss 3's records from one JSON file, all or nothing: they are read into a scratch object,
 * which replaces this one only when every record is sound.
 */
#include "bosses/boss3/Boss3Attacks.h"

#include "bosses/BossRecordFile.h"

bool Boss3Attacks::Load(const std::string& path, const std::string& file, ContentReport& report) {
    std::optional<nlohmann::json> root = ReadBossRecordFile(path, file, report);
    if (!root) return false;
    // Starts from the in-class defaults and not from this object, so on a reload a field missing
    // in the file returns to its default.
    Boss3Attacks r;
    bool sound = true;
    // Every record is read even after a bad one, so one run names every problem.
    if (const auto* j = FindBossRecord(*root, "BossData_Boss3LazerData", file, report))
        sound &= r.lazer.Read(*j, file, "BossData_Boss3LazerData", report);
    else
        sound = false;
    if (const auto* j = FindBossRecord(*root, "BossData_Boss3ActionShootMachineGun", file, report))
        sound &= r.machineGun.Read(*j, file, "BossData_Boss3ActionShootMachineGun", report);
    else
        sound = false;
    if (const auto* j = FindBossRecord(*root, "BossData_Boss3TentacalData", file, report))
        sound &= r.tentacle.Read(*j, file, "BossData_Boss3TentacalData", report);
    else
        sound = false;
    if (sound) *this = r;
    return sound;
}
