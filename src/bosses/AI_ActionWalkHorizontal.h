#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

namespace ks {
class CharacterMovement;
}
class BossController;

// A boss walks sideways, through its movement ability, until it stands level with where the soldier
// stood when the state was entered. The input is the distance clamped to [-1, 1]: far away the boss
// walks at its walking speed, never a multiple of it. The action never reports itself done; another
// decision of the brain leaves its state.
class AI_ActionWalkHorizontal : public ks::AIAction {
public:
    ks::Ref<ks::CharacterMovement> movement;
    float directionMove = 0.0f;
    bool isMatchedTarget = false;
    ks::Vec2 targetPos;
    bool isSetTarget = false;
    ks::Ref<BossController> controller;
    std::string animMovingLeft = "idle";
    std::string animMovingRight = "idle";
    std::string animIdle = "idle";
    // Leans the boss toward its walk (±90 degrees over 0.5 s) while it walks.
    bool isRotate = false;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // The horizontal input for a boss at x walking to goal x: the distance, clamped to [-1, 1].
    static float InputToward(float fromX, float toX);

private:
    void TakeTarget();

    float leanFrom_ = 0.0f;
    float leanTo_ = 0.0f;
    float leanTime_ = -1.0f;
};
