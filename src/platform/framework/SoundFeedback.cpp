/*
 * Turns play and stop into events on the owner's bus; before Initialization, or with no sound
 * name, both do nothing.
 */
#include "platform/framework/SoundFeedback.h"

#include "platform/core/Engine.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

void SoundFeedback::Initialization(Feedbacks& owner) {
    bus_ = &owner.engine().events();
}

void SoundFeedback::Play(Vec2 position) {
    if (bus_ && !soundName.empty()) bus_->Trigger(SoundRequest{soundName, position});
}

void SoundFeedback::Stop() {
    // The final true sets this request apart from the one Play sends.
    if (bus_ && !soundName.empty()) bus_->Trigger(SoundRequest{soundName, {}, true});
}

}  // namespace ks
