/*
 * Steps an index along a list of points. On each update the object's position is compared with the
 * current point and, once it is near enough, the index moves on by the cycle option; moving the
 * object is left to others. Initialisation fixes the origin for relative points and runs on first
 * use if Start has not done it.
 */
#include "platform/framework/PatrolPath.h"

#include "platform/core/GameObject.h"

namespace ks {

void PatrolPath::Start() {
    if (!initialized_) Initialize();
}

void PatrolPath::Initialize() {
    initialized_ = true;
    origin_ = transform().position();
    finished_ = false;
    const int n = PointCount();
    if (loopInitialMovementDirection == PossibleStartDirections::Descending && n > 0) {
        current_ = n - 1;
        direction_ = -1;
    } else {
        current_ = 0;
        direction_ = 1;
    }
}

Vec2 PatrolPath::PointAt(int index) const {
    if (index < 0 || index >= PointCount()) return transform().position();
    return pointsAreWorld ? pathElements[index] : origin_ + pathElements[index];
}

Vec2 PatrolPath::CurrentPoint() const {
    return PointAt(current_);
}

bool PatrolPath::CheckArrival(Vec2 position) {
    if (!initialized_) Initialize();
    if (PointCount() == 0 || finished_) return false;
    if (Vec2::Distance(position, CurrentPoint()) > minDistanceToGoal) return false;
    const int before = current_;
    AdvanceToNextPoint();
    // False as well when the index stayed put, as with a single point or at the end of an OnlyOnce
    // path.
    return current_ != before;
}

void PatrolPath::AdvanceToNextPoint() {
    const int n = PointCount();
    if (n <= 1) {
        if (cycleOption == CycleOption::OnlyOnce) finished_ = true;
        return;
    }
    int next = current_ + direction_;
    switch (cycleOption) {
        case CycleOption::Loop:
            // Adding n keeps a descending index in range: with 4 points, -1 % 4 is -1, and adding
            // 4 gives 3.
            next = (next % n + n) % n;
            break;
        case CycleOption::BackAndForth:
            // With 3 points, going up from index 2 gives 3, so the direction flips and the next
            // index is 1.
            if (next < 0 || next >= n) {
                direction_ = -direction_;
                next = current_ + direction_;
            }
            break;
        case CycleOption::OnlyOnce:
            if (next < 0 || next >= n) {
                finished_ = true;
                return;
            }
            break;
    }
    current_ = next;
}

void PatrolPath::Update() {
    CheckArrival(transform().position());
}

}  // namespace ks
