#include "ui/layers/LayerTemplates.h"

#include "level/LevelTemplates.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/SaveFailureNotice.h"

namespace {

DataUICanvas& Data() {
    static DataUICanvas data = [] {
        DataUICanvas d;
        d.SetTemplate(UICanvasKey::POPUP, LayerTemplates::kPopUp);
        return d;
    }();
    return data;
}

}  // namespace

LayerTemplates::LayerRow LayerTemplates::GetRow(UICanvasKey key) {
    using P = AbsUICanvas::Position;
    using A = AbsUICanvas::AnimType;
    switch (key) {
        // A plain close of these would leave the level without a player, or a living player
        // without a screen; the screens close themselves through their own main action.
        case UICanvasKey::CANVAS_LOBBY:
            return {P::Bottom, A::None, false, false};
        case UICanvasKey::END_GAME:
        case UICanvasKey::REVIVE:
        case UICanvasKey::BOOSTER:
        case UICanvasKey::TUTORIAL:
            return {P::Bottom, A::None, false, true};
        // The HUD is at the bottom of the level's stack: the back key reaches it (pause) and every
        // screen of the level covers it.
        case UICanvasKey::INGAME:
            return {P::Bottom, A::None, true, true};
        case UICanvasKey::PAUSE_MENU:
            return {P::Bottom, A::Popup, true, true};
        // The small shop opens over the revival, so it shares its stack.
        case UICanvasKey::MINI_SHOP:
        case UICanvasKey::POPUP:
        case UICanvasKey::NEW_CRATE_POPUP:
        case UICanvasKey::TASK_ONLINE_POPUP:
        case UICanvasKey::IAP_POPUP:
        case UICanvasKey::UPGRADE_POPUP:
            return {P::Bottom, A::Popup, true, false};
        default:
            return {P::Bottom, A::None, true, false};
    }
}

void LayerTemplates::ApplyRow(AbsUICanvas& layer, UICanvasKey key) {
    const LayerRow row = GetRow(key);
    layer.position = row.position;
    layer.layerAnimType = row.animType;
    layer.isAllowBack = row.isAllowBack;
    layer.isGameLayer = row.isGameLayer;
}

DataUICanvas LayerTemplates::GetData() {
    return Data();
}

void LayerTemplates::SetTemplate(UICanvasKey key, const std::string& templateName) {
    Data().SetTemplate(key, templateName);
}

void LayerTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    t.Register(kCanvasController,
               [](ks::GameObject& root) { root.AddComponent<UICanvasController>()->data = GetData(); });
    PopUpController::RegisterTemplate(engine, kPopUp);
    // The lost-progress line sits in the camera's view, so it is a part of the level's camera.
    t.AddPart(LevelTemplates::kCamera, kSaveFailurePart, [](ks::GameObject& root) {
        if (auto* camera = root.GetComponent<ks::Camera>()) SaveFailureNotice::Create(*camera);
    });
}
