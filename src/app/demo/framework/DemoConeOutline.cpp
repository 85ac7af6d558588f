/*
 * Rebuilds a fan-shaped outline from the cone's current origin, angle and radius each frame, and
 * empties it once the owner is dead.
 */
#include "app/demo/framework/DemoConeOutline.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/Health.h"
#include "platform/render/LineRenderer.h"

namespace ks {

void DemoConeOutline::LateUpdate() {
    auto* cone = gameObject().GetComponent<ConeOfVision2D>();
    auto* line = gameObject().GetComponent<LineRenderer>();
    if (!cone || !line) return;
    if (auto* h = gameObject().GetComponent<Health>(); h && h->IsDead()) {
        line->SetPositionCount(0);
        return;
    }
    const Vec2 o = cone->origin();
    const float half = cone->visionAngle * 0.5f;
    std::vector<Vec2> points{o};
    for (int i = 0; i <= segments; ++i) {
        // Spreads segments + 1 points evenly from one edge to the other, so segments must be above
        // zero. With 70 degrees and 12 segments they run from -35 to +35 in steps of about 5.8,
        // and the origin makes 14 points.
        const float a = cone->eulerZ() - half + cone->visionAngle * static_cast<float>(i) / segments;
        points.push_back(o + Vec2::FromAngle(a) * cone->visionRadius);
    }
    line->loop = true;
    line->useWorldSpace = true;
    line->SetPositions(std::move(points));
    auto* brain = gameObject().GetComponent<AIBrain>();
    line->color = brain && brain->target ? Color(1.0f, 0.3f, 0.2f, 0.9f) : Color(0.5f, 0.8f, 1.0f, 0.6f);
}

}  // namespace ks
