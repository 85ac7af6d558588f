#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class ClipAnimator;
class GameObject;
}  // namespace ks

// The fade between scenes, kept on the data manager's object so it outlives them: the screen fades
// to black ("FadeIn"), the next scene loads behind it, and it fades away ("FadeOut"). Every step runs
// on real time, so a scene left while paused still fades.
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
    // Fades in, loads `scene` behind the panel, fades out. False when no such scene is registered
    // (nothing changes then).
    bool LoadScene(const std::string& scene);
    // True from FadeIn until the panel closes.
    bool IsShowing() const;

    // Adds the panel (hidden) under `owner`, which should be persistent.
    static LoadingPanel* Create(ks::GameObject& owner);

private:
    ks::Routine I_LoadScene(std::string scene);
    ks::Ref<ks::GameObject> panel_;
};
