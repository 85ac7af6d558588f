#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Tween.h"

namespace ks {

// Tweens, pauses and callbacks placed on one time line and played as one tween. A tween added to a
// sequence belongs to it (its manager lets go of it); set the tween up before adding it. Sequences
// loop by restarting (Yoyo plays like Restart) and use a linear ease unless told otherwise.
class Sequence final : public Tween {
public:
    // An empty sequence not yet in any manager (TweenManager::CreateSequence makes and adds one).
    static std::shared_ptr<Sequence> Create();
    Sequence();

    // Puts the tween at the end of the sequence.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Starts the tween together with the last appended (or joined) one.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // Puts the tween at `time` seconds from the sequence's start.
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    // Adds a pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    // Calls `callback` when the sequence reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    // Calls `callback` at `time` seconds from the start.
    Sequence& InsertCallback(float time, std::function<void()> callback);

    void KillTarget(const void* target, bool complete) override;

protected:
    void Render(float eased, float progress) override;
    void Rewind() override;

private:
    struct Child {
        float start;
        std::shared_ptr<Tween> tween;
    };
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(float start, std::shared_ptr<Tween> tween);

    std::vector<Child> children_;
    float lastStart_ = 0.0f;
};

}  // namespace ks
