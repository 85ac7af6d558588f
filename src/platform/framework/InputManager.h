#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {

class Scene;

// The movement input of one player, set by whatever reads the device (a joystick's value, keys, a
// script) and read by the movement ability of the character with the same player id.
class InputManager : public Behaviour {
public:
    std::string playerID = "Player1";
    // Disabled input reads as zero.
    bool inputDetectionActive = true;

    // Ties this manager to a player id.
    void Init(const std::string& id) { playerID = id; }
    // The two-axis movement, each axis in [-1, 1] (longer vectors are shortened to length 1).
    void SetMovement(Vec2 movement);
    void SetHorizontalMovement(float x) { SetMovement({x, primaryMovement_.y}); }
    void SetVerticalMovement(float y) { SetMovement({primaryMovement_.x, y}); }
    Vec2 primaryMovement() const { return inputDetectionActive ? primaryMovement_ : Vec2{}; }

    // The first enabled manager with this player id in the scene, or null.
    static InputManager* Find(const Scene& scene, const std::string& id);

private:
    Vec2 primaryMovement_;
};

}  // namespace ks
