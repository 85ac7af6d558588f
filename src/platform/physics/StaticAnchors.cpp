/*
 * Keeps one static solver body per parent transform and counts its users. Acquire finds or makes
 * the anchor, and Release destroys the body with its last user. Sync compares the parent's world
 * stamp with the stored one and moves the body when the pose differs. A changed ancestor chain or
 * scale bumps that anchor's epoch and sets the shared stale flag.
 */
#include "platform/physics/StaticAnchors.h"

#include <algorithm>

namespace ks {
namespace {
std::vector<const Transform*> AncestorsOf(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* a = t.parent(); a; a = a->parent()) chain.push_back(a);
    return chain;
}
}  // namespace

AnchorProxy& StaticAnchors::Acquire(const Transform& parent) {
    auto it = byParent_.find(&parent);
    // An entry whose parent is gone may sit at the address of a new transform. Only the map
    // forgets it: the old anchor stays in anchors_ until its own users release it.
    if (it != byParent_.end() && !it->second->parent.Get()) {
        byParent_.erase(it);
        it = byParent_.end();
    }
    if (it != byParent_.end()) {
        AnchorProxy& a = *it->second;
        ++a.users;
        Sync(a);
        return a;
    }
    auto made = std::make_unique<AnchorProxy>();
    AnchorProxy& a = *made;
    a.key = &parent;
    a.parent.Reset(&parent);
    a.stamp = parent.WorldStamp();
    a.pos = parent.position();
    a.rot = parent.rotation();
    a.scale = parent.lossyScale();
    a.chain = AncestorsOf(parent);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(a.pos);
    def.angle = a.rot * kDeg2Rad;
    a.body = world_.CreateBody(&def);
    a.users = 1;
    byParent_[&parent] = &a;
    anchors_.push_back(std::move(made));
    return a;
}

void StaticAnchors::Release(AnchorProxy& a) {
    if (--a.users > 0) return;
    world_.DestroyBody(a.body);
    // Acquire may have stored a newer anchor under the same address, so the entry goes only when
    // it is this one.
    if (auto it = byParent_.find(a.key); it != byParent_.end() && it->second == &a) byParent_.erase(it);
    // Frees the anchor itself; `a` dangles from here on.
    std::erase_if(anchors_, [&](const std::unique_ptr<AnchorProxy>& p) { return p.get() == &a; });
}

void StaticAnchors::Sync(AnchorProxy& a) {
    const Transform* t = a.parent.Get();
    if (!t) return;
    const uint64_t stamp = t->WorldStamp();
    if (stamp == a.stamp) return;
    a.stamp = stamp;
    const Vec2 pos = t->position();
    const float rot = t->rotation();
    if (pos != a.pos || rot != a.rot) {
        a.body->SetTransform(ToB2(pos), rot * kDeg2Rad);
        a.pos = pos;
        a.rot = rot;
    }
    // Its members may now be under a rigidbody: they look again.
    if (std::vector<const Transform*> chain = AncestorsOf(*t); chain != a.chain) {
        a.chain = std::move(chain);
        ++a.chainEpoch;
        membersStale_ = true;
    }
    // The members' fixtures carry the parent's scale: a new scale has them rebuilt.
    if (const Vec2 scale = t->lossyScale(); scale != a.scale) {
        a.scale = scale;
        ++a.scaleEpoch;
        membersStale_ = true;
    }
}

void StaticAnchors::SyncAll() {
    for (auto& a : anchors_) Sync(*a);
}

}  // namespace ks
