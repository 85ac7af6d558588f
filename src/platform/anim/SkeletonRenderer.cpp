/*
 * Plays a skeleton at a game object and turns its pose into draw commands. SetSkeletonData creates
 * the SkeletonAnimation, Step moves its time on, and CollectCommands gathers the posed items and
 * pushes those that can be drawn. While animation_ is null, stepping and drawing do nothing.
 */
#include "platform/anim/SkeletonRenderer.h"

#include <algorithm>

#include "platform/anim/SkeletonCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"

namespace ks {

bool SkeletonRenderer::SetSkeleton(const std::string& path) {
    SkeletonLoadResult result = SkeletonCache::Get(path);
    if (!result.Ok()) {
        loadError_ = result.error;
        return false;
    }
    loadError_.clear();
    SetSkeletonData(std::move(result.data));
    return true;
}

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        animation_.reset();
        return;
    }
    animation_ = std::make_shared<SkeletonAnimation>(std::move(data));
    // The tint last given to SetColor carries over to the new skeleton, so swapping skeletons in
    // the middle of a fade doesn't undo it.
    animation_->GetSkeleton().color = color_;
    ApplyInitial();
}

void SkeletonRenderer::ApplyInitial() {
    if (!initialSkin.empty() && !animation_->ApplySkin(initialSkin))
        Log::Warning("skeleton on '" + gameObject().name + "': no skin named '" + initialSkin + "'");
    if (!initialAnimation.empty()) animation_->SetAnimation(0, initialAnimation, loop);
    FollowTransform();
    // An update of zero seconds applies the skin, animation and root just set without moving time,
    // so a draw before the first Step has a pose to show.
    animation_->Update(0.0f);
}

void SkeletonRenderer::Awake() {
    // A skeleton set by code before waking takes precedence over skeletonPath.
    if (!animation_ && !skeletonPath.empty()) SetSkeleton(skeletonPath);
}

void SkeletonRenderer::FollowTransform() {
    if (!animation_) return;
    const Transform& t = transform();
    animation_->root.position = t.position();
    animation_->root.rotation = t.rotation();
    animation_->root.scale = t.lossyScale();
}

void SkeletonRenderer::Step(float dt) {
    if (!animation_) return;
    FollowTransform();
    animation_->Update(dt * std::max(timeScale, 0.0f));
}

DrawItem SkeletonRenderer::MakeCommand(const SkeletonDrawItem& item, const SpriteAtlas* atlas) {
    // A quad takes exactly four corners, so a region with any other number of points is drawn as a
    // plain polygon.
    if (item.kind == SkeletonDrawKind::Shape || item.points.size() != 4)
        return PolygonCommand{item.points, item.color, true};
    QuadCommand q;
    q.sprite = item.region;
    std::copy(item.points.begin(), item.points.end(), q.corners.begin());
    q.tint = item.color;
    if (atlas) atlas->Resolve(q);
    return q;
}

namespace {

// Paints `fill` over a command: sprite quads through their fill, plain shapes by blending their colour.
void ApplyFill(DrawItem& cmd, Color fill, float phase) {
    if (auto* q = std::get_if<QuadCommand>(&cmd)) {
        // The strength is the phase times the fill's own alpha: 0.5 with an alpha of 0.8 gives
        // 0.4.
        q->fill = fill.WithAlpha(phase * fill.a);
    } else if (auto* p = std::get_if<PolygonCommand>(&cmd)) {
        const float alpha = p->color.a;
        // The lerp would pull alpha towards the fill as well, so the shape's own alpha is put
        // back; otherwise an opaque flash would make a fading shape more solid.
        p->color = Color::Lerp(p->color, fill, phase * fill.a).WithAlpha(alpha);
    }
}

}  // namespace

void SkeletonRenderer::CollectCommands(const RenderContext& ctx) {
    if (!animation_) return;
    // The object may have moved after the animation step (late updates); draw it where it is now.
    FollowTransform();
    animation_->CollectDrawItems(items_);
    // Starts inside out, so the first point replaces both corners.
    WorldRect box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const SkeletonDrawItem& item : items_)
        for (Vec2 p : item.points) {
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    if (!box.Overlaps(ctx.visible)) return;
    // The parts share the object's position as their sort point rather than each using its own.
    const Vec2 sortPoint = transform().position();
    const float phase = std::clamp(fillPhase, 0.0f, 1.0f);
    for (const SkeletonDrawItem& item : items_) {
        // Fewer than three points enclose no area.
        if (item.points.size() < 3) continue;
        DrawItem cmd = MakeCommand(item, &ctx.atlas);
        if (phase > 0.0f) ApplyFill(cmd, fillColor, phase);
        PushWorld(ctx, sortPoint, std::move(cmd));
    }
}

float SkeletonRenderer::GetAlpha() const {
    return GetColor().a;
}

void SkeletonRenderer::SetAlpha(float alpha) {
    SetColor(GetColor().WithAlpha(alpha));
}

Color SkeletonRenderer::GetColor() const {
    return animation_ ? animation_->GetSkeleton().color : color_;
}

// Both copies are written: the skeleton's is the one drawn, and color_ outlives it for the next
// skeleton.
void SkeletonRenderer::SetColor(Color color) {
    color_ = color;
    if (animation_) animation_->GetSkeleton().color = color;
}

}  // namespace ks
