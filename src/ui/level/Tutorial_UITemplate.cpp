// The tutorial's template: a full-screen dark panel, a full-screen touch button, the instruction
// along the bottom, a skip button and the pointing cursor with its button and touch effect.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/Tutorial_UI.h"

namespace {

const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);

// The layer component is added before its children exist, so its refs start out empty and are
// filled as each element is made. A new element needs its ref set here too, or the layer cannot
// reach it.
void Build(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
    auto* layer = root.AddComponent<Tutorial_UI>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::TUTORIAL);
    ks::GameObject& content = *frame.contentRoot;
    const ks::Vec2 full = ks::InputSystem::kCanvasSize;

    ks::Image* panel = ks::UiFactory::CreateImage(content, "TutorialPanel", "", full);
    panel->color = ks::Color(0.0f, 0.0f, 0.0f, 1.0f);
    layer->imgPanel = ks::Ref<ks::Image>(panel);
    ks::Button* touch = ks::UiFactory::CreateButton(content, "BtnTutorialMove", "", "", full);
    // The touch area is seen through: only its taps matter.
    if (auto* look = touch->gameObject().GetComponent<ks::Image>())
        look->color = ks::Color(1.0f, 1.0f, 1.0f, 0.0f);
    layer->btnPathFinding = ks::Ref<ks::Button>(touch);

    ks::Text* text = ks::UiFactory::CreateText(content, "TxtTutorial", "", 64, {1000, 220});
    text->color = kInk;
    text->bold = true;
    layer->txtContent = ks::Ref<ks::Text>(text);

    // An empty holder for the press button and the hand. transfCursor points at the holder, so one
    // move carries both.
    ks::GameObject* cursor = ks::UiFactory::CreateElement(content, "TutorialCursor", {200, 200});
    ks::Button* press =
        ks::UiFactory::CreateButton(*cursor, "BtnTutorialCursor", "ui/slot_selected", "", {180, 180});
    layer->btnCursor = ks::Ref<ks::Button>(press);
    ks::Image* hand = ks::UiFactory::CreateImage(*cursor, "Hand", "ui/arrow_left", {120, 120});
    hand->preserveAspect = true;
    // Right of and below the holder's centre: 120 wide at 90, the unturned picture starts 30 units
    // from the centre and leaves the touched point uncovered.
    LayerCanvasFactory::Place(hand->gameObject(), {90, -90});
    hand->gameObject().transform().SetRotation(135.0f);
    layer->transfCursor = ks::Ref<ks::Transform>(&cursor->transform());
    // The cursor's parent is the content root, the same space ScreenToCanvas answers in, so its
    // results serve as cursor positions without another conversion.
    layer->parentCursor = ks::Ref<ks::GameObject>(&content);

    // The effect hangs from the content root and not from the cursor, so moving the cursor does
    // not drag it along. It starts hidden.
    ks::Image* fx = ks::UiFactory::CreateImage(content, "TouchFx", "ui/star", {120, 120});
    fx->gameObject().SetActive(false);
    layer->fxTouch = ks::Ref<ks::GameObject>(&fx->gameObject());

    ks::Button* skip =
        ks::UiFactory::CreateButton(content, "BtnTutorialSkip", "ui/button_grey", "SKIP", {260, 110});
    LayerCanvasFactory::Place(skip->gameObject(), {370, 840});
    layer->btnSkip = ks::Ref<ks::Button>(skip);
}

}  // namespace

// Both steps use kTemplate: the first ties the name to Build, the second ties the TUTORIAL key to
// the name.
void Tutorial_UI::RegisterTemplate(ks::Engine& engine) {
    engine.templates().Register(kTemplate, Build);
    LayerTemplates::SetTemplate(UICanvasKey::TUTORIAL, kTemplate);
}
