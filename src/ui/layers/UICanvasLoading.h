#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
class Scene;
}  // namespace ks

// The scene's loading overlay: a dark screen with a turning mark that blocks touches while the
// scene waits for something (a purchase, a video). It hides itself after a minute at the latest
// unless told to stay.
class UICanvasLoading : public ks::Behaviour {
public:
    static constexpr float kAutoHideSeconds = 60.0f;
    static constexpr int kSortingOrder = 600;

    // Shows the overlay; with autoHide it goes by itself after kAutoHideSeconds of real time.
    void ShowLoading(bool autoHide = true);
    void HideLoading();

    void Update() override;

    // Makes the (hidden) overlay of a scene.
    static UICanvasLoading* Create(ks::Scene& scene);

private:
    ks::Routine I_AutoHide();

    ks::Ref<ks::GameObject> spinner_;
};
