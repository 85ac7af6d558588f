/*
 * Flips the mute of one audio channel and redraws from the audio assistant's own state, so no copy
 * of the mute is kept here. A tap runs Toggle, which changes the assistant first and then calls
 * Refresh to read the result back.
 */
#include "ui/common/MuteButton.h"

#include "data/audio/AudioAssistant.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void MuteButton::Awake() {
    btnClicker = gameObject().GetComponent<ks::Button>();
    // An image linked beforehand wins over the one on this object.
    if (!imgLabel) imgLabel = gameObject().GetComponent<ks::Image>();
    if (btnClicker) btnClicker->onClick.AddListener([this] { Toggle(); });
}

bool MuteButton::IsMuted() const {
    const AudioAssistant* audio = AudioAssistant::instance;
    if (!audio) return false;
    return typeVolumeButton == TypeVolumeButton::MUSIC ? audio->mute : audio->sfx_mode;
}

void MuteButton::Toggle() {
    AudioAssistant* audio = AudioAssistant::instance;
    if (!audio) return;
    if (typeVolumeButton == TypeVolumeButton::MUSIC)
        audio->MuteMusic();
    else
        audio->MuteSFX();
    Refresh();
}

void MuteButton::Refresh() {
    const bool muted = IsMuted();
    if (imgLabel) imgLabel->SetSprite(muted ? sprOff : sprOn);
    if (imgContent) imgContent->SetSprite(muted ? sprOffContent : sprOnContent);
}
