#pragma once
#include <memory>

namespace ks {

// Shared life flag of an engine object; weak references read it to tell whether the object was destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a scene owns (objects and components). Destroying marks it dead at once; the
// memory itself is freed at the end of the frame, so raw pointers held during the frame stay valid.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the object has been destroyed (even before its memory is freed).
    bool IsAlive() const { return life_->alive; }
    // The token weak references keep.
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace ks
