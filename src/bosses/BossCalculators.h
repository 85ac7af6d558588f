#pragma once
#include <string>

#include "bosses/AI_ActionCalculatorAttackBase.h"
#include "bosses/BossCalculatorData.h"

// The five bosses' rules for the next attack. Each is a small variation on the base thinking action,
// kept together so the rules read side by side.

// Boss 1: cannon or machine gun at random; a dash once enough thinking time has passed since the
// last dash (the dash clock runs only while thinking).
class AI_ActionBossOneCalculatorAttack : public AI_ActionCalculatorAttackBase {
public:
    enum BOSS_ONE_STATE_TYPE { NONE = -1, CANNON = 0, MACHINE_GUN = 1, DASH = 2 };
    int attackType = NONE;
    Data_BossOneCalculateAttack dataCalculateBossOne;
    float counterDash = 0.0f;

    AI_ActionBossOneCalculatorAttack() { dataCalculate = &dataCalculateBossOne; }
    void PerformAction() override;
    void RandomAttack() override;
};

// Boss 2: dashAmount dash attacks, then one shooting attack, over and over. Turns to its crazy skin
// the first time it thinks while crazy.
class AI_ActionBossTwoCalculatorAttack : public AI_ActionCalculatorAttackBase {
public:
    enum BOSS_TWO_STATE_TYPE { NONE = -1, DASH_N_SHOOT = 0, SHOOT_RANDOM_TO_TARGET = 1 };
    Data_BossTwoCalculatorAttack dataBossTwoCalculateAttack;
    int attackType = NONE;
    std::string animIdle = "idle";
    std::string skinNormal = "normal";
    std::string skinCrazy = "crazy";
    // Name of the child object shown once crazy (empty: none).
    std::string objectCrazyFx;
    bool isChangeSkin = false;
    int counterDash = 0;

    AI_ActionBossTwoCalculatorAttack() { dataCalculate = &dataBossTwoCalculateAttack; }
    void Initialization() override;
    void OnEnterState() override;
    void RandomAttack() override;

private:
    void ShowCrazyFx(bool shown);
};

// Boss 3 (and, with its own draw, boss 5): waits for the target, then draws an attack other than the
// last one. The first crazy choice puts on the crazy skin with a burst effect.
class AI_ActionCalculatorAttack_Boss3 : public AI_ActionCalculatorAttackBase {
public:
    BossData_Boss3CalculatorAttack data_Calculate;
    std::string animIdle = "idle";
    // Effect template made where the boss stands when it turns crazy (empty: none).
    std::string DestroyPartical;
    std::string CrazySkin = "crazy";

    AI_ActionCalculatorAttack_Boss3() { dataCalculate = &data_Calculate; }
    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;

protected:
    // Draws an index in [min, max] other than the controller's current one.
    int DrawOtherThan(int min, int max, int current);
    virtual int ChooseAttack(bool crazy, int current);
    void TurnCrazyOnce();

    bool crazySkinTried_ = false;
};

// Boss 4: any of its three attacks with equal chance, repeats allowed.
class AI_ActionBossFourCalculatorAttack : public AI_ActionCalculatorAttackBase {
public:
    enum BOSS_FOUR_STATE_TYPE { NONE = -1, SHOOT_BULLET_ONCE = 0, SHOOT_BULLET_SPIRAL = 1, FIRE_LINE = 2 };
    Data_ActionBossFourCalculatorAttack dataBossTwoCalculateAttack;
    int attackType = NONE;

    AI_ActionBossFourCalculatorAttack() { dataCalculate = &dataBossTwoCalculateAttack; }
    void RandomAttack() override;
};

// Boss 5: as boss 3, drawing from all four attacks, only the last two once crazy.
class AI_Boss5_CalAtk : public AI_ActionCalculatorAttack_Boss3 {
protected:
    int ChooseAttack(bool crazy, int current) override;
};
