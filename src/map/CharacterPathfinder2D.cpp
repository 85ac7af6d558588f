#include "map/CharacterPathfinder2D.h"

#include <algorithm>

#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "map/RenderMapManager.h"
#include "map/pathfinding/AStar.h"
#include "map/pathfinding/PathSmoothing.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/render/LineRenderer.h"

namespace {

// Distance at which a waypoint before the last counts as reached.
constexpr float kTurnThreshold = 0.3f;

ks::Vec2 Flat(const Toolbox::Point3& p) {
    return p.ToVec2();
}

}  // namespace

void CharacterPathfinder2D::Awake() {
    NextWaypointIndex = -1;
    movementController_ = gameObject().GetComponent<ks::CharacterController2D>();
    movement_ = gameObject().GetComponent<ks::CharacterMovement>();
    ks::GameObject* end =
        engine().scene().CreateObject(gameObject().name + "_EndPositionPathfinding", &transform());
    Target = end;
    CreateDrawing();
    if (auto* character = gameObject().GetComponent<ks::Character>()) {
        ks::Ref<CharacterPathfinder2D> self(this);
        character->pathFollowerStep = [self] {
            if (self && self->isActiveAndEnabled()) self->UpdateFrame();
        };
    }
}

void CharacterPathfinder2D::Start() {
    TakeLevelMap();
}

void CharacterPathfinder2D::TakeLevelMap() {
    if (mapTaken_) return;
    const GameManager* gm = GameManager::Instance;
    UseMap(gm ? gm->renderMapManager.Get() : nullptr);
}

RenderMapManager* CharacterPathfinder2D::Map() {
    // A route asked for in the frame the character was made comes before its start.
    TakeLevelMap();
    return map_.Get();
}

ObjectPoolManager* CharacterPathfinder2D::DotPool() {
    TakeLevelMap();
    return dots_.Get();
}

void CharacterPathfinder2D::UseMap(RenderMapManager* map) {
    map_ = map;
    dots_ = map ? map->GetDotPool() : nullptr;
    // Without a map yet (a follower made before the level), the next route asks again.
    mapTaken_ = map != nullptr;
}

void CharacterPathfinder2D::CreateDrawing() {
    ks::Engine& e = engine();
    if (wayDrawLine == WayDrawLine::DotWaypoint) {
        listDots.clear();
        const GameManager* gm = GameManager::Instance;
        const std::string name = gm ? gm->dataResourceInGame.sprFinalDot : std::string();
        if (!name.empty() && e.templates().Has(name)) {
            ks::InstantiateParams inactive;
            inactive.active = false;
            spriteFinalDot = e.Instantiate(name, inactive);
        }
    } else if (wayDrawLine == WayDrawLine::LineRenderer) {
        auto makeLine = [&](const char* templateName) -> ks::LineRenderer* {
            ks::InstantiateParams under;
            under.parent = &transform();
            under.position = transform().position();
            ks::GameObject* o = e.templates().Has(templateName)
                                    ? e.Instantiate(templateName, under)
                                    : e.scene().CreateObject(templateName, &transform());
            if (!o) return nullptr;
            auto* line = o->GetComponent<ks::LineRenderer>();
            return line ? line : o->AddComponent<ks::LineRenderer>();
        };
        lineRenderer = makeLine(kPathLineTemplate);
        lineArrow = makeLine(kArrowLineTemplate);
    }
}

ks::Vec2 CharacterPathfinder2D::Position() const {
    return transform().position();
}

void CharacterPathfinder2D::SetMovement(ks::Vec2 v) {
    if (ks::CharacterMovement* m = movement_.Get()) m->SetMovement(v);
}

void CharacterPathfinder2D::SetNewDestination(ks::Vec2 destination) {
    if (!movementController_) return;
    ks::GameObject* target = Target.Get();
    if (target) target->transform().SetPosition(destination);
    DeterminePath(Position(), target ? target->transform().position() : destination);
}

void CharacterPathfinder2D::DeterminePath(ks::Vec2 start, ks::Vec2 target) {
    replanned_ = false;
    FindRoute(start, target, true);
}

void CharacterPathfinder2D::FindRoute(ks::Vec2 start, ks::Vec2 target, bool straighten) {
    NextWaypointIndex = -1;
    stallFrom_ = Position();
    stallSeconds_ = 0.0f;
    const RenderMapManager* map = Map();
    Waypoints = map ? Toolbox::AStar::FindPathClosest(map->GetPathGrid(), Toolbox::Point3(start),
                                                      Toolbox::Point3(target))
                    : std::nullopt;
    // Whatever the new route is, the old one's dots and line must not stay on screen.
    DisablePathLine();
    if (Waypoints && Waypoints->size() > 1) {
        NextWaypointIndex = 0;
        if (straighten) StraightenFirstPoint();
        Waypoints = Toolbox::PathSmoothing::SmoothSimple(*Waypoints);
        IsMoving = true;
    } else {
        SetMovement({});
        IsMoving = false;
    }
    DrawPath();
}

void CharacterPathfinder2D::StraightenFirstPoint() {
    std::vector<Toolbox::Point3>& route = *Waypoints;
    const Toolbox::Point3 p0 = route[0];
    const Toolbox::Point3 p1 = route[1];
    const ks::Vec2 here = Position();
    // The walk starts along the first leg's line instead of detouring to the start cell's centre.
    if (p0.x == p1.x)
        route[0] = {p0.x, here.y, p0.z};
    else if (p0.y == p1.y)
        route[0] = {here.x, p0.y, p0.z};
    else
        route[0] = Toolbox::Point3(here);
}

void CharacterPathfinder2D::UpdateFrame() {
    if (!Waypoints) return;
    DetermineNextWaypoint();
    DetermineDistanceToNextWaypoint();
    MoveController();
    WatchHeadway();
}

void CharacterPathfinder2D::WatchHeadway() {
    if (NextWaypointIndex < 0 || !IsMoving) return;
    if (ks::Vec2::Distance(Position(), stallFrom_) > kStallDistance) {
        stallFrom_ = Position();
        stallSeconds_ = 0.0f;
        // Only a body that got clear of the spot where it stuck is free of it. The fresh route starts
        // at the cell's middle, a step back, and passes its first waypoints there: that is no headway.
        if (replanned_ && ks::Vec2::Distance(Position(), stuckAt_) > kFreedDistance) replanned_ = false;
        return;
    }
    stallSeconds_ += engine().time().deltaTime;
    if (stallSeconds_ < kStallSeconds) return;
    // A route straightened onto the body, or smoothed round a corner, can lead it into the wall it
    // touches, where it walks on the spot for ever. The middle of its own cell is always clear of
    // the walls round it, so a route from there frees it; if even that does not, the walk ends so
    // that the player stands (and shoots) and the next touch is taken.
    if (replanned_) return EndWalk();
    replanned_ = true;
    stuckAt_ = Position();
    const ks::GameObject* target = Target.Get();
    FindRoute(Position(), target ? target->transform().position() : Position(), false);
}

void CharacterPathfinder2D::EndWalk() {
    NextWaypointIndex = -1;
    IsMoving = false;
    SetMovement({});
    DisablePathLine();
}

void CharacterPathfinder2D::DetermineNextWaypoint() {
    if (!Waypoints || Waypoints->empty() || NextWaypointIndex < 0) return;
    const auto& route = *Waypoints;
    const float d = ks::Vec2::Distance(Position(), Flat(route[static_cast<size_t>(NextWaypointIndex)]));
    const bool last = NextWaypointIndex + 1 >= static_cast<int>(route.size());
    // Walls and cover have colliders: a turn taken a whole unit early cuts across the corner cell
    // and leaves the body pressed against the wall, walking on the spot.
    if (d > (last ? DistanceToWaypointThreshold : std::min(DistanceToWaypointThreshold, kTurnThreshold)))
        return;
    if (!last) {
        ++NextWaypointIndex;
        DrawPath();
        return;
    }
    NextWaypointIndex = -1;
    if (!IsMoving) return;
    IsMoving = false;
    // A copy: the listener may replace or clear OnDoneMoving while it runs.
    if (const std::function<void()> done = OnDoneMoving) done();
    DisablePathLine();
}

void CharacterPathfinder2D::DetermineDistanceToNextWaypoint() {
    if (NextWaypointIndex < 0 || !Waypoints) return;
    DistanceToNextWaypoint =
        ks::Vec2::Distance(Position(), Flat((*Waypoints)[static_cast<size_t>(NextWaypointIndex)]));
}

void CharacterPathfinder2D::MoveController() {
    if (!Target || NextWaypointIndex < 0 || !Waypoints) return SetMovement({});
    const Toolbox::Point3 to = (*Waypoints)[static_cast<size_t>(NextWaypointIndex)];
    const ks::Vec2 here = Position();
    const Toolbox::Point3 delta{to.x - here.x, to.y - here.y, to.z};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const ks::Vec2 dir = length > 1e-6f ? ks::Vec2{delta.x / length, delta.y / length} : ks::Vec2{};
    _direction = _newMovement = dir;
    SetMovement(dir);
}

void CharacterPathfinder2D::DrawPath() {
    if (!Waypoints) return;
    if (wayDrawLine == WayDrawLine::DotWaypoint)
        DrawDots(*Waypoints);
    else if (wayDrawLine == WayDrawLine::LineRenderer)
        DrawLine(*Waypoints);
}

void CharacterPathfinder2D::DrawDots(const std::vector<Toolbox::Point3>& route) {
    const int count = static_cast<int>(route.size());
    if (count <= 2 || NextWaypointIndex < 0) return;
    StoreDots();
    ObjectPoolManager* pools = DotPool();
    for (int i = 0; pools && i < count - NextWaypointIndex - 2; ++i) {
        ks::GameObject* dot = pools->getDot();
        if (!dot) break;
        dot->SetActive(true);
        dot->transform().SetPosition(Flat(route[static_cast<size_t>(NextWaypointIndex + i)]));
        listDots.emplace_back(dot);
    }
    if (ks::GameObject* end = spriteFinalDot.Get()) {
        end->SetActive(true);
        end->transform().SetPosition(Flat(route.back()));
    }
}

void CharacterPathfinder2D::DrawLine(const std::vector<Toolbox::Point3>& route) {
    const int count = static_cast<int>(route.size());
    if (count < 3 || NextWaypointIndex < 0) return;
    if (ks::LineRenderer* line = lineRenderer.Get()) {
        std::vector<ks::Vec2> points;
        for (int k = 0; k < count - NextWaypointIndex - 1; ++k)
            points.push_back(Flat(route[static_cast<size_t>(NextWaypointIndex + k)]));
        line->SetPositions(std::move(points));
    }
    if (ks::LineRenderer* arrow = lineArrow.Get())
        arrow->SetPositions({Flat(route[static_cast<size_t>(count - 2)]), Flat(route.back())});
}

void CharacterPathfinder2D::StoreDots() {
    ObjectPoolManager* pools = DotPool();
    for (const ks::Ref<ks::GameObject>& ref : listDots) {
        ks::GameObject* dot = ref.Get();
        if (!dot) continue;
        if (pools) pools->dotPool.Store(dot);
        dot->SetActive(false);
    }
    listDots.clear();
}

void CharacterPathfinder2D::DisablePathLine() {
    if (ks::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
    if (ks::LineRenderer* arrow = lineArrow.Get()) arrow->SetPositionCount(0);
    StoreDots();
    if (ks::GameObject* end = spriteFinalDot.Get()) end->SetActive(false);
}

void CharacterPathfinder2D::OnDisable() {
    SetMovement({});
    NextWaypointIndex = -1;
    IsMoving = false;
}

void CharacterPathfinder2D::OnDestroy() {
    StoreDots();
    if (ks::GameObject* end = spriteFinalDot.Get()) engine().scene().Destroy(end);
}
