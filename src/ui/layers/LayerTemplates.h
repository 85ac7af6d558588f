#pragma once
#include <string>

#include "ui/layers/AbsUICanvas.h"
#include "ui/layers/DataUICanvas.h"
#include "ui/layers/UICanvasKey.h"

namespace ks {
class Engine;
}

// The interface's scene objects: the layer manager every scene has, the layer templates by key, and
// the interface's parts of other subsystems' templates.
class LayerTemplates {
public:
    static constexpr const char* kCanvasController = "UICanvasController";
    static constexpr const char* kPopUp = "LayerPopUp";
    // The part that puts the lost-progress notice on the level's camera.
    static constexpr const char* kSaveFailurePart = "ui.save-failure-notice";

    // How the layer of a key sits: its stack, its motion, whether the back key closes it, whether it
    // belongs to a level. Every template of a key takes its row (ApplyRow).
    struct LayerRow {
        AbsUICanvas::Position position = AbsUICanvas::Position::Bottom;
        AbsUICanvas::AnimType animType = AbsUICanvas::AnimType::None;
        bool isAllowBack = true;
        bool isGameLayer = false;
    };
    static LayerRow GetRow(UICanvasKey key);
    // Gives a layer its key's row.
    static void ApplyRow(AbsUICanvas& layer, UICanvasKey key);

    // The template of each key that has one so far.
    static DataUICanvas GetData();
    // Names the template of a key in the templates a scene's layer manager gets (a screen's own
    // installer calls it).
    static void SetTemplate(UICanvasKey key, const std::string& templateName);

    static void Register(ks::Engine& engine);
};
