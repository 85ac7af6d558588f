#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class ClipAnimator;
class GameObject;
}  // namespace ks

// The fade between scenes, kept on the data manager's object so it outlives them: the screen fades
// to black ("FadeIn"), the data manager loads the next scene behind it, and it fades away
// ("FadeOut"). The clips run on real time, so a scene left while paused still fades.
class LoadingPanel : public ks::Behaviour {
public:
    static constexpr const char* KEY_FADE_IN = "FadeIn";
    static constexpr const char* KEY_FADE_OUT = "FadeOut";
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kSortingOrder = 1000;

    ks::Ref<ks::ClipAnimator> anim;

    // Takes the animator of the panel.
    void Init();
    // Shows the panel and fades the screen out.
    void FadeIn();
    // Fades the panel away; it closes itself at the end of the clip.
    void FadeOut();
    // Hides the panel.
    void CloseLoading();
    // True from FadeIn until the panel closes.
    bool IsShowing() const;

    // Adds the panel (hidden) under `owner`, which should be persistent. On the data manager's
    // object it becomes the fade of the data manager's scene loads.
    static LoadingPanel* Create(ks::GameObject& owner);

private:
    ks::Ref<ks::GameObject> panel_;
};
