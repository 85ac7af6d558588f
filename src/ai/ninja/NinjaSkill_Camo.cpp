/*
 * Runs the box disguise as a change in two steps. SetCamo records the request in wantCamo_, shows
 * smoke and starts a routine; after the delay ApplyLook sets isCamo_ and switches targeting, the
 * brain's disguise flag, the box and the model together. OnPerformAction, OnGotHit and OnExitState
 * make the requests, and CountDownTimer times both the disguised and the visible phase. change_
 * holds the id of the pending routine, with zero meaning none.
 */
#include "ai/ninja/NinjaSkill_Camo.h"

#include "combat/CharacterRotation2D.h"
#include "level/DataResourceInGame.h"
#include "level/EnemyBrain.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/render/SpriteRenderer.h"

void NinjaSkill_Camo::OnInit() {
    if (initialized()) return;
    NinjaSkill_base::OnInit();
    Char = OwnCharacter();
    if (ks::Character* c = Char.Get()) {
        if (!_Rotatement) _Rotatement = c->FindAbility<CharacterRotation2D>();
        if (!_brain) _brain = c->brain();
    }
    TakePooled();
}

void NinjaSkill_Camo::TakePooled() {
    if (AmoCover) return;
    ObjectPoolManager* pools = Pools();
    ks::GameObject* cover = pools ? pools->getCamoObject() : nullptr;
    if (!cover) return;
    cover->SetActive(false);
    ks::SpriteRenderer* sprite = cover->GetComponentInChildren<ks::SpriteRenderer>(true);
    if (!sprite) {
        // Not a box: it goes straight back rather than being held for nothing.
        if (pools) pools->camoObject.Store(cover);
        return;
    }
    AmoCover = sprite;
}

void NinjaSkill_Camo::ReturnPooled() {
    ks::Ref<ks::GameObject> cover = AmoCover ? &AmoCover->gameObject() : nullptr;
    // TakePooled borrows only while AmoCover is empty, so clearing it here allows the next loan.
    AmoCover.Reset();
    ObjectPoolManager* pools = Pools();
    ReturnOnce(cover, pools ? &pools->camoObject : nullptr);
}

void NinjaSkill_Camo::SetCamo(bool on) {
    if (on == wantCamo_) return;
    wantCamo_ = on;
    // A change still waiting is cancelled, so taking the box off 0.1 s after asking for it means
    // it never appears.
    if (change_ != 0) StopRoutine(change_);
    change_ = 0;
    ShowSmoke();
    // Out of play no routine is started to wait out the delay, so the look changes at once.
    if (isActiveAndEnabled())
        change_ = StartRoutine(I_Change(on));
    else
        ApplyLook(on);
}

ks::Routine NinjaSkill_Camo::I_Change(bool on) {
    co_await ks::WaitForSeconds{kChangeDelay};
    // The id is dropped as the routine ends; a stale one would make OnEnterState skip restoring
    // the look.
    change_ = 0;
    ApplyLook(on);
}

void NinjaSkill_Camo::ApplyLook(bool on) {
    isCamo_ = on;
    SetCanBeTarget(!on);
    SetDisguised(on);
    if (ks::SpriteRenderer* sprite = AmoCover.Get()) {
        const GameManager* gm = GameManager::Instance;
        const auto* boxes = gm ? &gm->dataResourceInGame.listImageBox : nullptr;
        // Picks a random image whenever the box is shown; with no images it keeps the sprite it
        // has.
        if (on && boxes && !boxes->empty())
            sprite->SetSprite(
                (*boxes)[static_cast<size_t>(engine().random().Range(0, static_cast<int>(boxes->size())))]);
        ks::GameObject& cover = sprite->gameObject();
        // Moved before it is activated, so the box does not show up where it last stood.
        cover.transform().SetPosition(transform().position());
        cover.SetActive(on);
    }
    SetModelVisible(!on);
}

void NinjaSkill_Camo::SetDisguised(bool on) {
    // A box in the open spots the player whatever its cone's opening.
    if (auto* brain = dynamic_cast<EnemyBrain*>(_brain.Get())) brain->isDisguised = on;
}

void NinjaSkill_Camo::OnPerformAction() {
    ks::AIBrain* brain = _brain.Get();
    // A target overrides the timing but leaves CountDownTimer alone: dropped 2 s into a 5 s
    // disguise, the remaining 3 s must run out in a search before the next one, unless a hit
    // resets the timer.
    if (brain && brain->target && wantCamo_) {
        SetCamo(false);
        return;
    }
    CharacterRotation2D* rotation = _Rotatement.Get();
    // Both phases count down only during a search; outside one the timer stands still.
    if (!rotation || !rotation->IsSearching()) return;
    if (CountDownTimer > 0.0f) {
        CountDownTimer -= engine().time().deltaTime;
        return;
    }
    if (!wantCamo_) {
        SetCamo(true);
        CountDownTimer = LifeTime;
        rotation->SwitchRotationType(CharacterRotation2D::RotationModes::None);
    } else {
        SetCamo(false);
        CountDownTimer = TimeOut;
        // Coming out ends the search, so the next disguise needs a new search and TimeOut seconds
        // spent in it.
        rotation->StopSearching();
    }
}

void NinjaSkill_Camo::OnGotHit() {
    // isCamo_ can still be true after wantCamo_ has gone false, during the delay of coming out,
    // and a hit in that gap must count too.
    if (!wantCamo_ && !isCamo_) return;
    SetCamo(false);
    SetCanBeTarget(true);
    CountDownTimer = TimeOut;
}

// While a change is pending its routine will apply the look itself, so nothing is done here.
void NinjaSkill_Camo::OnEnterState() {
    // Whatever was last asked for, shown again as it is (no new puff).
    if (change_ == 0) ApplyLook(wantCamo_);
}

void NinjaSkill_Camo::OnExitState() {
    SetCamo(false);
}

// Resets the state directly, because SetCamo would puff smoke and, while enabled, put the reset
// off until after the delay.
void NinjaSkill_Camo::OnDeath() {
    if (change_ != 0) StopRoutine(change_);
    change_ = 0;
    wantCamo_ = false;
    isCamo_ = false;
    SetCanBeTarget(true);
    SetDisguised(false);
}

void NinjaSkill_Camo::OnEnable() {
    NinjaSkill_base::OnEnable();
    // Routines stop when the component goes out of play, so the old id is simply forgotten.
    change_ = 0;
    wantCamo_ = false;
    isCamo_ = false;
    SetCanBeTarget(true);
    SetDisguised(false);
    if (initialized()) SetModelVisible(true);
}
