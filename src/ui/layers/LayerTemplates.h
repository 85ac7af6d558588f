#pragma once

namespace ks {
class Engine;
}

// The interface's scene objects: the layer manager every scene has.
class LayerTemplates {
public:
    static constexpr const char* kCanvasController = "UICanvasController";

    static void Register(ks::Engine& engine);
};
