/*
 * Turns Play into a finite camera shake event on the engine's bus; before Initialization supplies
 * that bus, Play does nothing.
 */
#include "platform/framework/CameraShakeFeedback.h"

#include "platform/core/Engine.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

void CameraShakeFeedback::Initialization(Feedbacks& owner) {
    bus_ = &owner.engine().events();
}

void CameraShakeFeedback::Play(Vec2 /*position*/) {
    if (bus_) bus_->Trigger(CameraShakeEvent{duration, amplitude, frequency, false, channel});
}

}  // namespace ks
