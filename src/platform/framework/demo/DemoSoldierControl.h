#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"
#include "platform/input/PointerReceiver.h"

namespace ks {

class PointerRouter;

// The demo soldier's own ability: walks straight to the last point it was sent to (WalkTo, or a click
// through a pointer router when one is given), and while standing shoots the nearest visible enemy
// character in range.
class DemoSoldierControl : public CharacterAbility, public PointerReceiver {
public:
    float range = 6.0f;
    float arriveDistance = 0.15f;

    // Sends the soldier to a world point.
    void WalkTo(Vec2 point);
    bool IsWalking() const { return walking_; }
    // Takes clicks from `router` (screen points turned into world points by the main camera).
    void ListenTo(PointerRouter& router);

    void ProcessAbility() override;
    void OnDestroy() override;

    bool AcceptsPointer(Vec2 screen) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void ChooseTarget();
    void FaceTarget();

    Vec2 destination_;
    bool walking_ = false;
    PointerRouter* router_ = nullptr;
    int receiverId_ = 0;
};

}  // namespace ks
