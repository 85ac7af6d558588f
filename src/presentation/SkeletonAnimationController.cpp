#include "presentation/SkeletonAnimationController.h"

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AnimationEventWeapon.h"
#include "presentation/AtkEventReceiver.h"

using State = SkeletonAnimationController::SkeletonAnimationState;

void SkeletonAnimationController::Awake() {
    if (skeletonAnimation) return;
    if (const auto* renderer = gameObject().GetComponent<ks::SkeletonRenderer>())
        skeletonAnimation = renderer->GetAnimation();
}

bool SkeletonAnimationController::IsDrawnByRenderer() const {
    const auto* renderer = gameObject().GetComponent<ks::SkeletonRenderer>();
    return renderer && renderer->GetAnimation() == skeletonAnimation;
}

void SkeletonAnimationController::Start() {
    LookAnim = dataAnimation.turn_Around;
    if (idle_Start.empty() && listIdleAnims.empty() && attackAnim.empty()) SetTypeWeapon(0);
}

void SkeletonAnimationController::SetTypeWeapon(int weaponKind) {
    const bool pistol = weaponKind == 0;
    listIdleAnims = pistol ? dataAnimation.idle_Pistol : dataAnimation.idle_Rifle;
    attackAnim = pistol ? dataAnimation.attack_pistol : dataAnimation.attack_Rifle;
    walkAnim = pistol ? dataAnimation.walk_Pistol : dataAnimation.walk_Rifle;
    idle_Start = pistol ? dataAnimation.idle_Pistol_Start : dataAnimation.idle_Rifle_Start;
}

std::shared_ptr<ks::TrackEntry> SkeletonAnimationController::PlayAnimation(int track, const std::string& name,
                                                                           bool looping) {
    if (!skeletonAnimation) return nullptr;
    if (name == noneString) {
        skeletonAnimation->GetState().ClearTrack(track);
        return nullptr;
    }
    return skeletonAnimation->SetAnimation(track, name, looping);
}

void SkeletonAnimationController::SetState(SkeletonAnimationState state, bool looping) {
    if (state == currentState) return;
    if (currentState == State::WALK && skeletonAnimation) skeletonAnimation->GetState().ClearTrack(1);
    // An attack cut short never completes, so its weapon would wait for the end of the use forever.
    if (currentState == State::ATTACK) {
        ClearAttack();
        ReturnWeaponToIdle();
    }
    currentState = state;
    switch (state) {
        case State::IDLE:
            PlayAnimation(0, idle_Start, looping);
            counterToIdle = 0.0f;
            break;
        case State::ATTACK:
            PlayAttack();
            break;
        case State::WALK:
            PlayWalk();
            break;
        case State::DIE:
            PlayAnimation(0, dataAnimation.die, looping);
            break;
        case State::LOOK:
            PlayAnimation(0, LookAnim, looping);
            break;
        default:
            break;
    }
}

void SkeletonAnimationController::PlayAttack() {
    Atk_entry = PlayAnimation(0, attackAnim, false);
    if (!Atk_entry) return;
    Atk_entry->SetMixDuration(0.0f);
    ks::Ref<SkeletonAnimationController> self(this);
    Atk_entry->onComplete.Add([self](ks::TrackEntry& e) {
        if (self) self->OnAttackComplete(e);
    });
    // Track 0 is shared: a feedback, an adapter or a boss action may replace the attack, which then
    // never completes.
    Atk_entry->onEnd.Add([self](ks::TrackEntry& e) {
        if (self) self->OnAttackEnd(e);
    });
    if (auto* receiver = dynamic_cast<AtkEventReceiver*>(FindEventWeapon())) {
        ks::Ref<ks::AnimationEventWeapon> weapon(FindEventWeapon());
        Atk_entry->onEvent.Add([weapon, receiver](ks::TrackEntry&, const ks::AnimationEvent& ev) {
            if (weapon) receiver->Atk_Event(ev);
        });
    }
    // Bosses have no fire interval: their attack plays at its own speed.
    const float duration = skeletonAnimation->GetDuration(attackAnim);
    if (timeShoot > 0.0f && duration > 0.0f) Atk_entry->SetTimeScale(duration / timeShoot);
}

void SkeletonAnimationController::PlayWalk() {
    PlayAnimation(0, walkAnim, true);
    Run_entry = PlayAnimation(1, dataAnimation.walkUnder, true);
    if (Run_entry) Run_entry->onEnd.Add([](ks::TrackEntry& e) { e.SetTimeScale(1.0f); });
}

void SkeletonAnimationController::OnAttackComplete(ks::TrackEntry& entry) {
    if (Atk_entry.get() != &entry) return;
    currentState = State::NULL_;
    entry.SetTimeScale(1.0f);
    Atk_entry.reset();
    // Last: a weapon whose trigger is held starts its next attack inside this call, and that attack's
    // entry must not be forgotten by the lines above.
    ReturnWeaponToIdle();
}

void SkeletonAnimationController::OnAttackEnd(ks::TrackEntry& entry) {
    // A completed attack, or one that SetState cut short, has been forgotten already.
    if (Atk_entry.get() != &entry) return;
    // Whatever took track 0 keeps it: the controller counts as idle, without playing idle over it.
    if (currentState == State::ATTACK) {
        currentState = State::IDLE;
        counterToIdle = TIME_TO_IDLE;
    }
    ClearAttack();
    ReturnWeaponToIdle();
}

void SkeletonAnimationController::ClearAttack() {
    if (!Atk_entry) return;
    Atk_entry->SetTimeScale(1.0f);
    Atk_entry.reset();
}

void SkeletonAnimationController::ReturnWeaponToIdle() {
    if (ks::AnimationEventWeapon* weapon = FindEventWeapon()) weapon->ReturnToIdle();
}

ks::AnimationEventWeapon* SkeletonAnimationController::FindEventWeapon() const {
    ks::GameObject* holder = IsUseAnimEvent.Get();
    if (!holder || holder->transform().children().empty()) return nullptr;
    return holder->transform().children().front()->gameObject().GetComponent<ks::AnimationEventWeapon>();
}

void SkeletonAnimationController::Update() {
    const float dt = engine().time().deltaTime;
    if (currentState == State::IDLE && counterToIdle < TIME_TO_IDLE) {
        counterToIdle += dt;
        if (counterToIdle >= TIME_TO_IDLE && !listIdleAnims.empty())
            PlayAnimation(0, listIdleAnims.front(), true);
    }
    // The renderer steps what it draws; a second step here would play every animation twice as fast.
    if (skeletonAnimation && !IsDrawnByRenderer()) skeletonAnimation->Update(dt);
}
