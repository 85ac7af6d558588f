#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class Image;
}  // namespace ks

enum class TypeVolumeButton { MUSIC = 0, SFX = 1 };

// The music or sound-effect mute toggle: a tap flips the mute through the audio assistant (which
// stores it), and the label shows the off sprites while the channel is muted.
class MuteButton : public ks::Behaviour {
public:
    ks::Ref<ks::Button> btnClicker;
    ks::Ref<ks::Image> imgLabel;
    std::string sprOn;
    std::string sprOff;
    ks::Ref<ks::Image> imgContent;
    std::string sprOnContent;
    std::string sprOffContent;
    TypeVolumeButton typeVolumeButton = TypeVolumeButton::MUSIC;

    // Whether its channel is muted now (false without an assistant).
    bool IsMuted() const;
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Toggle();
};
