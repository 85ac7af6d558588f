#pragma once
#include <string>
#include <vector>

#include "ui/layers/UICanvasKey.h"

// The layer templates of the game, one template name per key, indexed by the key's value. An empty
// name (or a key past the list) has no layer yet.
struct DataUICanvas {
    std::vector<std::string> listTemplateUICanvas;

    // The template name of a key, or empty when it has none.
    const std::string& GetTemplate(UICanvasKey key) const {
        static const std::string kNone;
        const int index = static_cast<int>(key);
        if (index < 0 || index >= static_cast<int>(listTemplateUICanvas.size())) return kNone;
        return listTemplateUICanvas[static_cast<size_t>(index)];
    }
    // Names the template of a key (growing the list as needed).
    void SetTemplate(UICanvasKey key, std::string name) {
        const int index = static_cast<int>(key);
        if (index < 0) return;
        if (index >= static_cast<int>(listTemplateUICanvas.size()))
            listTemplateUICanvas.resize(static_cast<size_t>(index) + 1);
        listTemplateUICanvas[static_cast<size_t>(index)] = std::move(name);
    }
};
