#include "ai/AIActionLookAround.h"

#include "ai/EnemyParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/framework/AIBrain.h"

void AIActionLookAround::OnEnterState() {
    IsInit = false;
    EnemyParts::TakeBackFromFollower(gameObject());
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject()))
        r->SwitchRotationType(CharacterRotation2D::RotationModes::TargetPosition);
    if (ks::AIBrain* b = brain()) b->target = nullptr;
    StopLook();
    look_ = StartRoutine(Look());
}

void AIActionLookAround::OnExitState() {
    StopLook();
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject())) r->StopSearching();
}

void AIActionLookAround::StopLook() {
    if (look_) StopRoutine(look_);
    look_ = 0;
}

// The waits capture only `this` (the routine stops with its object): a capture that must be
// destroyed, held by a suspended routine that is stopped, is freed twice by this compiler.
ks::Routine AIActionLookAround::Look() {
    co_await ks::WaitUntil{[this] {
        const CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
        return !r || r->IsFacing();
    }};
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    if (!r) co_return;
    // Limits from the facing now: limits never set (0 and 0) would sweep the long way round to 0.
    r->SetUpLimited();
    r->CallRotateAngle(false);
    co_await ks::WaitUntil{[this] {
        const CharacterRotation2D* rr = EnemyParts::RotationOf(gameObject());
        return !rr || rr->IsSearching();
    }};
    IsInit = true;
    look_ = 0;
}
