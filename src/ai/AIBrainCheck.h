#pragma once
#include <string>

class ContentReport;

// The content check of the enemy brains: every archetype's file under assets/brains/ exists, is
// JSON, names only registered actions and decisions and existing states, and has the states the
// game sends enemies to ("Walk" first, where the marker's idle movement goes, "Return", "Shoot" and
// "Chase").
class AIBrainCheck {
public:
    static void CheckBrains(const std::string& assetsDir, ContentReport& report);
};
