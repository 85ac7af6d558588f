#pragma once
#include <memory>

namespace ks {
class ClipController;
class GameObject;
}  // namespace ks

// The one opening and closing motion every popup layer shares: a 0.25 s back-out swell of the
// content root (named "Content") with a fade in, and a back-in shrink with a fade out. The clips
// "OpenPopup" and "ClosePopup" end with the events OnLayerOpenDone / OnLayerCloseDone.
class LayerAnimations {
public:
    static constexpr float kSeconds = 0.25f;
    static constexpr const char* kContentName = "Content";

    // The shared clips and their states (idle until a trigger of a clip's name).
    static std::shared_ptr<const ks::ClipController> GetPopupController();
    // Adds an animator with those clips to a layer's root, on real time.
    static void AddPopupAnimator(ks::GameObject& layerRoot);
};
