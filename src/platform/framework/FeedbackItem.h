#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ks {

class Feedbacks;

// One effect of a feedback list. Items are owned by their Feedbacks and stepped by it while active.
class FeedbackItem {
public:
    virtual ~FeedbackItem() = default;
    // A name for logs and data.
    std::string label;
    // Seconds between the list's Play and this item's start.
    float delay = 0.0f;

    // Called once by the list when it initialises (finds what the item needs).
    virtual void Initialization(Feedbacks& /*owner*/) {}
    // Starts the effect at a world position.
    virtual void Play(Vec2 position) = 0;
    // Ends the effect at once (restores what it changed).
    virtual void Stop() {}
    // Advances a running effect by `dt` game seconds; returns false once it has ended.
    virtual bool Step(float /*dt*/) { return false; }
};

}  // namespace ks
