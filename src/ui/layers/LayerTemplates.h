#pragma once

namespace ks {
class Engine;
}

// The interface's scene objects: the layer manager every scene has, and the interface's parts of
// other subsystems' templates.
class LayerTemplates {
public:
    static constexpr const char* kCanvasController = "UICanvasController";
    // The part that puts the lost-progress notice on the level's camera.
    static constexpr const char* kSaveFailurePart = "ui.save-failure-notice";

    static void Register(ks::Engine& engine);
};
