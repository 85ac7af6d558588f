#include "ui/layers/LayerTemplates.h"

#include "platform/core/Engine.h"
#include "ui/layers/UICanvasController.h"

void LayerTemplates::Register(ks::Engine& engine) {
    engine.templates().Register(kCanvasController,
                                [](ks::GameObject& root) { root.AddComponent<UICanvasController>(); });
}
