#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Graphic.h"

namespace ks {

// A skeleton drawn inside a canvas (character previews, chests): posed and animated like one in
// the world, drawn in its element's rectangle. Runs on real time unless told otherwise, so previews
// move on screens shown while the game is paused.
class UiSkeleton : public Graphic {
public:
    UiSkeleton() { raycastTarget = false; }

    // Canvas units per skeleton unit.
    float unitsToCanvas = 200.0f;
    // Turn of the skeleton inside the element (top-down characters face +x; 90 faces up).
    float skeletonRotation = 0.0f;
    // Where the skeleton's root stands, as a fraction of the rectangle (0.5, 0.5 is the middle).
    Vec2 rootAt{0.5f, 0.5f};
    bool useUnscaledTime = true;
    float timeScale = 1.0f;

    // Shows a skeleton (replacing the previous one) in its setup pose.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    // The animation to drive (null until a skeleton is set).
    SkeletonAnimation* GetAnimation() { return animation_.get(); }
    // Plays an animation on track 0; false when there is no skeleton or no such animation.
    bool Play(const std::string& name, bool loop = true);

    void Update() override;
    void Draw(UiPainter& painter, const RectTransform& rect) override;

private:
    std::unique_ptr<SkeletonAnimation> animation_;
    std::vector<SkeletonDrawItem> items_;
};

}  // namespace ks
