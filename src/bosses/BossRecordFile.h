#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class ContentReport;

// Reads one attack file into JSON; nullopt (and a problem naming `file`) when it cannot be read,
// is not JSON or is not an object.
std::optional<nlohmann::json> ReadBossRecordFile(const std::string& path, const std::string& file,
                                                 ContentReport& report);

// The member `key` of `root`, or a "missing" problem and null.
const nlohmann::json* FindBossRecord(const nlohmann::json& root, const char* key, const std::string& file,
                                     ContentReport& report);
