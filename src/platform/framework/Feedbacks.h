#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/framework/FeedbackItem.h"

namespace ks {

// A named list of feedback items played together (a hit: flash, sound, particles, shake...).
class Feedbacks : public Behaviour {
public:
    std::string feedbacksName;

    // Adds an item and returns it; the list owns it.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = item.get();
        items_.push_back({std::move(item), 0.0f, false, false});
        if (initialized_) raw->Initialization(*this);
        return raw;
    }
    size_t Count() const { return items_.size(); }
    FeedbackItem* At(size_t i) const { return i < items_.size() ? items_[i].item.get() : nullptr; }

    // Initialises every item (Play does it on first use).
    void Initialization();
    // Plays every item at a world position (delayed items start after their delay).
    void PlayFeedbacks(Vec2 position);
    // Plays at this object's position.
    void PlayFeedbacks();
    // Stops every item.
    void StopFeedbacks();
    bool IsPlaying() const;

    void Update() override;
    void OnDisable() override { StopFeedbacks(); }

private:
    struct Slot {
        std::unique_ptr<FeedbackItem> item;
        float wait;
        bool pending;
        bool running;
    };
    std::vector<Slot> items_;
    Vec2 position_;
    bool initialized_ = false;
};

}  // namespace ks
