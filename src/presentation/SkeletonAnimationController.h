#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "presentation/CharacterDataAnim.h"

namespace ks {
class AnimationEventWeapon;
}

// Turns a character's logical state into skeletal animations: track 0 for the whole body, track 1
// for the legs while walking. Times each attack to the weapon's fire interval and hands the attack's
// events to the weapon. It plays the skeleton of the SkeletonRenderer on its object, which advances
// and draws it; a skeleton of its own (no renderer) it advances itself once a frame.
class SkeletonAnimationController : public ks::Behaviour {
public:
    enum class SkeletonAnimationState : int { NULL_ = 0, IDLE = 1, ATTACK = 2, WALK = 3, DIE = 4, LOOK = 5 };

    static constexpr float TIME_TO_IDLE = 0.5f;

    SkeletonAnimationState currentState = SkeletonAnimationState::NULL_;
    // The skeleton this controller plays; at Awake, the renderer's when one is on the object.
    std::shared_ptr<ks::SkeletonAnimation> skeletonAnimation;
    CharacterDataAnim dataAnimation;
    float counterToIdle = 0.0f;
    std::string idle_Start;
    std::vector<std::string> listIdleAnims;
    std::string attackAnim;
    std::string walkAnim;
    std::string LookAnim;
    // An animation name that means "no animation".
    std::string noneString;
    // Seconds one attack animation must last (the fire interval).
    float timeShoot = 0.0f;
    std::shared_ptr<ks::TrackEntry> Atk_entry;
    std::shared_ptr<ks::TrackEntry> Run_entry;
    // Its first child carries the weapon that animation events drive; may be absent.
    ks::Ref<ks::GameObject> IsUseAnimEvent;

    // Changes the state (nothing when it is already current) and plays its animations.
    void SetState(SkeletonAnimationState state, bool looping);
    // Plays a named animation on a track; a name equal to noneString clears the track and gives null.
    std::shared_ptr<ks::TrackEntry> PlayAnimation(int track, const std::string& name, bool looping);
    // Chooses the pistol set (kind 0) or the rifle set (any other kind).
    void SetTypeWeapon(int weaponKind);
    void SetTimeShoot(float seconds) { timeShoot = seconds; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayAttack();
    void PlayWalk();
    void OnAttackComplete(ks::TrackEntry& entry);
    // The attack's entry left track 0 without completing: the same end-of-attack steps.
    void OnAttackEnd(ks::TrackEntry& entry);
    void ReturnWeaponToIdle();
    void ClearAttack();
    ks::AnimationEventWeapon* FindEventWeapon() const;
    bool IsDrawnByRenderer() const;
};
