/*
 * Lets scripts tap interface elements by name and wait for them to appear. RunTap relies on
 * CheckTap, which first asks IsShown, which in turn uses FindElement; each failed check gives a
 * readable reason that ends up in the script's error. Nothing is kept here between calls: the
 * caller holds the wait's deadline and says which call is the first.
 */
#include "platform/ui/UiAutomation.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ks {
namespace {

constexpr double kDefaultWaitSeconds = 10.0;

std::string PathOf(const GameObject& o) {
    std::string p = o.name;
    // Goes up to the root, putting each parent's name in front, as in "Canvas/Menu/Play".
    for (Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

std::string Quote(const GameObject& o) {
    return "'" + PathOf(o) + "'";
}

// Whether the object's trailing names match the path's parts.
bool EndsWithPath(const GameObject& o, const std::vector<std::string>& parts) {
    const GameObject* cur = &o;
    // Compares from the last part upwards: "Menu/Play" matches "Canvas/Menu/Play" but not
    // "Canvas/Menu/Row/Play". Running out of parents before the parts are used up is a mismatch.
    for (size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name != parts[i]) return false;
        Transform* p = cur->transform().parent();
        cur = p ? &p->gameObject() : nullptr;
    }
    return true;
}

// Visits parents before their children and keeps the first match of each kind, so duplicates
// resolve by tree order. An object no longer alive is skipped with everything below it.
void Search(GameObject& o, const std::vector<std::string>& parts, GameObject*& active, GameObject*& any) {
    if (!o.IsAlive()) return;
    if (EndsWithPath(o, parts)) {
        if (!any) any = &o;
        if (!active && o.activeInHierarchy()) active = &o;
    }
    for (Transform* t : o.transform().children()) Search(t->gameObject(), parts, active, any);
}

std::string InactiveReason(const GameObject& o) {
    // Names the nearest object that is switched off, starting with the element itself.
    for (const GameObject* cur = &o; cur;) {
        if (!cur->activeSelf())
            return cur == &o ? "switched off" : "inside " + Quote(*cur) + ", which is switched off";
        Transform* p = cur->transform().parent();
        cur = p ? &p->gameObject() : nullptr;
    }
    return "switched off";
}

// The control a tap on the element would work: the nearest press handler at or above it.
Button* ControlOf(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (Button* b = t->gameObject().GetComponent<Button>()) return b->isActiveAndEnabled() ? b : nullptr;
    return nullptr;
}

}  // namespace

GameObject* UiAutomation::FindElement(Engine& engine, const std::string& nameOrPath) {
    std::vector<std::string> parts;
    // The <= lets a trailing slash add an empty last part, so "Menu/" does not mean the same as
    // "Menu".
    for (size_t start = 0; start <= nameOrPath.size();) {
        const size_t end = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.empty() || nameOrPath.empty()) return nullptr;
    GameObject *active = nullptr, *any = nullptr;
    for (GameObject* root : engine.scene().roots()) Search(*root, parts, active, any);
    // An active match wins over an inactive one found earlier. The inactive one is still returned
    // so that IsShown can say why it is hidden.
    return active ? active : any;
}

// The checks run from existence to position, and the first to fail supplies the reason; later ones
// rely on the earlier, such as the node being found before its alpha is read.
bool UiAutomation::IsShown(Engine& engine, const std::string& name, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    GameObject* o = FindElement(engine, name);
    if (!o) return fail("no UI element named '" + name + "'");
    if (!o->activeInHierarchy()) return fail(Quote(*o) + " is hidden (" + InactiveReason(*o) + ")");
    if (!RectTransform::Of(*o)) return fail(Quote(*o) + " is not a UI element (it has no rectangle)");
    UISystem& ui = UISystem::Get(engine);
    // Lays out now, so that changes made earlier in this frame count.
    ui.UpdateLayout();
    const UiNode* node = ui.frame().FindNode(o);
    const UiCanvasPass* pass = ui.frame().FindPass(o);
    if (!node || !pass) return fail(Quote(*o) + " is hidden (its canvas is not shown)");
    if (node->alpha <= 0.01f) return fail(Quote(*o) + " is hidden (faded out)");
    const UiRect b = node->rect->GetCanvasBounds();
    if (b.IsEmpty()) return fail(Quote(*o) + " is hidden (it has no size)");
    // Only the centre is tested: an element partly off the screen passes while its middle is on
    // it. On a screen 1080 wide, a centre at x = 1100 fails.
    const Vec2 mid = node->rect->toCanvas().Apply(node->rect->rect().center());
    const Vec2 s = ui.frame().ToScreen(*pass, mid);
    const Vec2 screen = ui.screenSize();
    if (s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y) return fail(Quote(*o) + " is off the screen");
    // The clip is compared with the canvas point, not the screen point used just above.
    if (node->clip && !node->clip->Contains(mid)) return fail(Quote(*o) + " is scrolled out of view");
    return true;
}

UiTapCheck UiAutomation::CheckTap(Engine& engine, const std::string& name) {
    UiTapCheck out;
    // Success here means the object, its node and its pass exist in a frame just rebuilt, so they
    // are used below without null checks.
    if (!IsShown(engine, name, &out.error)) return out;
    GameObject* o = FindElement(engine, name);
    UISystem& ui = UISystem::Get(engine);
    const UiNode* node = ui.frame().FindNode(o);
    const UiCanvasPass* pass = ui.frame().FindPass(o);
    if (!pass->receivesInput) {
        out.error = Quote(*o) + " is not interactable (its canvas takes no input now)";
        return out;
    }
    Button* control = ControlOf(*o);
    // An element without an enabled Button at or above it is judged by its node alone.
    if (!node->interactable || (control && !control->IsInteractable())) {
        out.error = Quote(*o) + " is not interactable";
        return out;
    }
    const Vec2 mid = node->rect->toCanvas().Apply(node->rect->rect().center());
    out.screen = ui.frame().ToScreen(*pass, mid);
    // Asks what a press at the element's centre would really hit. For a label on a button the hit
    // is the button, which counts as long as the label takes no input itself.
    const UiHit hit = ui.frame().Raycast(out.screen);
    // A press on a part of the element reaches it; so does one on the control a plain part
    // (a button's label) belongs to.
    const bool reaches =
        hit.object && (hit.object->transform().IsChildOf(&o->transform()) ||
                       (o->transform().IsChildOf(&hit.object->transform()) && !UiFrame::TakesInput(*o)));
    if (!reaches) {
        out.error = hit.object ? Quote(*o) + " is covered by " + Quote(*hit.object)
                               : Quote(*o) + " does not take taps (nothing there reacts to a press)";
        return out;
    }
    out.ok = true;
    return out;
}

ScriptInputResult UiAutomation::RunTap(Engine& engine, const std::vector<std::string>& args, bool first,
                                       std::string& error) {
    // Later calls only carry on the tap already begun: the name is not looked up again, so the
    // element may move or vanish meanwhile.
    if (!first) return RunScreenTap(engine, {}, false, error);
    if (args.size() != 1) {
        error = std::string("expected \"") + kTapUiUsage + "\"";
        return ScriptInputResult::Failed;
    }
    const UiTapCheck check = CheckTap(engine, args[0]);
    if (!check.ok) {
        error = "cannot tap: " + check.error;
        return ScriptInputResult::Failed;
    }
    return RunScreenTap(engine, check.screen, true, error);
}

ScriptInputResult UiAutomation::RunWaitShown(Engine& engine, const std::vector<std::string>& args, bool first,
                                             double& deadline, std::string& error) {
    if (args.empty() || args.size() > 2) {
        error = std::string("expected \"") + kWaitShownUsage + "\"";
        return ScriptInputResult::Failed;
    }
    // The deadline is set on the first call only, so the caller must pass the same variable each
    // time. Unscaled time lets the wait run out even while the game is paused.
    if (first) {
        double seconds = kDefaultWaitSeconds;
        if (args.size() == 2) {
            char* end = nullptr;
            seconds = std::strtod(args[1].c_str(), &end);
            // Empty text is tested separately because strtod then stops at the terminator, as it
            // does after a full number. The end check rejects "5s", and the finite check rejects
            // "inf" and "nan", which strtod accepts.
            if (args[1].empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
                error = "\"" + args[1] + "\" is not a number of seconds";
                return ScriptInputResult::Failed;
            }
        }
        deadline = engine.time().unscaledTime + seconds;
    }
    std::string why;
    // Looking before testing the deadline gives even a wait of 0 seconds one check, and an element
    // that appears just at the deadline still counts.
    if (IsShown(engine, args[0], &why)) return ScriptInputResult::Done;
    if (engine.time().unscaledTime >= deadline) {
        error = "gave up waiting: " + why;
        return ScriptInputResult::Failed;
    }
    return ScriptInputResult::Waiting;
}

}  // namespace ks
