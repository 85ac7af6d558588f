#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventBus.h"
#include "platform/core/Object.h"

namespace ks {

// Hands each press of the back key to one named receiver (the layer manager names the current
// screen). A receiver tied to an object stops hearing the key once that object is destroyed.
class BackKeyRouter {
public:
    // Listens to the back key on `events` until destroyed.
    explicit BackKeyRouter(EventBus& events);
    ~BackKeyRouter();
    BackKeyRouter(const BackKeyRouter&) = delete;
    BackKeyRouter& operator=(const BackKeyRouter&) = delete;

    // Names who hears the back key from now on; `owner` (may be null) ties it to an object's life.
    void SetTarget(std::function<void()> onBack, const Object* owner = nullptr);
    // Nobody hears the back key.
    void ClearTarget();
    // Whether someone (still alive) is named.
    bool HasTarget() const;
    // Delivers one back press; false when nobody is named.
    bool Deliver();

private:
    EventBus& events_;
    EventBus::ListenerId listener_ = 0;
    std::function<void()> target_;
    std::weak_ptr<LifeToken> owner_;
    bool owned_ = false;
};

}  // namespace ks
