/*
 * Keeps the screens of a scene in three stacks, one per position, and reuses closed ones from a
 * cache sorted by key. Showing a key takes a cached layer or instantiates its template, gives it a
 * draw order above its stack, pushes it and disables the layer it covers. Hiding takes it off the
 * stack, wakes the one below and returns the layer to the cache, or destroys it if allowDestroy is
 * set. A layer's layerIndex must match its place in its stack, because HideLayer uses it to find
 * the neighbour below.
 */
#include "ui/layers/UICanvasController.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "data/profile/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/BackKeyRouter.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasLoading.h"

UICanvasController* UICanvasController::Instance = nullptr;

namespace {

// Indexed by the numeric value of UICanvasKey, so the order must follow the enum; a value outside
// 0 to 17 reads as "NONE".
constexpr std::array<std::string_view, 18> kKeyNames = {
    "CANVAS_LOBBY",     "POPUP",        "INGAME",           "FUSE",
    "ITEM_INFORMATION", "SPINNING",     "CHOOSE_CHARACTER", "END_GAME",
    "OPEN_CHEST",       "PAUSE_MENU",   "REVIVE",           "BOOSTER",
    "TUTORIAL",         "MINI_SHOP",    "NEW_CRATE_POPUP",  "TASK_ONLINE_POPUP",
    "IAP_POPUP",        "UPGRADE_POPUP"};

// In the order of layersDict, where index 0 is Bottom.
constexpr std::array<const char*, 3> kStackNames = {"Bottom", "Middle", "Top"};

void Erase(std::vector<AbsUICanvas*>& list, const AbsUICanvas* layer) {
    list.erase(std::remove(list.begin(), list.end(), layer), list.end());
}

}  // namespace

UICanvasController::UICanvasController() = default;
UICanvasController::~UICanvasController() {
    // Cleared only if it still points here, since another controller may have taken the slot in
    // its Awake.
    if (Instance == this) Instance = nullptr;
}

std::string_view UICanvasController::GetKeyName(UICanvasKey key) {
    const int k = static_cast<int>(key);
    if (k < 0 || k >= static_cast<int>(kKeyNames.size())) return "NONE";
    return kKeyNames[static_cast<size_t>(k)];
}

void UICanvasController::Awake() {
    Instance = this;
    // The back key reaches the current Bottom layer only: Middle and Top layers sit over it
    // (banners, the loading overlay) without owning what the player backs out of.
    backKey_ = std::make_unique<ks::BackKeyRouter>(engine().events());
    // The layer is looked up at each press, so the target needs no update when the stack changes.
    backKey_->SetTarget(
        [this] {
            if (AbsUICanvas* layer = GetCurrentLayer(Position::Bottom)) layer->ProcessBackButton();
        },
        &gameObject());
}

void UICanvasController::Start() {
    dataGlobal = DataManager::instance;
    // Builds these layers ahead of time, so that a later show finds them in the cache. They never
    // enter a stack, which is why they are hidden by hand instead of through HideLayer.
    for (UICanvasKey key : readyLayers) {
        AbsUICanvas* layer = CreateLayer(key);
        if (!layer) continue;
        layer->BeforeHideLayer();
        layer->HideLayer();
        CacheLayer(layer);
    }
    // The data manager's choice replaces the controller's own firstLayer, even when that choice is
    // NONE and nothing is shown.
    if (dataGlobal) firstLayer = dataGlobal->fisrtLayer;
    if (firstLayer == UICanvasKey::NONE) return;
    if (AbsUICanvas* layer = ShowLayer(firstLayer)) layer->FirstLoadLayer();
}

void UICanvasController::LateUpdate() {
    std::vector<ks::Ref<AbsUICanvas>> due;
    // Swapping first means a layer queued during this loop waits for the next LateUpdate instead
    // of growing the list being walked.
    due.swap(cacheLater_);
    // A layer that was destroyed or made active again since it was queued is skipped, so a visible
    // layer does not land in the cache.
    for (const ks::Ref<AbsUICanvas>& layer : due)
        if (layer && !layer->gameObject().activeSelf()) CacheLayer(layer.Get());
}

void UICanvasController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The router's target captures this controller, so it goes when the controller does.
    backKey_.reset();
}

void UICanvasController::OnApplicationPause(bool paused) {
    // Only the start of a pause is recorded; the value is kept on resume.
    if (paused) timePause = std::chrono::system_clock::now();
}

// An empty templateName means the key's own template. Returns null if the template is unknown or
// yields no layer; in the second case the object just made is destroyed so it does not stay in the
// scene.
AbsUICanvas* UICanvasController::Instantiate(UICanvasKey key, const std::string& templateName) {
    const std::string& name = templateName.empty() ? data.GetTemplate(key) : templateName;
    if (name.empty() || !engine().templates().Has(name)) {
        KS_DEBUG("Obj no exits");
        ks::Log::Info("layer: " + std::string(GetKeyName(key)) + " has no template yet");
        return nullptr;
    }
    ks::GameObject* object = engine().Instantiate(name);
    AbsUICanvas* layer = object ? object->GetComponent<AbsUICanvas>() : nullptr;
    if (!layer) {
        ks::Log::Error("layer: template " + name + " makes no layer");
        if (object) engine().scene().Destroy(object);
        return nullptr;
    }
    layer->controller = this;
    layer->InitLayer(key);
    return layer;
}

// Returns a layer that is ready but not yet on a stack. A cached layer wins over templateName,
// which then has no effect.
AbsUICanvas* UICanvasController::CreateLayer(UICanvasKey key, const std::string& templateName) {
    AbsUICanvas* layer = nullptr;
    bool isNew = false;
    auto cached = layerCachesDict.find(key);
    if (cached != layerCachesDict.end() && !cached->second.empty()) {
        layer = cached->second.front();
        cached->second.erase(cached->second.begin());
        layer->gameObject().SetActive(true);
    } else {
        layer = Instantiate(key, templateName);
        if (!layer) return nullptr;
        isNew = true;
    }
    // The layer is not pushed yet, so back() is the one it will cover. An empty stack uses the
    // position's starting values; otherwise the order is the top layer's plus deepOrder and the
    // plane distance is the top layer's minus deepPlaneDistance.
    const std::vector<AbsUICanvas*>& stack = StackOf(*layer);
    const size_t p = static_cast<size_t>(layer->position);
    int order = deepOrderStarts[p];
    int distance = planeDistanceStarts[p];
    if (!stack.empty()) {
        order = stack.back()->GetSortOrder() + deepOrder;
        distance = stack.back()->planeDistance - deepPlaneDistance;
    }
    layer->transform().SetAsLastSibling();
    // With two layers already in the stack, a popup is named "POPUP_3".
    layer->gameObject().name = std::string(GetKeyName(key)) + "_" + std::to_string(stack.size() + 1);
    layer->SetSortOrder(order);
    layer->planeDistance = distance;
    if (isNew) layer->StartLayer();
    // Called after SetSortOrder, so a layer with an override order can replace the one given
    // above.
    layer->ShowLayer();
    return layer;
}

AbsUICanvas* UICanvasController::ShowLayer(UICanvasKey key, const std::string& templateName) {
    // The key is recorded even if no layer can be made for it.
    shownLayers.push_back(key);
    AbsUICanvas* layer = ShowLayer(CreateLayer(key, templateName));
    ks::Log::Info("layer: show " + std::string(GetKeyName(key)) + " at frame " +
                  std::to_string(engine().time().frameCount) + (layer ? "" : " (no layer)"));
    return layer;
}

AbsUICanvas* UICanvasController::ShowLayer(AbsUICanvas* layer) {
    if (!layer) return nullptr;
    std::vector<AbsUICanvas*>& stack = StackOf(*layer);
    AbsUICanvas* previous = stack.empty() ? nullptr : stack.back();
    if (previous) previous->DisableLayer();
    // The index is the size before the push: the first layer gets 0.
    layer->layerIndex = static_cast<int>(stack.size());
    stack.push_back(layer);
    layer->EnableLayer();
    if (layer->layerAnimType == AbsUICanvas::AnimType::None) {
        // Only layers without a motion hide what they cover; a popup leaves the previous layer
        // visible. HideLayer activates it again.
        if (layer->hideBehindLayers && previous) previous->gameObject().SetActive(false);
    } else {
        layer->PlayAnimation(AbsUICanvas::AnimKey::OpenPopup);
    }
    return layer;
}

void UICanvasController::HideLayer(UICanvasKey key) {
    if (AbsUICanvas* layer = GetLayer(key)) HideLayer(layer);
}

// Does nothing for a layer that is not on its stack, so hiding twice is harmless to the indices.
// Take A, B, C with indices 0, 1, 2. Removing C gives i = 2 and size = 2, so it was the top and B
// is enabled. Removing B gives i = 1, so A is reloaded but not enabled, and C moves to index 1.
void UICanvasController::HideLayer(AbsUICanvas* layer) {
    if (!layer) return;
    std::vector<AbsUICanvas*>& stack = StackOf(*layer);
    auto at = std::find(stack.begin(), stack.end(), layer);
    if (at == stack.end()) return;
    stack.erase(at);
    const int i = layer->layerIndex;
    const int size = static_cast<int>(stack.size());
    AbsUICanvas* below = (i > 0 && i - 1 < size) ? stack[static_cast<size_t>(i - 1)] : nullptr;
    if (below) {
        below->gameObject().SetActive(true);
        below->ReloadLayer();
    }
    if (i == size) {
        if (below) below->EnableLayer();
    } else {
        for (int k = std::max(i, 0); k < size; ++k) stack[static_cast<size_t>(k)]->layerIndex = k;
    }
    layer->BeforeHideLayer();
    if (layer->layerAnimType == AbsUICanvas::AnimType::Popup) {
        // A popup is already off the stack here but stays active while its closing clip plays, so
        // hiding and caching are not done in this call.
        layer->BeginClose();
        layer->PlayAnimation(AbsUICanvas::AnimKey::ClosePopup);
        return;
    }
    layer->HideLayer();
    CacheLayer(layer);
}

void UICanvasController::CacheLayer(AbsUICanvas* layer) {
    if (!layer) return;
    if (layer->allowDestroy) return DestroyLayerObject(layer);
    layer->gameObject().SetActive(false);
    std::vector<AbsUICanvas*>& cache = layerCachesDict[layer->layerKey];
    // A layer listed twice could be handed out by CreateLayer for two showings at once.
    if (std::find(cache.begin(), cache.end(), layer) == cache.end()) cache.push_back(layer);
}

void UICanvasController::CacheLayerLater(AbsUICanvas* layer) {
    cacheLater_.emplace_back(layer);
}

// The stacks and caches hold plain pointers, so a layer must leave all of them before its object
// is destroyed.
void UICanvasController::ForgetLayer(AbsUICanvas* layer) {
    for (auto& stack : layersDict) Erase(stack, layer);
    for (auto& [key, cache] : layerCachesDict) Erase(cache, layer);
}

void UICanvasController::DestroyLayerObject(AbsUICanvas* layer) {
    layer->DestroyLayer();
    ForgetLayer(layer);
    engine().scene().Destroy(&layer->gameObject());
}

AbsUICanvas* UICanvasController::ShowPopUpOption(const std::string& tittle, const std::string& content,
                                                 std::function<void()> OnTrue) {
    PopUpController::SetupContent(tittle, content, PopUpType::Optional, std::move(OnTrue), "Ok");
    return ShowLayer(UICanvasKey::POPUP);
}

AbsUICanvas* UICanvasController::ShowPopUpWarning(const std::string& tittle, const std::string& content) {
    PopUpController::SetupContent(tittle, content, PopUpType::ShowUp, {}, "Ok");
    return ShowLayer(UICanvasKey::POPUP);
}

AbsUICanvas* UICanvasController::ShowCratePopUp(const std::string& tittle, const std::string& content,
                                                std::function<void()> OnTrue) {
    PopUpController::SetupContent(tittle, content, PopUpType::CRATE, std::move(OnTrue), "Ok");
    return ShowLayer(UICanvasKey::POPUP);
}

// Searches Bottom, Middle, then Top, each from its lowest layer, so of two popups in one stack the
// lower is found, and HideLayer by key hides that one.
AbsUICanvas* UICanvasController::GetLayer(UICanvasKey key) const {
    for (const auto& stack : layersDict)
        for (AbsUICanvas* layer : stack)
            if (layer->layerKey == key) return layer;
    return nullptr;
}

AbsUICanvas* UICanvasController::GetCurrentLayer(Position position) const {
    const auto& stack = layersDict[static_cast<size_t>(position)];
    return stack.empty() ? nullptr : stack.back();
}

bool UICanvasController::IsCurrentLayer(UICanvasKey key) const {
    return std::any_of(layersDict.begin(), layersDict.end(),
                       [key](const auto& stack) { return !stack.empty() && stack.back()->layerKey == key; });
}

bool UICanvasController::IsLayerExisted(UICanvasKey key) const {
    return GetLayer(key) != nullptr;
}

void UICanvasController::CloseAllPopupBottom() {
    // Works on a copy, because closing a layer can remove it from the stack.
    const std::vector<AbsUICanvas*> bottom = layersDict[0];
    for (AbsUICanvas* layer : bottom)
        if (layer->layerKey == UICanvasKey::POPUP) layer->Close();
}

// Destroys the cached layers that belong to a level; those still on a stack are not touched. Each
// list is walked backwards so that an erase does not shift the entries still to be visited:
// removing index 2 leaves 0 and 1 in place.
void UICanvasController::RemoveLayerGame() {
    for (auto& [key, cache] : layerCachesDict) {
        for (size_t n = cache.size(); n-- > 0;) {
            AbsUICanvas* layer = cache[n];
            if (!layer->isGameLayer) continue;
            cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(n));
            layer->DisableLayer();
            layer->BeforeHideLayer();
            layer->HideLayer();
            DestroyLayerObject(layer);
        }
    }
}

// Waits until the given layer is gone or inactive, so a level layer still playing its closing clip
// is not missed by the cleanup. A null layer ends the wait at once.
ks::Routine UICanvasController::I_WaitRemoveLayerGame(ks::Ref<AbsUICanvas> layer) {
    co_await ks::WaitUntil{[layer] { return !layer || !layer->gameObject().activeInHierarchy(); }};
    RemoveLayerGame();
}

void UICanvasController::WaitRemoveLayerGame(AbsUICanvas* layer) {
    StartRoutine(I_WaitRemoveLayerGame(layer));
}

// For layers the caller has already taken off their stack: it closes them at once, without the
// popup motion and without waking a neighbour.
void UICanvasController::HideOutsideStack(AbsUICanvas* layer) {
    layer->DisableLayer();
    layer->BeforeHideLayer();
    layer->HideLayer();
    if (layer->allowDestroy) return DestroyLayerObject(layer);
    layer->ResetPosition();
    CacheLayer(layer);
}

// Returns to the lowest Bottom layer, hiding the rest. With an empty Bottom stack only the loading
// overlay is hidden.
void UICanvasController::GotoLogin() {
    HideLoading();
    auto& bottom = layersDict[0];
    if (bottom.empty()) return;
    AbsUICanvas* first = bottom.front();
    // The lists are copied and the stacks cleared first, so the hide calls below run against empty
    // stacks and not half-emptied ones.
    const std::vector<AbsUICanvas*> middle = layersDict[1];
    const std::vector<AbsUICanvas*> top = layersDict[2];
    const std::vector<AbsUICanvas*> others(bottom.begin() + 1, bottom.end());
    for (auto& stack : layersDict) stack.clear();
    for (AbsUICanvas* layer : middle) HideOutsideStack(layer);
    for (AbsUICanvas* layer : top) HideOutsideStack(layer);
    // Hidden from the top down, the reverse of the order they were stacked in.
    for (auto it = others.rbegin(); it != others.rend(); ++it) HideOutsideStack(*it);
    layersDict[0].push_back(first);
    first->layerIndex = 0;
    // Runs after the others were cached, so level layers among them are destroyed too. The first
    // layer is on the stack, not in the cache, and is kept.
    RemoveLayerGame();
    const auto& children = first->transform().children();
    if (!children.empty()) children.front()->SetLocalPosition({0, 0});
    first->gameObject().SetActive(true);
    first->DisableLayer();
    first->ShowLayer();
    first->EnableLayer();
}

// Unlike GotoLogin, it leaves the Bottom stack as it is and empties only Middle and Top, then
// destroys the cached level layers.
void UICanvasController::BackToLogin() {
    HideLoading();
    const std::vector<AbsUICanvas*> middle = layersDict[1];
    const std::vector<AbsUICanvas*> top = layersDict[2];
    layersDict[1].clear();
    layersDict[2].clear();
    for (AbsUICanvas* layer : middle) HideOutsideStack(layer);
    for (AbsUICanvas* layer : top) HideOutsideStack(layer);
    RemoveLayerGame();
}

void UICanvasController::ShowLoading(bool autoHide) {
    // Made the first time it is needed: most scenes never wait on anything.
    if (!layerLoading) layerLoading = UICanvasLoading::Create(engine().scene());
    layerLoading->ShowLoading(autoHide);
}

// Before the first ShowLoading there is no overlay, and this does nothing.
void UICanvasController::HideLoading() {
    if (layerLoading) layerLoading->HideLoading();
}

bool UICanvasController::IsLayerLoadingActive() const {
    return layerLoading && layerLoading->gameObject().activeSelf();
}

// Lists each stack's key names from lowest to top, for example "Bottom": ["CANVAS_LOBBY",
// "POPUP"]; an empty stack still appears, as an empty array.
nlohmann::json UICanvasController::DumpStacks() const {
    nlohmann::json out = nlohmann::json::object();
    for (size_t s = 0; s < layersDict.size(); ++s) {
        nlohmann::json names = nlohmann::json::array();
        for (const AbsUICanvas* layer : layersDict[s])
            names.push_back(std::string(GetKeyName(layer->layerKey)));
        out[kStackNames[s]] = names;
    }
    return out;
}
