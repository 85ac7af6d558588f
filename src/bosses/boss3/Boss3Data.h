#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

class ContentReport;

// The authored tuning of boss 3's attacks (and of boss 5's launchers, which share the barrage
// record). Each record reads itself from one JSON object: a missing field keeps its default, a field
// of the wrong type or out of range is reported (file, field, message) and the record is refused.

// The sweeping beam.
struct BossData_Boss3LazerData {
    float DurationTime = 1.0f;       // seconds of sweep = DurationTime ÷ 0.625
    float DurationTimeCrazy = 1.0f;  // the same when crazy
    float Damage = 100.0f;           // per touch of the beam

    // False (and problems in `report`) when `j` is not a sound record; `field` prefixes the names.
    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};

// A pair of rocket launchers firing fans of rockets (boss 3's barrage, boss 5's ice and barrage).
struct BossData_Boss3ActionShootMachineGun {
    int damage = 200;           // per rocket
    float timeInState = 1.5f;   // seconds the attack lasts
    int NumberRocket = 1;       // rockets per shot
    int NumberRocketCrazy = 1;  // rockets per shot when crazy
    int Spear = 10;             // spread in degrees either side

    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};

// The tentacle strike.
struct BossData_Boss3TentacalData {
    float Damage = 100.0f;

    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};
