#pragma once
#include <nlohmann/json.hpp>

class DataManager;

// The player's profile as the script's "dump" shows it: currencies, chests, keys, boosters, levels,
// character, equipment, level states, free spins and today's play time. An empty object without a
// data manager.
nlohmann::json DescribeProfile(const DataManager* data);
