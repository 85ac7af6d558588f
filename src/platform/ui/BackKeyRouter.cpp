/*
 * Forwards back key events from the bus to the single current target, checking at each delivery
 * that its owner is still alive. The bus callback captures this, so the destructor has to
 * unregister it.
 */
#include "platform/ui/BackKeyRouter.h"

#include "platform/core/AppEvents.h"

namespace ks {

BackKeyRouter::BackKeyRouter(EventBus& events) : events_(events) {
    listener_ = events_.Register<BackKeyPressed>([this](const BackKeyPressed&) { Deliver(); });
}

BackKeyRouter::~BackKeyRouter() {
    events_.Unregister<BackKeyPressed>(listener_);
}

void BackKeyRouter::SetTarget(std::function<void()> onBack, const Object* owner) {
    target_ = std::move(onBack);
    // Remembered separately because an expired weak pointer looks just like one that never had an
    // owner.
    owned_ = owner != nullptr;
    owner_ = owner ? std::weak_ptr<LifeToken>(owner->Life()) : std::weak_ptr<LifeToken>();
}

void BackKeyRouter::ClearTarget() {
    target_ = nullptr;
    owned_ = false;
    owner_.reset();
}

bool BackKeyRouter::HasTarget() const {
    if (!target_) return false;
    if (!owned_) return true;
    const auto life = owner_.lock();
    return life && life->alive;
}

bool BackKeyRouter::Deliver() {
    if (!HasTarget()) return false;
    auto fn = target_;  // the receiver may name another one while it runs
    fn();
    return true;
}

}  // namespace ks
