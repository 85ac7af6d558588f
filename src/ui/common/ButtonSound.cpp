/*
 * Hooks the touch sound to the button's click at Start; without a button nothing is hooked.
 */
#include "ui/common/ButtonSound.h"

#include "data/audio/AudioAssistant.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ButtonSound::Start() {
    if (auto* button = gameObject().GetComponent<ks::Button>())
        button->onClick.AddListener([] { AudioAssistant::Shot(NameSound::UI_Touch); });
}
