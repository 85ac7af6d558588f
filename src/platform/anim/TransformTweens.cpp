/*
 * Builds tweens that animate a game object's transform. Each function captures the object's
 * Transform in the tween's callbacks and passes the tween through Own, which attaches it to the
 * object. Moves, scales and rotations hand a getter, a setter and an end value to the
 * TweenManager, while PunchScale and Jump work out the value themselves from the progress u.
 */
#include "platform/anim/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace ks {

namespace {

// The callbacks hold the Transform by raw pointer, so they must not run once the object is gone;
// the link tells the tween which object that is.
template <class T>
std::shared_ptr<T> Own(std::shared_ptr<T> tween, GameObject& object) {
    tween->SetTarget(&object).SetLink(object);
    return tween;
}

}  // namespace

std::shared_ptr<ValueTween<Vec2>> TransformTweens::Move(TweenManager& tweens, GameObject& object, Vec2 end,
                                                        float duration) {
    Transform* t = &object.transform();
    return Own(tweens.To<Vec2>([t] { return t->position(); }, [t](const Vec2& p) { t->SetPosition(p); }, end,
                               duration),
               object);
}

std::shared_ptr<ValueTween<Vec2>> TransformTweens::LocalMove(TweenManager& tweens, GameObject& object,
                                                             Vec2 end, float duration) {
    Transform* t = &object.transform();
    return Own(tweens.To<Vec2>([t] { return t->localPosition(); },
                               [t](const Vec2& p) { t->SetLocalPosition(p); }, end, duration),
               object);
}

std::shared_ptr<ValueTween<Vec2>> TransformTweens::Scale(TweenManager& tweens, GameObject& object, Vec2 end,
                                                         float duration) {
    Transform* t = &object.transform();
    return Own(tweens.To<Vec2>([t] { return t->localScale(); }, [t](const Vec2& s) { t->SetLocalScale(s); },
                               end, duration),
               object);
}

// The end angle is passed on as given, with no search for the shorter way round: turning from 350
// to 10 passes 10, not 370.
std::shared_ptr<ValueTween<float>> TransformTweens::Rotate(TweenManager& tweens, GameObject& object,
                                                           float degrees, float duration) {
    Transform* t = &object.transform();
    return Own(tweens.To<float>([t] { return t->rotation(); }, [t](const float& r) { t->SetRotation(r); },
                                degrees, duration),
               object);
}

std::shared_ptr<ValueTween<float>> TransformTweens::LocalRotate(TweenManager& tweens, GameObject& object,
                                                                float degrees, float duration) {
    Transform* t = &object.transform();
    return Own(tweens.To<float>([t] { return t->localRotation(); },
                                [t](const float& r) { t->SetLocalRotation(r); }, degrees, duration),
               object);
}

// Swings the scale around its resting value in vibrato + 1 half waves of a sine, alternately along
// `punch` and against it. A negative vibrato counts as 0.
std::shared_ptr<CustomTween> TransformTweens::PunchScale(TweenManager& tweens, GameObject& object, Vec2 punch,
                                                         float duration, int vibrato, float elasticity) {
    Transform* t = &object.transform();
    // Filled by the first callback rather than here, and shared so that the second callback sees
    // the value.
    auto rest = std::make_shared<Vec2>();
    float swings = static_cast<float>(std::max(0, vibrato) + 1);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    auto tween = tweens.Custom(
        duration, [t, rest] { *rest = t->localScale(); },
        [t, rest, punch, swings, vibrato, elasticity](float u) {
            float wave = std::sin(u * kPi * swings);
            // Elasticity scales only the swings against `punch`: 0 removes them, 1 leaves them
            // whole.
            if (wave < 0.0f) wave *= elasticity;
            // With vibrato 2 and elasticity 0.5, at u = 0.5 the sine is -1, the wave -0.5 and the
            // decay 0.5, so the scale is rest - 0.25 * punch. A single swing isn't damped, so it
            // reaches the full punch halfway.
            float decay = vibrato > 0 ? 1.0f - u : 1.0f;
            // The end writes the resting scale itself, since a float sine at a multiple of pi is
            // not exactly zero and would leave a small error.
            t->SetLocalScale(u >= 1.0f ? *rest : *rest + punch * (wave * decay));
        });
    // The sine already shapes the motion; another ease would make the swings uneven in time.
    tween->SetEase(Ease::Linear);
    return Own(tween, object);
}

// Adds an arc to a straight path from start to end. The absolute sine gives one arch for each hop:
// with 2 hops and power 3, the height is 3 at u = 0.25 and back to about 0 at u = 0.5.
std::shared_ptr<CustomTween> TransformTweens::Jump(TweenManager& tweens, GameObject& object, Vec2 end,
                                                   float power, int jumps, float duration) {
    Transform* t = &object.transform();
    auto start = std::make_shared<Vec2>();
    // At least one hop, so 0 or a negative count still jumps once.
    float hops = static_cast<float>(std::max(1, jumps));
    auto tween = tweens.Custom(
        duration, [t, start] { *start = t->position(); },
        [t, start, end, power, hops](float u) {
            // Zero height at the end lands the object without the sine's rounding error.
            float height = u >= 1.0f ? 0.0f : std::fabs(std::sin(u * kPi * hops)) * power;
            t->SetPosition(Vec2::Lerp(*start, end, u) + Vec2{0.0f, height});
        });
    tween->SetEase(Ease::Linear);
    return Own(tween, object);
}

}  // namespace ks
