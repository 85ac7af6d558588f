#pragma once
#include <string>

#include "platform/framework/FeedbackItem.h"

namespace ks {

class EventBus;

// Requests a sound by name at the feedback's position (a SoundRequest on the event bus).
class SoundFeedback : public FeedbackItem {
public:
    std::string soundName;

    void Initialization(Feedbacks& owner) override;
    void Play(Vec2 position) override;
    void Stop() override;

private:
    EventBus* bus_ = nullptr;
};

}  // namespace ks
