/*
 * Fills the brain factory with the actions boss brains may name and ties a finished brain to its
 * controller. RegisterAll puts the enemy brains' entries in first, then the framework and the
 * attacks; Factory() runs it once and hands out the result. ConnectDecisions works on a built
 * boss, since it looks for the decisions already sitting on it.
 */
#include "bosses/BossRegistry.h"

#include "ai/AIRegistry.h"
#include "ai/AI_DecisionAttack.h"
#include "bosses/AI_ActionWaitForPlayerReady.h"
#include "bosses/BossActionMaker.h"
#include "bosses/BossCalculators.h"
#include "bosses/BossController.h"
#include "platform/framework/AIBrainFactory.h"

void BossRegistry::RegisterAll(ks::AIBrainFactory& factory) {
    AIRegistry::RegisterAll(factory);
    RegisterFramework(factory);
    RegisterBossOneTwoFour(factory);
    RegisterBossThreeFive(factory);
}

const ks::AIBrainFactory& BossRegistry::Factory() {
    // A local static is filled once, even with several threads asking. Attack files read during
    // registration are therefore read at the first call, and a later change to them has no effect
    // on this factory.
    static const ks::AIBrainFactory factory = [] {
        ks::AIBrainFactory f;
        RegisterAll(f);
        return f;
    }();
    return factory;
}

void BossRegistry::RegisterFramework(ks::AIBrainFactory& factory) {
    using json = nlohmann::json;
    // The list holds the same names the reader beside it looks up, so a new field goes into both.
    // The calls below keep to this as well.
    RegisterBossAction<AI_ActionWaitForPlayerReady>(factory, "AI_ActionWaitForPlayerReady", {"animWait"},
                                                    [](AI_ActionWaitForPlayerReady& a, BossRecordReader& r,
                                                       const json&) { r.Name("animWait", a.animWait); });
    RegisterBossAction<AI_ActionBossOneCalculatorAttack>(
        factory, "AI_ActionBossOneCalculatorAttack", {"data"},
        [](AI_ActionBossOneCalculatorAttack& a, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataCalculateBossOne, r, p);
        });
    RegisterBossAction<AI_ActionBossTwoCalculatorAttack>(
        factory, "AI_ActionBossTwoCalculatorAttack",
        {"data", "animIdle", "skinNormal", "skinCrazy", "objectCrazyFx"},
        [](AI_ActionBossTwoCalculatorAttack& a, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataBossTwoCalculateAttack, r, p);
            r.Name("animIdle", a.animIdle);
            r.Name("skinNormal", a.skinNormal);
            r.Name("skinCrazy", a.skinCrazy);
            r.Name("objectCrazyFx", a.objectCrazyFx);
        });
    // Shared by the calculators of bosses 3 and 5, which take the same four params.
    const auto readBoss3 = [](AI_ActionCalculatorAttack_Boss3& a, BossRecordReader& r, const json& p) {
        ReadDataFile(a.data_Calculate, r, p);
        r.Name("animIdle", a.animIdle);
        r.Name("DestroyPartical", a.DestroyPartical);
        r.Name("CrazySkin", a.CrazySkin);
    };
    RegisterBossAction<AI_ActionCalculatorAttack_Boss3>(factory, "AI_ActionCalculatorAttack_Boss3",
                                                        {"data", "animIdle", "DestroyPartical", "CrazySkin"},
                                                        readBoss3);
    // The wrapper gives the reader its own action type; the call inside works because
    // AI_Boss5_CalAtk can be passed as an AI_ActionCalculatorAttack_Boss3.
    RegisterBossAction<AI_Boss5_CalAtk>(
        factory, "AI_Boss5_CalAtk", {"data", "animIdle", "DestroyPartical", "CrazySkin"},
        [readBoss3](AI_Boss5_CalAtk& a, BossRecordReader& r, const json& p) { readBoss3(a, r, p); });
    RegisterBossAction<AI_ActionBossFourCalculatorAttack>(
        factory, "AI_ActionBossFourCalculatorAttack", {"data"},
        [](AI_ActionBossFourCalculatorAttack& a, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataBossTwoCalculateAttack, r, p);
        });
}

void BossRegistry::ConnectDecisions(ks::GameObject& boss) {
    ks::Ref<BossController> controller = BossController::Find(boss);
    // Each hook keeps its own copy of the reference and asks it anew on every call, so it follows
    // indexSkill as it changes. With no controller to be had it answers -1.
    for (AI_DecisionAttack* d : boss.GetComponents<AI_DecisionAttack>())
        d->indexSkill = [controller] {
            const BossController* c = controller.Get();
            return c ? c->indexSkill : -1;
        };
}
