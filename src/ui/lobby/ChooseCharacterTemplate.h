#pragma once
#include <string>

namespace ks {
class Engine;
}

// Builds the character selection layer in code.
class ChooseCharacterTemplate {
public:
    static void Register(ks::Engine& engine, const std::string& name);
};
