/*
 * Loads the records into a scratch set and replaces the caller's only when all of them are sound,
 * so a failed load leaves the earlier values whole.
 */
#include "bosses/boss5/Boss5Attacks.h"

#include "bosses/BossRecordFile.h"

namespace {

template <class Record>
bool ReadOne(const nlohmann::json& root, const char* key, Record& out, const std::string& file,
             ContentReport& report) {
    const nlohmann::json* j = FindBossRecord(root, key, file, report);
    // A null lookup fails the record before Read is reached.
    return j && out.Read(*j, file, key, report);
}

}  // namespace

bool Boss5Attacks::Load(const std::string& path, const std::string& file, ContentReport& report) {
    std::optional<nlohmann::json> root = ReadBossRecordFile(path, file, report);
    if (!root) return false;
    Boss5Attacks r;
    // Every record is read even after a bad one, so one run names every problem.
    bool sound = ReadOne(*root, "DataBoss5_Dash", r.dash, file, report);
    // `&=` runs its right-hand call whatever `sound` holds; `&&` would skip the later records
    // after a failure.
    sound &= ReadOne(*root, "Data_Boss5_Ice", r.ice, file, report);
    sound &= ReadOne(*root, "Data_Boss5_Rocket", r.rocket, file, report);
    sound &= ReadOne(*root, "IceShards", r.iceShards, file, report);
    sound &= ReadOne(*root, "MachineGun", r.machineGun, file, report);
    if (sound) *this = r;
    return sound;
}
