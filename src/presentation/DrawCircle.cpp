/*
 * Shapes a line renderer into a closed ring or ellipse. Init stores the radii, looks for a line on
 * its own object if none was assigned, and replaces the line's points; the other two methods only
 * switch that line on and off.
 */
#include "presentation/DrawCircle.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

void DrawCircle::Init(float xRadius, float yRadius) {
    xradius = xRadius;
    yradius = yRadius;
    if (!line) line = gameObject().GetComponent<ks::LineRenderer>();
    ks::LineRenderer* l = line.Get();
    if (!l) return;
    // Fewer than three segments is no ring, and a negative count would size the points negatively.
    const int count = segments < 3 ? 3 : segments;
    l->width = width;
    // Points are relative to the object, so the ring follows it when it moves.
    l->useWorldSpace = false;
    std::vector<ks::Vec2> points;
    points.reserve(static_cast<size_t>(count) + 1);
    float angle = 20.0f;
    // One point more than the segments closes the ring: with 4 segments the angles are 20, 110,
    // 200, 290 and 380, which is 20 again.
    for (int i = 0; i <= count; ++i) {
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        points.push_back({std::sin(rad) * xradius, std::cos(rad) * yradius});
        angle += 360.0f / static_cast<float>(count);
    }
    l->SetPositions(std::move(points));
}

void DrawCircle::SetActive() {
    if (ks::LineRenderer* l = line.Get()) l->SetEnabled(true);
}

void DrawCircle::SetDeactive() {
    if (ks::LineRenderer* l = line.Get()) l->SetEnabled(false);
}
