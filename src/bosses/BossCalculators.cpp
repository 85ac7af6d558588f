/*
 * Picks a boss's next attack and hands it to the BossController as an index through SetIndexSkill.
 * Bosses 1, 2 and 4 make their pick in RandomAttack, from a clock, a counter or a plain draw. Boss
 * 3 runs its own countdown in PerformAction and reads the controller's last index back, so that
 * the new draw differs from it; boss 5 replaces just the ChooseAttack step of that path.
 */
#include "bosses/BossCalculators.h"

#include "bosses/BossController.h"
#include "bosses/BossParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void AI_ActionBossOneCalculatorAttack::PerformAction() {
    // Added before CountDown, so an attack picked in this frame already sees this frame's time on
    // the dash clock.
    counterDash += engine().time().deltaTime;
    CountDown();
}

void AI_ActionBossOneCalculatorAttack::RandomAttack() {
    const float period = IsCrazy() ? dataCalculateBossOne.crazyTimeDash : dataCalculateBossOne.normalTimeDash;
    // The clock restarts from zero and drops the excess: with a period of 5 s, a dash picked at
    // 5.2 s leaves 0, not 0.2.
    if (counterDash >= period) {
        counterDash = 0.0f;
        attackType = DASH;
    } else {
        // Cannon or machine gun with equal chance.
        attackType = engine().random().Range(0, 2);
    }
    if (BossController* c = controller.Get()) c->SetIndexSkill(attackType);
}

void AI_ActionBossTwoCalculatorAttack::Initialization() {
    AI_ActionCalculatorAttackBase::Initialization();
    if (ks::SkeletonAnimation* s = BossParts::SkeletonOf(gameObject()); s && !skinNormal.empty())
        s->ApplySkin(skinNormal);
    ShowCrazyFx(false);
    counterDash = 0;
}

void AI_ActionBossTwoCalculatorAttack::ShowCrazyFx(bool shown) {
    // An empty name means the boss has no such effect; a name that matches no child is passed over
    // as well.
    if (objectCrazyFx.empty()) return;
    if (ks::Transform* fx = gameObject().transform().Find(objectCrazyFx)) fx->gameObject().SetActive(shown);
}

void AI_ActionBossTwoCalculatorAttack::OnEnterState() {
    AI_ActionCalculatorAttackBase::OnEnterState();
    // Tested on entry only, so a boss that turns crazy while thinking changes at its next entry.
    // The flag is set even when there is no skeleton or skin name, and the effect still appears.
    if (IsCrazy() && !isChangeSkin) {
        isChangeSkin = true;
        if (ks::SkeletonAnimation* s = BossParts::SkeletonOf(gameObject()); s && !skinCrazy.empty())
            s->ApplySkin(skinCrazy);
        ShowCrazyFx(true);
    }
    BossParts::Play(gameObject(), 0, animIdle, true);
}

void AI_ActionBossTwoCalculatorAttack::RandomAttack() {
    // Counts attacks, not seconds as boss 1 does. With dashAmount 2 the counter goes 0, 1, 2 over
    // two dashes, then the third pick shoots and resets it. An amount of 0 leaves only shooting.
    if (counterDash < dataBossTwoCalculateAttack.dashAmount) {
        attackType = DASH_N_SHOOT;
        ++counterDash;
    } else {
        attackType = SHOOT_RANDOM_TO_TARGET;
        counterDash = 0;
    }
    if (BossController* c = controller.Get()) c->SetIndexSkill(attackType);
}

void AI_ActionCalculatorAttack_Boss3::Initialization() {
    AI_ActionCalculatorAttackBase::Initialization();
    timeToThink = data_Calculate.GetTimeToThink(IsCrazy(), engine().random());
}

void AI_ActionCalculatorAttack_Boss3::OnEnterState() {
    AI_ActionCalculatorAttackBase::OnEnterState();
    timeToThink = data_Calculate.GetTimeToThink(IsCrazy(), engine().random());
    BossParts::Play(gameObject(), 0, animIdle, true);
}

void AI_ActionCalculatorAttack_Boss3::PerformAction() {
    BossController* c = controller.Get();
    // Without a target the countdown stands still, so the full thinking time is still ahead when
    // the target arrives. Once isDoneAction is set, later frames cannot draw again.
    if (isDoneAction || !c || !c->target.Get()) return;
    timeToThink -= engine().time().deltaTime;
    if (timeToThink > 0.0f) return;
    // Read once, so the skin change and the attack range follow the same answer.
    const bool crazy = IsCrazy();
    if (crazy) TurnCrazyOnce();
    c->SetIndexSkill(ChooseAttack(crazy, c->indexSkill));
    isDoneAction = true;
}

void AI_ActionCalculatorAttack_Boss3::TurnCrazyOnce() {
    ks::SkeletonAnimation* s = BossParts::SkeletonOf(gameObject());
    // A skeleton without the crazy skin would fail the test every choice and burst every time: the
    // change is tried once (the content check refuses such a brain before a run).
    if (!s || crazySkinTried_ || s->GetSkeleton().GetSkinName() == CrazySkin) return;
    crazySkinTried_ = true;
    if (!DestroyPartical.empty() && engine().templates().Has(DestroyPartical)) {
        ks::InstantiateParams at;
        at.position = gameObject().transform().position();
        engine().Instantiate(DestroyPartical, at);
    }
    if (!s->ApplySkin(CrazySkin))
        ks::Log::Warning("bosses: no skin " + CrazySkin + " on " + gameObject().name);
    s->Update(0.0f);
}

// Range leaves out its upper bound, hence max + 1. A current index outside [min, max] excludes
// nothing; with min equal to max that one index is returned even if it repeats.
int AI_ActionCalculatorAttack_Boss3::DrawOtherThan(int min, int max, int current) {
    ks::Random& random = engine().random();
    // Two or more indices: the loop ends.
    int drawn = random.Range(min, max + 1);
    while (drawn == current && max > min) drawn = random.Range(min, max + 1);
    return drawn;
}

// Crazy leaves two indices, so the attacks strictly alternate: after 0 comes 1, then 0. Coming
// from 2, either may follow.
int AI_ActionCalculatorAttack_Boss3::ChooseAttack(bool crazy, int current) {
    return crazy ? DrawOtherThan(0, 1, current) : DrawOtherThan(0, 2, current);
}

void AI_ActionBossFourCalculatorAttack::RandomAttack() {
    attackType = engine().random().Range(0, 3);
    if (BossController* c = controller.Get()) c->SetIndexSkill(attackType);
}

int AI_Boss5_CalAtk::ChooseAttack(bool crazy, int current) {
    return crazy ? DrawOtherThan(2, 3, current) : DrawOtherThan(0, 3, current);
}
