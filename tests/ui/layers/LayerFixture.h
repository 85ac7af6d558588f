/*
 * Builds the world the layer tests run in: an engine on a manual clock, a UICanvasController, and
 * probe templates for seven of its keys. Showing such a key makes its template create a
 * ProbeLayer, which writes its hooks into the one list the fixture owns; a test drains that list
 * with TakeHooks to compare the order. No time passes by itself, so clips and ticks move on only
 * through Step or Settle. The game statics are reset before and after each test, which keeps one
 * test's state out of the next.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/layers/KorvaneSoldierCanvas.h"
#include "ui/layers/LayerAnimations.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"

// A layer that writes each hook it receives, as "<hook> <key>", into a shared list.
class ProbeLayer : public KorvaneSoldierCanvas {
public:
    // Null for a probe made outside the fixture's templates; Note then writes nothing.
    std::shared_ptr<std::vector<std::string>> hooks;
    int ticks = 0;

    void StartLayer() override {
        KorvaneSoldierCanvas::StartLayer();
        Note("start");
    }
    void ShowLayer() override {
        KorvaneSoldierCanvas::ShowLayer();
        Note("show");
    }
    void EnableLayer() override {
        AbsUICanvas::EnableLayer();
        Note("enable");
    }
    void DisableLayer() override {
        AbsUICanvas::DisableLayer();
        Note("disable");
    }
    // This hook and the next two only take a note and skip the base versions, unlike the hooks
    // above.
    void ReloadLayer() override { Note("reload"); }
    void BeforeHideLayer() override { Note("beforehide"); }
    void HideLayer() override { Note("hide"); }
    // Notes first, because the base handler may hide the layer at once; the list then reads back,
    // beforehide, hide.
    void ProcessBackButton() override {
        Note("back");
        AbsUICanvas::ProcessBackButton();
    }
    void UpdateEachSecond() override { ++ticks; }

private:
    void Note(const char* hook) {
        if (hooks)
            hooks->push_back(std::string(hook) + " " + std::string(UICanvasController::GetKeyName(layerKey)));
    }
};

// A headless scene with a layer manager whose keys have small probe templates:
//   CANVAS_LOBBY, END_GAME -> Bottom, no animation      INGAME, SPINNING -> Middle
//   FUSE -> Top                                          OPEN_CHEST -> Bottom popup with the clips
//   IAP_POPUP -> Bottom popup without an animator        POPUP -> the game's message popup
// Frames are 1/60 s of real time; the game may be paused with Pause().
class LayerFixture {
public:
    struct Probe {
        UICanvasKey key;
        AbsUICanvas::Position position;
        AbsUICanvas::AnimType anim;
        bool animator;
    };

    LayerFixture() : engine(std::make_unique<ks::ManualClock>(), 3) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        const Probe probes[] = {
            {UICanvasKey::CANVAS_LOBBY, AbsUICanvas::Position::Bottom, AbsUICanvas::AnimType::None, false},
            {UICanvasKey::END_GAME, AbsUICanvas::Position::Bottom, AbsUICanvas::AnimType::None, false},
            {UICanvasKey::INGAME, AbsUICanvas::Position::Middle, AbsUICanvas::AnimType::None, false},
            {UICanvasKey::SPINNING, AbsUICanvas::Position::Middle, AbsUICanvas::AnimType::None, false},
            {UICanvasKey::FUSE, AbsUICanvas::Position::Top, AbsUICanvas::AnimType::None, false},
            {UICanvasKey::OPEN_CHEST, AbsUICanvas::Position::Bottom, AbsUICanvas::AnimType::Popup, true},
            {UICanvasKey::IAP_POPUP, AbsUICanvas::Position::Bottom, AbsUICanvas::AnimType::Popup, false},
        };
        ui = engine.scene().CreateObject("UI")->AddComponent<UICanvasController>();
        ui->data = LayerTemplates::GetData();
        for (const Probe& p : probes) {
            const std::string name = "probe." + std::string(UICanvasController::GetKeyName(p.key));
            // A local copy of the shared pointer, so that the template holds the list itself and
            // not the fixture.
            auto hookList = hooks;
            engine.templates().Register(name, [p, hookList](ks::GameObject& root) {
                LayerCanvasFactory::Frame frame;
                frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
                auto* layer = root.AddComponent<ProbeLayer>();
                layer->hooks = hookList;
                layer->gContentAll = frame.contentRoot;
                layer->position = p.position;
                layer->layerAnimType = p.anim;
                if (p.animator) LayerAnimations::AddPopupAnimator(root);
            });
            // Replaces the template of this key only; POPUP keeps the game's own, so popup tests
            // run the real PopUpController.
            ui->data.SetTemplate(p.key, name);
        }
        Step();
    }
    ~LayerFixture() {
        ks::Log::SetQuiet(false);
        // Runs before the members are destroyed, so the engine and its objects still exist at this
        // point.
        ResetGameStatics();
    }

    // Frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    // Enough frames for any layer clip (and the open fallback) to end.
    void Settle() { Step(40); }
    // Stops scaled time only; Step still feeds real frames, so clips on unscaled time go on.
    void Pause() { engine.SetTimeScale(0.0f); }

    // Null when no layer was made, and also when the layer is not a probe, as with POPUP.
    ProbeLayer* Show(UICanvasKey key) { return dynamic_cast<ProbeLayer*>(ui->ShowLayer(key)); }
    std::vector<std::string> TakeHooks() {
        std::vector<std::string> out;
        // Empties the shared vector in place, so the probes keep writing to the same list and the
        // next call returns only newer hooks.
        out.swap(*hooks);
        return out;
    }
    static bool TakesInput(const AbsUICanvas* layer) {
        return layer->inputReceiver && layer->inputReceiver->enabled();
    }

    ks::Engine engine;
    UICanvasController* ui = nullptr;
    std::shared_ptr<std::vector<std::string>> hooks = std::make_shared<std::vector<std::string>>();
};
