/*
 * Moves a dropped icon through two stages: a timed arc to a random point at the same height, then
 * a straight flight to a goal object. InitData must run first, since it sets the goal and starts
 * the arc. Landing hides the amount label and requests the collecting sound; reaching the goal
 * destroys the object.
 */
#include "combat/ItemDrop.h"

#include "data/catalogue/NameSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace {

constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 1.0f;
// Half the width of the strip the hop may land in.
constexpr float kJumpReach = 1.0f;
// Closer than this to its goal, the drop is collected.
constexpr float kArrival = 0.3f;

}  // namespace

void ItemDrop::BuildTemplate(ks::GameObject& root) {
    auto* icon = root.AddComponent<ks::SpriteRenderer>();
    icon->sprite = "pickups/coin_0";
    icon->size = {0.45f, 0.45f};
    icon->sortingLayer = ks::SortingLayers::Effects;
    ks::GameObject* label = root.scene().CreateObject("Amount", &root.transform());
    label->transform().SetLocalPosition({0.0f, 0.45f});
    auto* text = label->AddComponent<ks::WorldText>();
    text->fontSize = 0.35f;
    text->bold = true;
    text->color = ks::Color{1.0f, 0.9f, 0.3f, 1.0f};
    auto* drop = root.AddComponent<ItemDrop>();
    drop->sprIconItem = icon;
    drop->txtAmount = text;
}

// An empty icon name keeps the sprite already set. The amount is only written on the label and is
// not stored, so nothing here credits it. The start point is the current position, so the drop
// must be placed before this call.
void ItemDrop::InitData(const std::string& icon, ks::GameObject* goal, int amount) {
    if (ks::SpriteRenderer* r = sprIconItem.Get(); r && !icon.empty()) r->sprite = icon;
    if (ks::WorldText* t = txtAmount.Get()) {
        t->text = "+" + std::to_string(amount);
        t->gameObject().SetActive(true);
    }
    transformGoal = goal;
    isDoneJump = false;
    jumpFrom_ = transform().position();
    jumpTo_ = {jumpFrom_.x + engine().random().Range(-kJumpReach, kJumpReach), jumpFrom_.y};
    jumpClock_ = 0.0f;
    jumping_ = true;
}

void ItemDrop::Update() {
    const float dt = engine().time().deltaTime;
    if (jumping_) {
        jumpClock_ += dt;
        // Held at 1 once the time is up, so a long frame still lands exactly on jumpTo_.
        const float t = jumpClock_ >= kJumpSeconds ? 1.0f : jumpClock_ / kJumpSeconds;
        const ks::Vec2 flat = jumpFrom_ + (jumpTo_ - jumpFrom_) * t;
        // The parabola 4t(1 - t) is 0 at both ends and 1 in the middle: at t = 0.25 the drop is
        // 0.75 of the full height above the flat path.
        transform().SetPosition({flat.x, flat.y + kJumpHeight * 4.0f * t * (1.0f - t)});
        if (t < 1.0f) return;
        jumping_ = false;
        isDoneJump = true;
        if (ks::WorldText* text = txtAmount.Get()) text->gameObject().SetActive(false);
        engine().events().Trigger(
            ks::SoundRequest{GetSoundRequestName(NameSound::MONEY_COLLECT), transform().position(), false});
        return;
    }
    ks::GameObject* goal = transformGoal.Get();
    if (!isDoneJump || !goal) return;
    // The goal's position is read again each frame, so the flight follows a moving goal.
    const ks::Vec2 to = goal->transform().position() - transform().position();
    const float distance = to.Length();
    if (distance < kArrival) return gameObject().scene().Destroy(&gameObject());
    const float step = speed * dt;
    // A step that would overshoot lands on the goal instead: with 0.4 left and a 0.05 s frame at
    // speed 10 the step is 0.5, and the next frame collects the drop if the goal has not moved
    // off. The division cannot be by zero, as distance is at least kArrival here.
    transform().SetPosition(step >= distance ? goal->transform().position()
                                             : transform().position() + to * (step / distance));
}
