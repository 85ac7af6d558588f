#pragma once
#include <string>

#include "platform/core/Vec2.h"
#include "ui/layers/AbsUICanvas.h"

namespace ks {
class Button;
class GameObject;
class Text;
}  // namespace ks

// Builds the common look of layers in code: a canvas root that takes input, a dimmed backdrop, and
// a content root ("Content") that the layer's animations scale and fade.
class LayerCanvasFactory {
public:
    struct Frame {
        ks::GameObject* contentRoot = nullptr;  // the content root
        ks::GameObject* panel = nullptr;        // the framed panel inside it
        ks::Text* title = nullptr;              // "PopUpTitle"
        ks::Text* message = nullptr;            // "PopUpContent"
        ks::Button* close = nullptr;            // "BtnPopUpClose"
        ks::Button* accept = nullptr;           // "BtnPopUpAccept"
    };

    // Makes `root` a layer canvas: rectangle, canvas, input receiver, a backdrop of `dim` opacity
    // (0: none) and an empty content root.
    static ks::GameObject* BuildLayerRoot(ks::GameObject& root, float dim);
    // A popup: a framed panel of `size` with a header title, a message, a close button at the
    // top right and an accept button at the bottom.
    static Frame BuildPopupFrame(ks::GameObject& root, ks::Vec2 size);
    // The chest picture of chest popups (hidden until a CRATE popup shows).
    static ks::GameObject* AddChestPicture(ks::Transform& panel);
    // Gives the layer its key's row (stack, motion, back key, level layer) and its content root, and
    // adds the popup animator to Popup layers.
    static void Configure(AbsUICanvas& layer, const Frame& frame, UICanvasKey key);
    // Places an element at a point of its parent (canvas units, y up, from the parent's middle).
    static void Place(ks::GameObject& element, ks::Vec2 at);
};
