#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace ks {

class Transform;

// The life token a weak reference watches: an object's own, or for a transform its object's.
inline const std::shared_ptr<LifeToken>& LifeOf(const Object* o) {
    return o->Life();
}
const std::shared_ptr<LifeToken>& LifeOf(const Transform* t);

// A weak reference to an object, a component or a transform. It reads as absent (null) from the moment its
// target is destroyed; holders test it instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The target, or null when there is none or it was destroyed.
    T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? LifeOf(target) : nullptr;
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace ks
