#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class CharacterController2D;
class CharacterMovement;
class GameObject;
class LineRenderer;
}  // namespace ks
class ObjectPoolManager;
class RenderMapManager;

// How a path follower draws the route it walks.
enum class WayDrawLine { None = 0, LineRenderer = 1, DotWaypoint = 2 };

// Walks a character along a route found on the path-finding grid: it asks for the route, starts it on
// the character's own line, smooths it, then feeds the movement ability a unit direction every frame.
// It can draw the rest of the route and tells one listener when the destination is reached. A body
// that stops making headway (pressed into a wall's corner) gets a fresh route from the middle of its
// cell, and when that does not free it either, the walk ends instead of going on on the spot.
class CharacterPathfinder2D : public ks::Behaviour {
public:
    // Templates of the route line and its arrow head (made as plain lines when not registered).
    static constexpr const char* kPathLineTemplate = "PathLine";
    static constexpr const char* kArrowLineTemplate = "PathArrow";

    // An empty child object whose transform marks the destination.
    ks::Ref<ks::GameObject> Target;
    // A waypoint counts as reached at this distance or nearer.
    float DistanceToWaypointThreshold = 1.0f;
    // The current route; none when the last search found none.
    std::optional<std::vector<Toolbox::Point3>> Waypoints = std::vector<Toolbox::Point3>{};
    // Index of the waypoint walked to; -1 when none.
    int NextWaypointIndex = -1;
    float DistanceToNextWaypoint = 0.0f;
    ks::Vec2 _direction;
    ks::Vec2 _newMovement;
    // Called each time the route's last waypoint is reached; the follower never clears it.
    std::function<void()> OnDoneMoving;
    WayDrawLine wayDrawLine = WayDrawLine::DotWaypoint;
    ks::Ref<ks::LineRenderer> lineRenderer;
    ks::Ref<ks::LineRenderer> lineArrow;
    // The dots shown now.
    std::vector<ks::Ref<ks::GameObject>> listDots;
    // The marker at the end of a drawn route.
    ks::Ref<ks::GameObject> spriteFinalDot;
    // A route is being followed.
    bool IsMoving = false;

    // True when no waypoint is being walked to.
    bool WayPointEmmty() const { return NextWaypointIndex < 0; }

    // Seconds a walk may go without headway before it is planned again, and the headway that counts.
    static constexpr float kStallSeconds = 0.5f;
    static constexpr float kStallDistance = 0.05f;
    // A body this far from the spot where it stuck has got past it: a later stall is a new one.
    static constexpr float kFreedDistance = 1.0f;

    // Replaces the route with one from the character to `destination` (stops when there is none).
    virtual void SetNewDestination(ks::Vec2 destination);
    // Takes the path-finding grid and the dot pool of `map` (done at start from the level's renderer;
    // a route asked for earlier takes them then).
    void UseMap(RenderMapManager* map);
    // The character's frame step while its movement type is path-finding.
    void UpdateFrame();
    // Hides the drawn route.
    void DisablePathLine();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Gives the movement ability the direction towards the current waypoint (zero when none).
    virtual void MoveController();
    // Finds, straightens and smooths the route from `start` to `target`, then draws it.
    virtual void DeterminePath(ks::Vec2 start, ks::Vec2 target);
    // Moves on to the next waypoint once the current one is reached; ends the route at the last.
    virtual void DetermineNextWaypoint();
    virtual void DetermineDistanceToNextWaypoint();

private:
    void TakeLevelMap();
    RenderMapManager* Map();
    ObjectPoolManager* DotPool();
    void FindRoute(ks::Vec2 start, ks::Vec2 target, bool straighten);
    void WatchHeadway();
    void EndWalk();
    void CreateDrawing();
    void StraightenFirstPoint();
    void DrawPath();
    void DrawDots(const std::vector<Toolbox::Point3>& route);
    void DrawLine(const std::vector<Toolbox::Point3>& route);
    void StoreDots();
    void SetMovement(ks::Vec2 v);
    ks::Vec2 Position() const;
    ks::Ref<ks::CharacterController2D> movementController_;
    ks::Ref<ks::CharacterMovement> movement_;
    ks::Ref<RenderMapManager> map_;
    ks::Ref<ObjectPoolManager> dots_;
    bool mapTaken_ = false;
    // Where the body stood when the current wait for headway began, how long it has waited, and
    // whether this walk was already planned again from the cell's middle (and where it stuck then).
    ks::Vec2 stallFrom_;
    float stallSeconds_ = 0.0f;
    bool replanned_ = false;
    ks::Vec2 stuckAt_;
};
