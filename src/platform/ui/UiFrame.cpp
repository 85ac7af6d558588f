/*
 * Turns the scene's shown canvases into a flat list of passes, each holding its elements in
 * drawing order, and then draws or hit tests from that list. Build walks each canvas from its
 * root, handing opacity, input flags and the mask down to the children. Draw reads the list
 * forwards and Raycast backwards, so the element painted last is asked first. Layout has to run
 * before Build, because masks are read from the placed rectangles.
 */
#include "platform/ui/UiFrame.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputReceiver.h"
#include "platform/ui/UiPointerHandler.h"

namespace ks {
namespace {

// A canvas takes input through its own receiver, or, having none, through its parent canvas's.
bool ReceivesInput(const Canvas& c) {
    // A canvas's own receiver has the last word: when it is disabled, the parent canvas is not
    // asked.
    if (UiInputReceiver* r = c.gameObject().GetComponent<UiInputReceiver>()) return r->isActiveAndEnabled();
    const Canvas* parent = c.GetParentCanvas();
    return parent && ReceivesInput(*parent);
}

// No clip means unmasked, so the first mask is taken as it is and later ones can only narrow it.
std::optional<UiRect> Cut(const std::optional<UiRect>& clip, const UiRect& r) {
    return clip ? clip->Intersect(r) : r;
}

// The mask and groups above a canvas (a child canvas inherits them from the layer it is in).
UiNode Inherited(Canvas& c) {
    UiNode n;
    const GroupState g = OpacityGroup::Resolve(c.gameObject());
    n.alpha = g.alpha;
    n.interactable = g.interactable;
    n.blocksInput = g.blocksInput;
    // Starts at the parent because Visit applies a mask on the canvas's own object to its
    // children.
    for (Transform* t = c.transform().parent(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        RectMask* m = o.GetComponent<RectMask>();
        RectTransform* r = RectTransform::Of(o);
        if (m && m->enabled() && r) n.clip = Cut(n.clip, r->GetCanvasBounds());
    }
    return n;
}

}  // namespace

bool UiFrame::TakesInput(GameObject& o) {
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    for (const auto& c : o.components()) {
        auto* h = dynamic_cast<UiPointerHandler*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A handler that is not also a Behaviour has no enabled state and does not count.
        if (h && b && c->IsAlive() && b->isActiveAndEnabled()) return true;
    }
    return false;
}

void UiFrame::Build(Scene& scene, Vec2 screen) {
    // Pointers handed out earlier by Raycast, FindNode and FindPass end here.
    passes_.clear();
    screen_ = screen;
    // The scene keeps its list of canvases between frames, so this costs what the interface has,
    // not what the whole scene has.
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        if (!c->IsShown()) continue;
        UiCanvasPass pass;
        pass.canvas = c;
        pass.order = c->GetEffectiveOrder();
        pass.pixelsPerUnit = c->GetRootCanvas().GetScaleFactor(screen);
        pass.receivesInput = ReceivesInput(*c);
        Visit(c->gameObject(), Inherited(*c), pass, true);
        passes_.push_back(std::move(pass));
    }
    // Stable, so canvases of equal order stay in the order the scene listed them.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const UiCanvasPass& a, const UiCanvasPass& b) { return a.order < b.order; });
}

void UiFrame::Visit(GameObject& o, UiNode inherited, UiCanvasPass& pass, bool isCanvasRoot) {
    // Testing activeSelf is enough, since the walk never gets below an inactive parent.
    if (!o.IsAlive() || !o.activeSelf()) return;
    if (!isCanvasRoot && o.GetComponent<Canvas>()) return;  // drawn in its own pass
    RectTransform* r = RectTransform::Of(o);
    // An object without a rectangle ends the walk for its whole subtree.
    if (!r) return;
    UiNode n = inherited;
    n.object = &o;
    n.rect = r;
    // Inherited has already resolved the groups for the canvas root, so adding them here would
    // apply them twice.
    if (!isCanvasRoot) {
        GroupState g{n.alpha, n.interactable, n.blocksInput};
        for (OpacityGroup* grp : o.GetComponents<OpacityGroup>()) g = g.With(*grp);
        n.alpha = g.alpha;
        n.interactable = g.interactable;
        n.blocksInput = g.blocksInput;
    }
    pass.nodes.push_back(n);
    // The mask cuts only what lies below it; the node stored above keeps the clip it was given.
    UiNode below = n;
    if (RectMask* m = o.GetComponent<RectMask>(); m && m->enabled())
        below.clip = Cut(n.clip, r->GetCanvasBounds());
    for (Transform* t : o.transform().children()) Visit(t->gameObject(), below, pass, false);
}

void UiFrame::Draw(DrawList& list, UiPainter::Services services) const {
    for (const UiCanvasPass& pass : passes_) {
        UiPainter painter(list, services, pass.pixelsPerUnit, screen_.y);
        painter.order = pass.order;
        for (const UiNode& n : pass.nodes) {
            // Alpha matters only for drawing; Raycast goes by blocksInput.
            if (n.alpha <= 0.0f) continue;
            painter.alpha = n.alpha;
            painter.clip.reset();
            if (n.clip) {
                const Vec2 a = ToScreen(pass, n.clip->min), b = ToScreen(pass, n.clip->max);
                // Canvas y runs up and screen y down, so the two y values swap places. At scale 2
                // on a screen 1000 high, a clip from (10, 20) to (110, 70) becomes (20, 860) to
                // (220, 960).
                painter.clip = UiRect{{a.x, b.y}, {b.x, a.y}};
            }
            for (Graphic* g : n.object->GetComponents<Graphic>())
                if (g->isActiveAndEnabled()) g->Draw(painter, *n.rect);
        }
    }
}

UiHit UiFrame::Raycast(Vec2 screen) const {
    for (auto p = passes_.rbegin(); p != passes_.rend(); ++p) {
        if (!p->receivesInput) continue;
        const Vec2 at = ToCanvas(*p, screen);
        for (auto n = p->nodes.rbegin(); n != p->nodes.rend(); ++n) {
            if (!n->blocksInput || (n->clip && !n->clip->Contains(at))) continue;
            if (!n->rect->ContainsCanvasPoint(at) || !TakesInput(*n->object)) continue;
            // The interactable flag is not tested, so a locked element still stops the press from
            // reaching what lies beneath. The pass pointer lasts until the next Build.
            return {n->object, &*p, at};
        }
    }
    return {};
}

const UiNode* UiFrame::FindNode(const GameObject* object) const {
    for (const UiCanvasPass& p : passes_)
        for (const UiNode& n : p.nodes)
            if (n.object == object) return &n;
    return nullptr;
}

const UiCanvasPass* UiFrame::FindPass(const GameObject* object) const {
    for (const UiCanvasPass& p : passes_)
        for (const UiNode& n : p.nodes)
            if (n.object == object) return &p;
    return nullptr;
}

Vec2 UiFrame::ToCanvas(const UiCanvasPass& pass, Vec2 s) const {
    return {s.x / pass.pixelsPerUnit, (screen_.y - s.y) / pass.pixelsPerUnit};
}

Vec2 UiFrame::ToScreen(const UiCanvasPass& pass, Vec2 c) const {
    return {c.x * pass.pixelsPerUnit, screen_.y - c.y * pass.pixelsPerUnit};
}

}  // namespace ks
