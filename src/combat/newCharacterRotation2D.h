#pragma once
#include "combat/CharacterRotation2D.h"

// The second body-rotation ability, attached to characters where they are authored: the same
// modes and frame steps as CharacterRotation2D, with a faster default turn, a finer facing test,
// no look animation, and a direction probe that scans only the lower half-turn from the player's
// side and takes the first open direction.
class newCharacterRotation2D : public CharacterRotation2D {
public:
    newCharacterRotation2D() { RotateToFaceMovementDirectionSpeed = 3.0f; }

    // As the base, from the facing now (no start angle) and without the look animation.
    void CallRotateAngle(bool detect) override { CallRotateAngle(detect, false); }
    // true: probes for a free direction (starting at Start_Angle when `baseOnStartAngle`), turns
    // there and sweeps; false: sweeps from the facing now, clearing IsFacing.
    void CallRotateAngle(bool detect, bool baseOnStartAngle);
    // The probe-turn-sweep routine of CallRotateAngle(true, ...).
    ks::Routine Detect_True_DirectTion(bool baseOnStartAngle);
    // The direction the half-turn probe would choose now.
    float ProbeHalfTurn(bool baseOnStartAngle);
    // Ends any search.
    void Disable() { isSearching_ = false; }

    void ProcessAbility() override;

protected:
    float FacingTolerance() const override { return 1.0f; }
    void EndSweep() override;
    void EndFixedAngleTurn() override;
};
