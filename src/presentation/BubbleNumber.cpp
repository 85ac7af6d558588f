/*
 * Shows damage as a row of digit sprites that rises and fades. Spawn takes a bubble from the
 * level's pool and calls ShowNumber, which fills the slots and restarts the clock. Update then
 * moves and fades the bubble until its life is over, and GoBack hides it and returns it to the
 * pool. The shown_ flag ties these together, so that one showing ends in one return.
 */
#include "presentation/BubbleNumber.h"

#include <algorithm>
#include <string>

#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

void BubbleNumber::BuildTemplate(ks::GameObject& root) {
    BubbleNumber* bubble = root.AddComponent<BubbleNumber>();
    for (int i = 0; i < kSlots; ++i) {
        ks::GameObject* digit = root.scene().CreateObject("Digit" + std::to_string(i), &root.transform());
        auto* look = digit->AddComponent<ks::SpriteRenderer>();
        // Digits are 1.4 times as tall as wide: 0.28 by 0.392 at the default width.
        look->size = {bubble->digitWidth, bubble->digitWidth * 1.4f};
        look->sortingLayer = ks::SortingLayers::WorldTop;
        digit->SetActive(false);
        bubble->slots_.emplace_back(look);
    }
}

void BubbleNumber::Spawn(int damage, ks::Vec2 at) {
    // Without a game manager, a pool manager or a bubble from the pool, the number is silently
    // dropped.
    ObjectPoolManager* pools =
        GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
    ks::GameObject* made = pools ? pools->SpawnBubble() : nullptr;
    BubbleNumber* bubble = made ? made->GetComponent<BubbleNumber>() : nullptr;
    if (bubble) bubble->ShowNumber(damage, at);
}

void BubbleNumber::ShowNumber(int number, ks::Vec2 at) {
    const std::string text = std::to_string(std::max(0, number));
    // Negative numbers show as 0, and digits beyond the slots are cut from the right: 1234567
    // shows as 12345.
    const int used = std::min(static_cast<int>(text.size()), static_cast<int>(slots_.size()));
    // Centres the row on the bubble: three digits 0.28 wide sit at -0.28, 0 and 0.28.
    const float left = -0.5f * digitWidth * static_cast<float>(used - 1);
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        ks::SpriteRenderer* look = slots_[static_cast<size_t>(i)].Get();
        if (!look) continue;
        look->gameObject().SetActive(i < used);
        if (i >= used) continue;
        look->sprite = std::string("digits/digit_") + text[static_cast<size_t>(i)];
        // The last showing faded this slot out, so it is made opaque again.
        look->color = look->color.WithAlpha(1.0f);
        look->transform().SetLocalPosition({left + digitWidth * static_cast<float>(i), 0.0f});
    }
    transform().SetPosition(at);
    age_ = 0.0f;
    shown_ = true;
    gameObject().SetActive(true);
}

void BubbleNumber::Update() {
    if (!shown_) return;
    const float dt = engine().time().deltaTime;
    age_ += dt;
    transform().SetPosition(transform().position() + ks::Vec2{0.0f, riseSpeed * dt});
    // Opacity falls in a straight line: at 0.4 of 0.8 seconds it is 0.5. The clamp keeps a late
    // frame from going below zero.
    const float alpha = std::clamp(1.0f - age_ / lifeTime, 0.0f, 1.0f);
    for (auto& s : slots_)
        if (ks::SpriteRenderer* look = s.Get()) look->color = look->color.WithAlpha(alpha);
    if (age_ >= lifeTime) GoBack();
}

void BubbleNumber::GoBack() {
    if (!shown_) return;
    // Cleared before the bubble is stored, so a second call returns at the check above and cannot
    // store it twice.
    shown_ = false;
    gameObject().SetActive(false);
    ObjectPoolManager* pools =
        GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
    if (pools) pools->bubbleTextPool.Store(&gameObject());
}
