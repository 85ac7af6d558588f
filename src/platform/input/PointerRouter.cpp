/*
 * Turns one pointer's presses, moves and releases into gesture callbacks for a single receiver.
 * Down picks the receiver and keeps its id in capture_; Move and Up then update current_ and
 * deliver it to whatever that id still finds. An id is kept rather than a pointer because a
 * callback may remove the receiver, and the rest of the gesture then goes to nobody.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/input/PointerReceiver.h"

namespace ks {

PointerRouter::ReceiverId PointerRouter::AddReceiver(PointerReceiver& receiver, int priority) {
    // Ids start at 1, which leaves 0 free to mean no receiver.
    const ReceiverId id = ++nextId_;
    receivers_.push_back({id, &receiver, priority});
    return id;
}

void PointerRouter::RemoveReceiver(ReceiverId id) {
    std::erase_if(receivers_, [id](const Entry& e) { return e.id == id; });
    if (capture_ == id) capture_ = 0;
}

PointerReceiver* PointerRouter::Find(ReceiverId id) const {
    if (id == 0) return nullptr;
    for (const Entry& e : receivers_)
        if (e.id == id) return e.receiver;
    return nullptr;
}

PointerReceiver* PointerRouter::GetCapture() const {
    return held_ ? Find(capture_) : nullptr;
}

PointerRouter::ReceiverId PointerRouter::PickReceiver(Vec2 screen) {
    // A hit test may add or remove receivers, so ask from a snapshot and re-check each one.
    std::vector<Entry> order = receivers_;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        // Ids grow with each add, so the larger one is the later: ids 1, 2, 3 with priorities 5,
        // 9, 9 are asked in the order 3, 2, 1.
        return a.priority != b.priority ? a.priority > b.priority : a.id > b.id;
    });
    for (const Entry& e : order) {
        PointerReceiver* r = Find(e.id);
        if (r && r->AcceptsPointer(screen)) return e.id;
    }
    return 0;
}

void PointerRouter::Deliver(Handler handler) {
    // Looked up again for every call: the previous callback may have removed the receiver.
    if (PointerReceiver* r = Find(capture_)) (r->*handler)(current_);
}

void PointerRouter::Down(Vec2 screen, double now) {
    if (held_) Cancel();
    position_ = screen;
    held_ = true;
    current_ = PointerEvent{screen, screen, Vec2{}, now, false};
    capture_ = PickReceiver(screen);
    Deliver(&PointerReceiver::OnPointerDown);
}

void PointerRouter::Move(Vec2 screen) {
    const Vec2 delta = screen - position_;
    position_ = screen;
    if (!held_) return;
    current_.position = screen;
    current_.delta = delta;
    if (!current_.dragging) {
        // Measured from the press, not from the last event, so slow movement adds up. At the
        // default threshold of 24, a distance of exactly 24 is still no drag. Once dragging, the
        // test is skipped, so moving back does not end the drag.
        if (Vec2::Distance(screen, current_.pressPosition) <= settings_.dragThreshold) return;
        current_.dragging = true;
        Deliver(&PointerReceiver::OnBeginDrag);
    }
    Deliver(&PointerReceiver::OnDrag);
}

void PointerRouter::Up(Vec2 screen, double now) {
    if (!held_) {
        position_ = screen;
        return;
    }
    // A release reported away from the last move is a move first, so a quick flick still drags.
    if (!(screen == position_)) Move(screen);
    Release(true, now);
}

void PointerRouter::Cancel() {
    if (held_) Release(false, 0.0);
}

void PointerRouter::Release(bool allowClick, double now) {
    // Cleared before the callbacks, so a receiver that asks sees no gesture held; capture_ must
    // stay until the last of them, because Deliver looks the receiver up by it.
    held_ = false;
    current_.delta = Vec2{};
    const bool dragged = current_.dragging;
    const bool click = allowClick && !dragged && now - current_.pressTime <= settings_.clickMaxSeconds;
    Deliver(&PointerReceiver::OnPointerUp);
    if (click) Deliver(&PointerReceiver::OnPointerClick);
    if (dragged) Deliver(&PointerReceiver::OnEndDrag);
    capture_ = 0;
}

}  // namespace ks
