#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"
#include "platform/input/PointerReceiver.h"

namespace ks {

class InputSystem;

// The demo soldier's own ability: walks straight to the last point it was sent to (WalkTo, or a click
// on the world when the engine has an InputSystem), and while standing shoots the nearest enemy
// character in range with a clear line.
class DemoSoldierControl : public CharacterAbility, public PointerReceiver {
public:
    float range = 6.0f;
    float arriveDistance = 0.15f;

    // Sends the soldier to a world point.
    void WalkTo(Vec2 point);
    bool IsWalking() const { return walking_; }
    // Takes clicks from `input` (screen points turned into world points by the main camera); done
    // by itself at initialisation when the engine has an InputSystem.
    void ListenTo(InputSystem& input);

    void Initialization() override;
    void ProcessAbility() override;
    void OnDestroy() override;

    bool AcceptsPointer(Vec2 screen) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void ChooseTarget();
    void FaceTarget();

    Vec2 destination_;
    bool walking_ = false;
    InputSystem* input_ = nullptr;
    int receiverId_ = 0;
};

}  // namespace ks
