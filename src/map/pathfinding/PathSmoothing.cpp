#include "map/pathfinding/PathSmoothing.h"

#include <cmath>

#include "map/pathfinding/Utils.h"

namespace Toolbox {

namespace {

constexpr float kSpacing = 0.5f;
constexpr int kPasses = 2;

}  // namespace

std::vector<Point3> PathSmoothing::SmoothSimple(const std::vector<Point3>& path) {
    if (path.size() <= 1) return path;
    std::vector<Point3> points = Resample(path);
    for (int pass = 0; pass < kPasses; ++pass) Relax(points);
    return points;
}

std::vector<Point3> PathSmoothing::Resample(const std::vector<Point3>& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += Utils::Distance(path[i - 1], path[i]);
    std::vector<Point3> points;
    points.reserve(static_cast<size_t>(std::floor(2.0f * length)) + 2);
    // The offset carries over segment ends so the spacing stays even around corners.
    float t = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Point3 a = path[i - 1];
        const Point3 b = path[i];
        const float d = Utils::Distance(a, b);
        for (; t < d; t += kSpacing) points.push_back(a + (b - a) * (t / d));
        t -= d;
    }
    points.push_back(path.back());
    return points;
}

// Every new point is computed from the values before the pass, not from points already moved.
void PathSmoothing::Relax(std::vector<Point3>& points) {
    if (points.size() < 3) return;
    Point3 prev = points[0];
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Point3 cur = points[i];
        const Point3 next = points[i + 1];
        points[i] = cur * 0.5f + (prev + next) * 0.25f;
        prev = cur;
    }
}

}  // namespace Toolbox
