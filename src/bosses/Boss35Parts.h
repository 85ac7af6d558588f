#pragma once
#include <string>

namespace ks {
class GameObject;
}

// The pieces the attacks of bosses 3 and 5 work with, built as named children of the boss before its
// brain is read (the brain names them in its params): launchers, the beam, the tentacles with their
// warnings, the dash area, the salvo's rockets and the ice launcher. Each damage area hurts only the
// soldier and starts switched off; its attack switches it on.
namespace Boss35Parts {

// Adds boss 3's pieces (template index 2).
void AddBoss3(ks::GameObject& boss);
// Adds boss 5's pieces (template index 4).
void AddBoss5(ks::GameObject& boss);
// Adds the pieces of the boss at template `indexBoss`; bosses without such attacks get none.
void AddFor(ks::GameObject& boss, int indexBoss);

}  // namespace Boss35Parts
