#pragma once
// Internal to the physics module (brings in the solver's headers).
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsProxies.h"

namespace ks {

// The shared solver bodies of static colliders. Colliders without a rigidbody that sit under the same
// parent (the tiles of a map, the wall blocks of a moving window) become fixtures of one static body
// placed at that parent: the solver walks a handful of bodies instead of one per tile, and moving the
// parent moves them all with one placement.
class StaticAnchors {
public:
    explicit StaticAnchors(b2World& world) : world_(world) {}
    StaticAnchors(const StaticAnchors&) = delete;
    StaticAnchors& operator=(const StaticAnchors&) = delete;

    // The anchor of `parent`, made on first use, placed where the parent stands now; one more user.
    AnchorProxy& Acquire(const Transform& parent);
    // One user fewer; the last one takes the body away.
    void Release(AnchorProxy& a);
    // Places every anchor whose parent moved since the last call.
    void SyncAll();
    // Places this anchor where its parent stands (nothing when the parent is gone).
    void Sync(AnchorProxy& a);
    // True once after any anchor's ancestry or scale changed: its resting members must look again.
    bool TakeMembersStale() { return std::exchange(membersStale_, false); }

private:
    b2World& world_;
    std::vector<std::unique_ptr<AnchorProxy>> anchors_;
    // Live anchors by parent; an anchor whose parent was destroyed leaves the map at once, so a new
    // transform at the same address never joins it.
    std::unordered_map<const Transform*, AnchorProxy*> byParent_;
    bool membersStale_ = false;
};

}  // namespace ks
