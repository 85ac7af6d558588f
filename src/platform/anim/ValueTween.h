#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/anim/Tween.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {

// Blends for the value kinds a tween can drive.
inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Drives one value (float, Vec2 or Color) through a getter and a setter from its value at start
// (or From) to `end`.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // A tween not yet in any manager (TweenManager::To makes and adds one).
    static std::shared_ptr<ValueTween> Create(Getter getter, Setter setter, T end, float duration) {
        return std::make_shared<ValueTween>(std::move(getter), std::move(setter), end, duration);
    }
    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), target_(end) {}

    // Starts from `start` instead of the value read when the delay is over.
    ValueTween& From(T start) {
        start_ = start;
        hasFrom_ = true;
        return *this;
    }
    // The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative) {
        relative_ = relative;
        return *this;
    }
    // The values the tween runs between (start is known once it began).
    T GetStartValue() const { return start_; }
    T GetEndValue() const { return end_; }

protected:
    void Begin() override {
        if (!hasFrom_ && getter_) start_ = getter_();
        end_ = relative_ ? TweenAdd(start_, target_) : target_;
    }
    void Render(float eased, float) override {
        if (setter_) setter_(TweenLerp(start_, end_, eased));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T target_;
    bool hasFrom_ = false;
    bool relative_ = false;
};

// A tween that hands its eased progress in [0, 1] (Back and Elastic overshoot) to a function;
// `begin`, if set, runs once when the delay is over. Punches, jumps and callbacks are made of it.
class CustomTween final : public Tween {
public:
    // A tween not yet in any manager.
    static std::shared_ptr<CustomTween> Create(float duration, std::function<void()> begin,
                                               std::function<void(float eased)> render) {
        return std::make_shared<CustomTween>(duration, std::move(begin), std::move(render));
    }
    CustomTween(float duration, std::function<void()> begin, std::function<void(float)> render)
        : Tween(duration), begin_(std::move(begin)), render_(std::move(render)) {}

protected:
    void Begin() override {
        if (begin_) begin_();
    }
    void Render(float eased, float) override {
        if (render_) render_(eased);
    }

private:
    std::function<void()> begin_;
    std::function<void(float)> render_;
};

}  // namespace ks
