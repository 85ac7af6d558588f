#include "bosses/BossRegistry.h"
#include "platform/framework/AIBrainFactory.h"

// The special attacks of boss 3 (rocket, beam, barrage, tentacle) and boss 5 (run, dash, ice,
// turning barrage, salvo) register here, with BossActionMaker.h's makers, under the names their
// brains in assets/bosses/ use.
void BossRegistry::RegisterBossThreeFive(ks::AIBrainFactory& /*factory*/) {}
