#pragma once

namespace ks {
class AIBrainFactory;
}
struct Boss3Attacks;
struct Boss5Attacks;

// The names under which the attacks of bosses 3 and 5 are known to the brain factory, tuned by the
// records of assets/bosses/. Their params name the boss's child objects an attack works with (all
// optional; a name that finds no child, or an unknown key, rejects the entry):
//   AI_Action_Boss3_Lazer      { "beam", "effect" }
//   AI_Action_Boss3_MachineGun { "left", "right" }          (children with a Boss3_Rocket)
//   AI_Action_Boss3_Tentacle   { "warnings": [...], "tentacles": [...] }
//   AI_Action_Boss5_Run        { "SpeedWalk" }
//   AI_Action_Boss5_Dash       { "area", "effect" }
//   AI_Action_Boss5_Ice        { "gun" }                      (a child with a Boss5_IceCicle)
//   AI_Action_Boss5_MachineGun { "left", "right", "rotateTime" }
//   AI_Action_Boss5_Rocket     { "gunbase", "rockets": [...] }
class Boss35Registry {
public:
    static void Register(ks::AIBrainFactory& factory, const Boss3Attacks& boss3, const Boss5Attacks& boss5);
};
