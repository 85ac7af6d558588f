#pragma once
#include <functional>
#include <memory>

#include "platform/anim/Easing.h"
#include "platform/core/Object.h"

namespace ks {

class TweenManager;
class Sequence;

enum class LoopType {
    Restart,  // each loop plays from the start again
    Yoyo,     // every second loop plays backwards
};

// Something that changes over time: a value tween, a sequence, a callback. Held by shared pointer;
// set it up right after creation (setters return the tween for chaining). Its start values are read
// when its delay has passed. Once complete (or killed) it is dropped by its manager; a holder may
// keep the pointer and read IsActive.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Seconds to wait before starting (once, not per loop).
    Tween& SetDelay(float seconds);
    // Progress curve (default OutQuad).
    Tween& SetEase(Ease ease);
    // Number of plays; -1 repeats until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advanced by real time, so it runs while the game is paused (time scale 0).
    Tween& SetUnscaled(bool unscaled);
    // An opaque id for KillByTarget (usually the object animated).
    Tween& SetTarget(const void* target);
    // Ties the tween to an engine object: it stops, silently, once that object is destroyed.
    Tween& SetLink(const Object& object);
    // Default true: killed after completing. False keeps it for Restart.
    Tween& SetAutoKill(bool autoKill);
    // Callbacks: when the delay is over, after every change, at the end of each loop, at the end.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When the tween stops for any reason (complete, killed, link lost).
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to its end and calls OnComplete. Repeated
    // kills do nothing.
    void Kill(bool complete = false);
    // Jumps to the end (the last loop's end for finite loops) and completes.
    void Complete();
    // Holds or resumes the tween.
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Plays again from the start (start values kept); revives a completed, not killed tween.
    void Restart();

    // False once killed or completed with auto kill.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsUnscaled() const { return unscaled_; }
    const void* GetTarget() const { return target_; }
    // Seconds of one loop, without the delay.
    float GetDuration() const { return duration_; }
    // Delay plus every loop; a very large number for endless loops.
    float GetFullDuration() const;
    // Seconds since the tween began, delay included.
    float GetElapsed() const { return elapsed_; }

    // Advances by dt seconds (the manager calls this; tests and sequences may too).
    void Advance(float dt);
    // Moves to a position (seconds since begin, delay included), firing what it passes.
    void Goto(float position);
    // Kills this tween (and, in a sequence, its children) when its target is `target`.
    virtual void KillTarget(const void* target, bool complete);

protected:
    explicit Tween(float duration) : duration_(duration) {}
    // Reads the start values; called once, when the delay is over.
    virtual void Begin() {}
    // Shows the tween at eased progress `eased` of raw progress `progress` in its current loop.
    virtual void Render(float eased, float progress) = 0;
    // Called at a loop boundary of a Restart loop, before the next loop renders.
    virtual void Rewind() {}

    float duration_;

private:
    friend class Sequence;
    friend class TweenManager;
    bool LinkLost() const;
    void RenderLoop(long loop, float progress);
    void Finish();

    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    long loopsReported_ = 0;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    const void* target_ = nullptr;
    std::weak_ptr<LifeToken> link_;
    bool linked_ = false;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace ks
