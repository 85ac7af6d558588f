#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

class ContentReport;

// The authored tuning of boss 5's own attacks; read and refused like the boss 3 records.

// The charged dash. Its fields have no defaults: each must be in the file.
struct DataBoss5_Dash {
    float AimDuration = 0.0f;   // seconds of aiming before the dash (> 0)
    float DashDuration = 0.0f;  // seconds the dash lasts (> 0)
    float Damage = 0.0f;        // of the dash's damage area

    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};

// The ice that shards leave where they land.
struct Data_Boss5_Ice {
    float lifeTime = 3.0f;      // seconds the ice stays
    float slowPercent = 50.0f;  // of the soldier's speed taken away on the ice

    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};

// The salvo of homing rockets.
struct Data_Boss5_Rocket {
    int NumberRocket = 5;
    int Damage = 1;
    float timeDelay = 0.2f;  // seconds between two launches

    bool Read(const nlohmann::json& j, const std::string& file, const std::string& field,
              ContentReport& report);
};
