/*
 * Raises a pause request naming the character, unless the ability is disabled or not permitted.
 */
#include "platform/framework/CharacterPause.h"

#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

void CharacterPause::PauseButtonPressed() {
    if (!IsActiveAbility()) return;
    engine().events().Trigger(PauseRequest{character()});
}

}  // namespace ks
