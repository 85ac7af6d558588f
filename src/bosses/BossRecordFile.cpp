/*
 * Loads attack files and looks up their records, putting each problem into the caller's report
 * instead of throwing.
 */
#include "bosses/BossRecordFile.h"

#include <fstream>
#include <sstream>

#include "data/catalogue/ContentReport.h"

std::optional<nlohmann::json> ReadBossRecordFile(const std::string& path, const std::string& file,
                                                 ContentReport& report) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Add(file, "", "cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error comes back as a discarded value, hence the test
    // that follows.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        report.Add(file, "", "is not a JSON object");
        return std::nullopt;
    }
    return j;
}

const nlohmann::json* FindBossRecord(const nlohmann::json& root, const char* key, const std::string& file,
                                     ContentReport& report) {
    auto it = root.find(key);
    if (it == root.end()) {
        report.Add(file, key, "is missing");
        return nullptr;
    }
    // Points into `root`, so it holds only while `root` lives unchanged.
    return &*it;
}
