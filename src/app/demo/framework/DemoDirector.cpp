/*
 * Runs a clock and sends the soldier each plan step that has come due, in list order.
 */
#include "app/demo/framework/DemoDirector.h"

#include "app/demo/framework/DemoSoldierControl.h"
#include "platform/core/Engine.h"

namespace ks {

void DemoDirector::Update() {
    clock_ += engine().time().deltaTime;
    DemoSoldierControl* s = soldier.Get();
    if (!s) return;
    while (next_ < plan.size() && clock_ >= plan[next_].time) s->WalkTo(plan[next_++].point);
}

}  // namespace ks
