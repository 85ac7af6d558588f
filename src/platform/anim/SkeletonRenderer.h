#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AlphaTarget.h"
#include "platform/anim/ColorTarget.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Renderer.h"

namespace ks {

class SpriteAtlas;

// Shows a skeleton at its object: the skeleton root follows the object's world position, rotation
// and scale, the animation advances once a frame on game time (AnimationSystem, Animate phase)
// times `timeScale`, so it holds while the game is paused, and its shapes and sprite regions are
// drawn in world space at this renderer's sorting layer and order. Clips can fade and tint it.
class SkeletonRenderer : public Renderer, public AlphaTarget, public ColorTarget {
public:
    // Skeleton file, loaded through the SkeletonCache when the renderer wakes.
    std::string skeletonPath;
    // Skin and animation (track 0) applied when the skeleton is set; empty for none.
    std::string initialSkin;
    std::string initialAnimation;
    bool loop = true;
    // Speed of this object's animation on top of game time; negative counts as 0.
    float timeScale = 1.0f;
    // Colour painted over the whole skeleton, with `fillPhase` in [0, 1] its strength (hurt flash).
    Color fillColor = Color::White();
    float fillPhase = 0.0f;

    // Shows the skeleton of a file (from the cache). False, with the loader's message kept in
    // GetLoadError, when it does not load; the previous skeleton stays then.
    bool SetSkeleton(const std::string& path);
    // Shows a skeleton of already loaded data (null shows nothing).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The playing skeleton, shared with whoever drives its tracks; null until one is set.
    const std::shared_ptr<SkeletonAnimation>& GetAnimation() const { return animation_; }
    // Why the last SetSkeleton failed; empty after a success.
    const std::string& GetLoadError() const { return loadError_; }

    // Puts the skeleton root where the object stands now.
    void FollowTransform();
    // Advances the animation by dt game seconds (times timeScale) and poses it at the object.
    void Step(float dt);

    void CollectCommands(const RenderContext& ctx) override;
    void Awake() override;

    // The skeleton's tint: alpha is its opacity.
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    Color GetColor() const override;
    void SetColor(Color color) override;

    // A skeleton item as a draw command: a filled polygon, or its sprite region over a quad
    // (resolved through the atlas when one is given).
    static DrawItem MakeCommand(const SkeletonDrawItem& item, const SpriteAtlas* atlas);

private:
    void ApplyInitial();

    std::shared_ptr<SkeletonAnimation> animation_;
    std::vector<SkeletonDrawItem> items_;
    std::string loadError_;
    Color color_ = Color::White();  // kept while no skeleton is set
};

}  // namespace ks
