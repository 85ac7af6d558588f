/*
 * Writes target to the engine's time settings once, in Awake; changing target later does nothing
 * by itself.
 */
#include "combat/TargetFrame.h"

#include "platform/core/Engine.h"

void TargetFrame::Awake() {
    engine().time().targetFrameRate = target;
}
