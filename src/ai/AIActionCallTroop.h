#pragma once
#include <string>

#include "platform/framework/AIAction.h"

namespace ks {
class AIBrain;
class Character;
}  // namespace ks

// Calls for help while its state is current and the brain has a target: idle neighbours within their
// own RangeCommand of the caller (and within 20 units of the player) are sent to nameState, or to
// "Shoot" when they see the player or are snipers. The call stops for the frame at a neighbour that
// is already shooting or chasing, or that it sent to "Shoot" because it sees the player. Every enemy
// that can be called carries one: its RangeCommand is its call radius.
class AIActionCallTroop : public ks::AIAction {
public:
    float RangeCommand = 4.0f;
    std::string nameState;
    // Neighbours farther than this from the player are never called.
    static constexpr float kPlayerReach = 20.0f;

    void Awake() override;
    void PerformAction() override;

    // The enemy's call action and brain when it can be called (both present), else null.
    static AIActionCallTroop* CallableOf(const ks::Character& enemy, ks::AIBrain** brain);
};
