#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
}

// The scene's puffs of smoke that ninjas raise whenever they hide, disguise, vanish or come out.
// A puff is lent inactive; the taker places and activates it, and the puff deactivates itself when it
// has blown away, which is what makes it free again. The list only grows.
class SmokeSkillPooling : public ks::Behaviour {
public:
    // The scene's instance (set when it wakes, cleared when it goes).
    static SmokeSkillPooling* instant;

    // Template of a puff; the game's is DataResourceInGame::NinjaSkillFX.
    std::string NinjaSkillFX;
    std::vector<ks::Ref<ks::GameObject>> SmokeList;

    // The first puff of the list that exists and is inactive; otherwise a new copy of the template,
    // made a child of this object at its position, deactivated and added to the list. Null, logged
    // once, when there is no template to copy.
    ks::GameObject* GetSmoke();

    void Awake() override;
    void OnDestroy() override;

private:
    bool reportedMissing_ = false;
};
