#pragma once
#include <optional>
#include <vector>

#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace ks {

class Canvas;
class GameObject;
class RectTransform;
class Scene;

// One shown element of a canvas with what its ancestors give it.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksInput = true;
    std::optional<UiRect> clip;  // canvas space, from the masks above it
};

// One canvas as drawn: its elements in drawing order (parents before children, siblings in order).
struct UiCanvasPass {
    Canvas* canvas = nullptr;
    int order = 0;
    float pixelsPerUnit = 1.0f;
    bool receivesInput = false;
    std::vector<UiNode> nodes;
};

// The element hit by a press.
struct UiHit {
    GameObject* object = nullptr;
    const UiCanvasPass* pass = nullptr;
    Vec2 canvasPoint;
};

// The shown interface of one frame, after layout: every shown canvas in drawing order with its
// elements. Drawing and hit testing both read it, so a press reaches what the player sees on top.
// Raw pointers: rebuild it after objects may have been freed (each frame, before each press).
class UiFrame {
public:
    // Collects the shown canvases of the scene (active, enabled) on a screen of `screen` pixels.
    void Build(Scene& scene, Vec2 screen);
    // Draws every pass into the list.
    void Draw(DrawList& list, UiPainter::Services services) const;
    // The topmost element that takes input at a screen point, across canvases that receive input.
    UiHit Raycast(Vec2 screen) const;
    // The node of an object, or null when it is not shown this frame.
    const UiNode* FindNode(const GameObject* object) const;
    // The pass an object is drawn in, or null.
    const UiCanvasPass* FindPass(const GameObject* object) const;

    const std::vector<UiCanvasPass>& passes() const { return passes_; }
    Vec2 screen() const { return screen_; }
    // A screen point in a pass's canvas space, and back.
    Vec2 ToCanvas(const UiCanvasPass& pass, Vec2 screen) const;
    Vec2 ToScreen(const UiCanvasPass& pass, Vec2 canvas) const;

    // Whether an element takes presses: an enabled raycast graphic or an enabled pointer handler.
    static bool TakesInput(GameObject& object);

private:
    void Visit(GameObject& object, UiNode inherited, UiCanvasPass& pass, bool isCanvasRoot);

    std::vector<UiCanvasPass> passes_;
    Vec2 screen_;
};

}  // namespace ks
