#pragma once
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/render/SpriteSizes.h"
#include "platform/ui/BackKeyRouter.h"
#include "platform/ui/FallbackTextMeasurer.h"
#include "platform/ui/SliceTable.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPointerRouter.h"

namespace ks {

class Engine;

// The interface toolkit's engine system: lays out every canvas after the late updates, draws the
// shown canvases into the render system's list after the world (screen space, interface layer), takes
// pointer presses above the world through the input system, and routes the back key.
class UISystem final : public EngineSystem {
public:
    // Priority of the interface's pointer receiver: above the world's touch areas.
    static constexpr int kInputPriority = 1000;

    explicit UISystem(Engine& engine);
    ~UISystem() override;

    // The engine's interface system, added on first use.
    static UISystem& Get(Engine& engine);

    // The screen in logical pixels (the window's letterboxed 1080 x 1920 unless told otherwise).
    Vec2 screenSize() const { return screen_; }
    void SetScreenSize(Vec2 size) { screen_ = size; }
    // Insets of the screen's safe area, in screen pixels.
    SafeAreaInsets safeArea() const { return insets_; }
    void SetSafeArea(SafeAreaInsets insets) { insets_ = insets; }

    // Replaces the text measurer (the SDL backend installs the real font's); null goes back to the
    // built-in table.
    void SetTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
    TextMeasurer& measurer() { return measurer_ ? *measurer_ : fallback_; }
    SliceTable& slices() { return slices_; }
    SpriteSizes& sizes() { return sizes_; }
    UiPainter::Services services() { return {measurer(), slices_, sizes_}; }
    BackKeyRouter& backKeys() { return backKeys_; }

    // Lays out every canvas and rebuilds the frame's view of what is shown.
    void UpdateLayout();
    // The shown interface as of the last UpdateLayout.
    const UiFrame& frame() const { return frame_; }
    // Appends the interface's draw commands (after laying out again).
    void Draw(DrawList& list);
    // The element the current press went down on, or null.
    GameObject* GetPressedObject() const { return pointer_.GetPressedObject(); }

    void PreFrame() override { Connect(); }
    void LateFrame() override { UpdateLayout(); }
    void SceneUnloading() override { backKeys_.ClearTarget(); }

private:
    // Hooks into the render and input systems once they exist.
    void Connect();

    Engine& engine_;
    Vec2 screen_;
    SafeAreaInsets insets_;
    FallbackTextMeasurer fallback_;
    std::shared_ptr<TextMeasurer> measurer_;
    SliceTable slices_;
    SpriteSizes sizes_;
    BackKeyRouter backKeys_;
    UiFrame frame_;
    UiPointerRouter pointer_;
    bool drawConnected_ = false;
    bool inputConnected_ = false;
};

}  // namespace ks
