/*
 * Ties the interface to the engine: it registers with the render and input systems, lays out the
 * canvases and draws them. Layout runs before the frame is built, and the frame before it is
 * drawn, because each step reads the results of the one before.
 */
#include "platform/ui/UISystem.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"

namespace ks {

UISystem::UISystem(Engine& engine)
    : engine_(engine),
      screen_{RenderSystem::kLogicalWidth, RenderSystem::kLogicalHeight},
      backKeys_(engine.events()),
      pointer_(*this) {}

// The render and input systems are torn down with the engine, together with this one, so there is
// nothing to unhook here.
UISystem::~UISystem() = default;

// Connects at once, so a system added in mid-frame need not wait for the next PreFrame.
UISystem& UISystem::Get(Engine& engine) {
    UISystem* s = engine.GetSystem<UISystem>();
    if (!s) s = &engine.AddSystem<UISystem>(engine);
    s->Connect();
    return *s;
}

// Runs every frame, and each flag keeps its hook from being added twice. The two are separate
// because either system may appear first.
void UISystem::Connect() {
    if (!drawConnected_)
        if (RenderSystem* r = engine_.GetSystem<RenderSystem>()) {
            r->AddCommandSource([this](DrawList& list) { Draw(list); });
            drawConnected_ = true;
        }
    if (!inputConnected_)
        if (InputSystem* in = engine_.GetSystem<InputSystem>()) {
            in->AddReceiver(pointer_, kInputPriority);
            inputConnected_ = true;
        }
}

void UISystem::SetTextMeasurer(std::shared_ptr<TextMeasurer> measurer) {
    measurer_ = std::move(measurer);
}

void UISystem::UpdateLayout() {
    Scene& scene = engine_.scene();
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        // Only outermost canvases start a layout pass, each with its own scale factor.
        if (c->GetParentCanvas()) continue;
        UiLayout layout(services(), c->GetScaleFactor(screen_), insets_);
        layout.LayoutCanvas(*c, c->GetCanvasSize(screen_));
    }
    frame_.Build(scene, screen_);
}

void UISystem::Draw(DrawList& list) {
    // Picks up changes made since the layout in LateFrame.
    UpdateLayout();
    frame_.Draw(list, services());
}

}  // namespace ks
