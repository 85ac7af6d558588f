#pragma once

namespace ks {
class GameObject;
}

// The pieces the attacks of bosses 1, 2 and 4 work with, built as named children of the boss before
// its brain is read (the brain names them in its params). Each damage area hurts only the soldier,
// each hit of it once per pass, and starts switched off; its attack switches it on.
//  boss 1: CannonBeam, ChargeCannonFX, DoneLazerFX, MachineGunLeft/Right, DashArea, DashFX;
//  boss 2: DashArea, DashWarning;
//  boss 4: SpiralGun, LavaGun, FireLine, FireFX.
namespace BossOneFourParts {

void AddBoss1(ks::GameObject& boss);
void AddBoss2(ks::GameObject& boss);
void AddBoss4(ks::GameObject& boss);
// Adds the pieces of the boss at template `indexBoss` (0, 1 and 3); the others get none here.
void AddFor(ks::GameObject& boss, int indexBoss);

}  // namespace BossOneFourParts
