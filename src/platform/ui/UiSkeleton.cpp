/*
 * Animates a skeleton and draws its pose through the painter, inside the element's rectangle.
 * SetSkeleton creates the animation, Update advances it, and Draw collects the current pose into a
 * reused item list and maps every piece with one matrix. Until a skeleton is set, Play fails and
 * the other steps do nothing.
 */
#include "platform/ui/UiSkeleton.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ks {

void UiSkeleton::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    animation_ = data ? std::make_unique<SkeletonAnimation>(std::move(data)) : nullptr;
    if (animation_) animation_->Update(0.0f);
}

bool UiSkeleton::Play(const std::string& name, bool loop) {
    if (!animation_ || !animation_->GetSkeleton().GetData().FindAnimation(name)) return false;
    animation_->SetAnimation(0, name, loop);
    // The zero-length step applies the new animation's first pose now instead of at the next
    // Update.
    animation_->Update(0.0f);
    return true;
}

void UiSkeleton::Update() {
    if (!animation_) return;
    const Time& t = engine().time();
    animation_->Update((useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * timeScale);
}

void UiSkeleton::Draw(UiPainter& painter, const RectTransform& rect) {
    if (!animation_) return;
    animation_->root = SkeletonRoot{{0, 0}, skeletonRotation, {1, 1}};
    animation_->CollectDrawItems(items_);
    const UiRect r = rect.rect();
    // A rectangle from (100, 0) to (300, 400) with rootAt (0.5, 0.25) puts the root at (200, 100).
    const Vec2 origin{r.min.x + r.width() * rootAt.x, r.min.y + r.height() * rootAt.y};
    const UiMatrix m = rect.toCanvas() * UiMatrix::Place(origin, 0.0f, {unitsToCanvas, unitsToCanvas});
    const Color tint = GetDrawColor();
    for (const SkeletonDrawItem& item : items_) {
        // Regions without exactly four points are skipped, because the corner array needs four.
        if (item.kind == SkeletonDrawKind::Region && item.points.size() == 4) {
            painter.DrawQuadCorners(m, {item.points[0], item.points[1], item.points[2], item.points[3]},
                                    item.region, item.color * tint);
        } else if (item.kind == SkeletonDrawKind::Shape) {
            painter.DrawPolygon(m, item.points, item.color * tint);
        }
    }
}

}  // namespace ks
