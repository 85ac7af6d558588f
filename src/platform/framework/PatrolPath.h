#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {

// How a path goes on after its last point.
enum class CycleOption { BackAndForth, Loop, OnlyOnce };
// Which way a path first runs: from the first point up, or from the last point down.
enum class PossibleStartDirections { Ascending, Descending };

// A list of points a character walks along. The current point advances when the object comes within
// `minDistanceToGoal` of it (checked every frame, or by CheckArrival). Points are offsets from where
// the object stood when the path started, unless `pointsAreWorld`.
class PatrolPath : public Behaviour {
public:
    CycleOption cycleOption = CycleOption::BackAndForth;
    PossibleStartDirections loopInitialMovementDirection = PossibleStartDirections::Ascending;
    std::vector<Vec2> pathElements;
    bool pointsAreWorld = false;
    float minDistanceToGoal = 0.1f;

    // Index of the point being walked to.
    int currentIndex() const { return current_; }
    // That point in world space (the object's position when there are no points).
    Vec2 CurrentPoint() const;
    Vec2 PointAt(int index) const;
    int PointCount() const { return static_cast<int>(pathElements.size()); }
    // +1 while walking toward higher indices, -1 toward lower ones.
    int direction() const { return direction_; }
    // True once an OnlyOnce path has reached its last point.
    bool finished() const { return finished_; }
    // Restarts from the first point of the initial direction, with the origin at the current position.
    void Initialize();
    // Advances the current point when `position` is close enough to it; true when it advanced.
    bool CheckArrival(Vec2 position);
    // Moves to the next point by the cycle option.
    void AdvanceToNextPoint();

    void Start() override;
    void Update() override;

private:
    Vec2 origin_;
    int current_ = 0;
    int direction_ = 1;
    bool finished_ = false;
    bool initialized_ = false;
};

}  // namespace ks
