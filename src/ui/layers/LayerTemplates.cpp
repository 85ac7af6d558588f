#include "ui/layers/LayerTemplates.h"

#include "level/LevelTemplates.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/SaveFailureNotice.h"

void LayerTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    t.Register(kCanvasController, [](ks::GameObject& root) { root.AddComponent<UICanvasController>(); });
    // The lost-progress line sits in the camera's view, so it is a part of the level's camera.
    t.AddPart(LevelTemplates::kCamera, kSaveFailurePart, [](ks::GameObject& root) {
        if (auto* camera = root.GetComponent<ks::Camera>()) SaveFailureNotice::Create(*camera);
    });
}
