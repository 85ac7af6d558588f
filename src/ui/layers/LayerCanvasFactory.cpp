/*
 * Assembles the object tree of a layer and then ties it to the layer component. BuildLayerRoot
 * makes the canvas and the content root, BuildPopupFrame fills that root with a panel and hands
 * back the pieces in a Frame, and Configure stores the content root in the layer. The layer
 * component must already be on the root object when Configure runs, since it writes into that
 * component.
 */
#include "ui/layers/LayerCanvasFactory.h"

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/layers/ContentFade.h"
#include "ui/layers/LayerAnimations.h"
#include "ui/layers/LayerTemplates.h"

namespace {
const ks::Color kInk = ks::Color::FromBytes(255, 244, 214);
const ks::Color kBody = ks::Color::FromBytes(60, 46, 34);
}  // namespace

// An element without a RectTransform is left where it is.
void LayerCanvasFactory::Place(ks::GameObject& element, ks::Vec2 at) {
    if (auto* rect = ks::RectTransform::Of(element)) rect->anchoredPosition = at;
}

ks::GameObject* LayerCanvasFactory::BuildLayerRoot(ks::GameObject& root, float dim) {
    root.AddComponent<ks::RectTransform>();
    root.AddComponent<ks::Canvas>();
    root.AddComponent<ks::UiInputReceiver>();
    if (dim > 0) {
        // The backdrop is a sibling of the content root, not a child, so the opening and closing
        // motion does not scale it. It is created first and so lies behind the content.
        ks::Image* backdrop = ks::UiFactory::CreateImage(root, "Backdrop", "", {1080, 1920});
        ks::RectTransform::Of(backdrop->gameObject())->Stretch();
        backdrop->color = ks::Color{0.0f, 0.0f, 0.0f, dim};
    }
    // The name must stay kContentName, because the popup clips find their target by it.
    ks::GameObject* content = ks::UiFactory::CreateElement(root, LayerAnimations::kContentName, {1080, 1920});
    ks::RectTransform::Of(*content)->Stretch();
    content->AddComponent<ks::OpacityGroup>();
    content->AddComponent<ContentFade>();
    return content;
}

// Offsets count from the panel's middle. For a size of 900 x 760 the header's centre is at y = 760
// / 2 - 70 = 310, the close button at (410, 340) and the accept button at y = -270. The message
// box is 780 x 380; its height is size.y - 380, so a panel must be taller than 380 units.
LayerCanvasFactory::Frame LayerCanvasFactory::BuildPopupFrame(ks::GameObject& root, ks::Vec2 size) {
    Frame f;
    f.contentRoot = BuildLayerRoot(root, 0.55f);
    f.panel = &ks::UiFactory::CreateImage(*f.contentRoot, "Panel", "ui/popup_frame", size)->gameObject();
    ks::GameObject* header =
        &ks::UiFactory::CreateImage(*f.panel, "Header", "ui/popup_header", {size.x - 60, 130})->gameObject();
    Place(*header, {0, size.y / 2 - 70});
    f.title = ks::UiFactory::CreateText(*header, "PopUpTitle", "", 58, {size.x - 200, 110});
    f.title->color = kInk;
    f.title->bold = true;
    ks::Text* message =
        ks::UiFactory::CreateText(*f.panel, "PopUpContent", "", 44, {size.x - 120, size.y - 380});
    message->color = kBody;
    Place(message->gameObject(), {0, 70});
    f.close = ks::UiFactory::CreateButton(*f.panel, "BtnPopUpClose", "ui/close", "", {96, 96});
    Place(f.close->gameObject(), {size.x / 2 - 40, size.y / 2 - 40});
    f.accept = ks::UiFactory::CreateButton(*f.panel, "BtnPopUpAccept", "ui/button_green", "Ok", {360, 130});
    Place(f.accept->gameObject(), {0, -size.y / 2 + 110});
    f.message = message;
    return f;
}

ks::GameObject* LayerCanvasFactory::AddChestPicture(ks::Transform& panel) {
    ks::Image* chest =
        ks::UiFactory::CreateImage(panel.gameObject(), "BoxRare", "icons/chest_military", {180, 180});
    chest->preserveAspect = true;
    Place(chest->gameObject(), {0, -100});
    chest->gameObject().SetActive(false);
    return &chest->gameObject();
}

void LayerCanvasFactory::Configure(AbsUICanvas& layer, const Frame& frame, UICanvasKey key) {
    // The row comes first because it sets layerAnimType, which the check below reads.
    LayerTemplates::ApplyRow(layer, key);
    layer.gContentAll = frame.contentRoot;
    if (layer.layerAnimType == AbsUICanvas::AnimType::Popup)
        LayerAnimations::AddPopupAnimator(layer.gameObject());
}
