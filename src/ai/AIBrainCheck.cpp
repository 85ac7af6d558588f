/*
 * Checks each archetype's brain file in stages: it opens, it parses, the factory accepts it, and
 * it has the states the game needs. A failure in one of the first three ends the work on that
 * file, because the later stages rely on it, but the loop goes on to the next archetype. Missing
 * states are each reported.
 */
#include "ai/AIBrainCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ai/AIRegistry.h"
#include "ai/AITemplates.h"
#include "data/catalogue/ContentReport.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

// Indexes "states" directly, so the brain must have passed Validate first. A state without a name
// reads as an empty string and matches none of the needed names.
bool HasState(const nlohmann::json& brain, const std::string& name) {
    for (const nlohmann::json& s : brain["states"])
        if (s.value("name", std::string()) == name) return true;
    return false;
}

}  // namespace

void AIBrainCheck::CheckBrains(const std::string& assetsDir, ContentReport& report) {
    for (const char* kind : AITemplates::kArchetypes) {
        const std::string file = std::string(AITemplates::kBrainFolder) + "/" + kind + ".json";
        std::ifstream in(assetsDir + "/" + file);
        if (!in) {
            report.Add(file, "brain", "the file is missing");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns exceptions off; a syntax error comes back as a discarded value
        // instead.
        const nlohmann::json brain = nlohmann::json::parse(text.str(), nullptr, false);
        if (brain.is_discarded()) {
            report.Add(file, "brain", "is not valid JSON");
            continue;
        }
        if (std::string e = AIRegistry::Factory().Validate(brain); !e.empty()) {
            report.Add(file, "states", e);
            continue;
        }
        // Only "Walk" is tied to a position; the states below may stand anywhere in the list.
        if (brain["states"][0].value("name", std::string()) != "Walk")
            report.Add(file, "states[0].name", "the first state must be \"Walk\"");
        for (const char* needed : {"Return", "Shoot", "Chase"})
            if (!HasState(brain, needed))
                report.Add(file, "states", std::string("has no state \"") + needed + "\"");
    }
}
