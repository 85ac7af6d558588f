#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/anim/ClipLoader.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace ks::test {

// A popup's clips: "open" grows and fades in its Content child, "close" shrinks it, "pulse" turns the
// object round and round, "curves" shows stepped, linear and eased keys.
inline const char* kPopupClipsJson = R"({
  "clips": {
    "open": {"duration": 1,
      "tracks": [
        {"path": "Content", "property": "scale", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [1, 1]}]},
        {"path": "Content", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
      "events": [{"time": 0.5, "function": "Half", "argument": "mid"}, {"time": 1, "function": "OnLayerOpenDone"}]},
    "close": {"duration": 0.5,
      "tracks": [{"path": "Content", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [0, 0]}]}],
      "events": [{"time": 0.5, "function": "OnLayerCloseDone"}]},
    "pulse": {"duration": 1, "loop": true,
      "tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}],
      "events": [{"time": 0, "function": "Beat"}, {"time": 0.25, "function": "Tick"}]},
    "curves": {"duration": 1,
      "tracks": [
        {"property": "position", "keys": [{"time": 0, "value": [0, 0], "curve": "stepped"},
                                          {"time": 0.5, "value": [4, 2]}, {"time": 1, "value": [8, 4]}]},
        {"path": "Content", "property": "color", "keys": [{"time": 0, "value": "ff000000", "curve": "InQuad"},
                                                         {"time": 1, "value": [0, 0, 1, 1]}]}]}
  },
  "states": [
    {"name": "Idle"},
    {"name": "Open", "clip": "open", "transitions": [{"onEnd": true, "to": "Shown"}]},
    {"name": "Shown", "transitions": [{"trigger": "ClosePopup", "to": "Close"}]},
    {"name": "Close", "clip": "close", "speed": 2, "transitions": [{"onEnd": true, "to": "Idle"}]},
    {"name": "Spin", "clip": "pulse"}
  ],
  "anyState": [{"trigger": "OpenPopup", "to": "Open"}]
})";

// The popup clips, loaded (fails the test if they do not load).
inline std::shared_ptr<const ClipController> LoadPopupClips() {
    ClipLoadResult result = ClipLoader::Parse(kPopupClipsJson, "popup.json");
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.controller;
}

// An engine on a manual clock with the animation system; log lines are kept in `logged`.
struct AnimFixture : testing::Test {
    AnimFixture() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        SkeletonCache::Clear();
    }
    ~AnimFixture() override {
        Log::SetSink({});
        Log::SetQuiet(false);
        SkeletonCache::Clear();
    }

    // An object "Popup" with a child "Content" that has a sprite, and a clip animator on the popup.
    ClipAnimator* MakePopup() {
        GameObject* popup = engine.scene().CreateObject("Popup");
        content = engine.scene().CreateObject("Content", &popup->transform())->AddComponent<SpriteRenderer>();
        ClipAnimator* animator = popup->AddComponent<ClipAnimator>();
        animator->SetController(LoadPopupClips());
        return animator;
    }
    // Runs frames of `dt` real seconds.
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Engine engine{std::make_unique<ManualClock>(), 3};
    AnimationSystem& animation = engine.AddSystem<AnimationSystem>(engine);
    SpriteRenderer* content = nullptr;
    std::vector<std::string> logged;
};

}  // namespace ks::test
