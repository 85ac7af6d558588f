#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "ui/layers/UICanvasKey.h"

// The scene's interface layer manager. This first version only records and logs which layers were
// asked for; the screens themselves come with the interface.
class UICanvasController : public ks::Behaviour {
public:
    // The scene's layer manager, or null when the scene has none.
    static UICanvasController* Instance;

    // Every key ShowLayer was called with, oldest first.
    std::vector<UICanvasKey> shownLayers;

    // Shows the layer of this key (logged by name).
    void ShowLayer(UICanvasKey key);
    // The most recent key shown, or NONE.
    UICanvasKey GetLastShownLayer() const {
        return shownLayers.empty() ? UICanvasKey::NONE : shownLayers.back();
    }

    // The member name of a key ("END_GAME"); "NONE" for a value that is not a member.
    static std::string_view GetKeyName(UICanvasKey key);

    void Awake() override;
    void OnDestroy() override;
};
