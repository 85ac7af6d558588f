#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/layers/AbsUICanvas.h"
#include "ui/layers/DataUICanvas.h"
#include "ui/layers/UICanvasKey.h"

namespace ks {
class BackKeyRouter;
}
class DataManager;
class UICanvasLoading;

// The scene's interface layer manager. It makes a layer from its key's template the first time the
// key is shown, keeps three stacks (Bottom, Middle, Top) that set drawing order and depth, hands the
// back key to the current Bottom layer, and keeps a hidden layer deactivated in a per-key cache for
// its next showing (or destroys it when the layer says so). One per scene.
class UICanvasController : public ks::Behaviour {
public:
    using Position = AbsUICanvas::Position;

    // The scene's layer manager, or null when the scene has none.
    static UICanvasController* Instance;

    ks::Ref<UICanvasLoading> layerLoading;
    // Shown when the controller starts; copied from the data manager's next first layer.
    UICanvasKey firstLayer = UICanvasKey::NONE;
    int deepOrder = 5;
    int deepPlaneDistance = 100;
    std::array<int, 3> deepOrderStarts{0, 60, 120};
    std::array<int, 3> planeDistanceStarts{1800, 1200, 600};
    // Made in advance and cached when the controller starts.
    std::vector<UICanvasKey> readyLayers;
    DataUICanvas data;
    DataManager* dataGlobal = nullptr;
    // Hidden layers ready for reuse, oldest first.
    std::map<UICanvasKey, std::vector<AbsUICanvas*>> layerCachesDict;
    // The three stacks; index 0 is the lowest layer, the last is the current one.
    std::array<std::vector<AbsUICanvas*>, 3> layersDict;
    // When the application was last paused.
    std::chrono::system_clock::time_point timePause{};

    // Every key ShowLayer(key) was asked for, oldest first (kept for the level's checks and logs).
    std::vector<UICanvasKey> shownLayers;
    UICanvasKey GetLastShownLayer() const {
        return shownLayers.empty() ? UICanvasKey::NONE : shownLayers.back();
    }

    // Creates (or takes from the cache) and pushes the layer of `key`; null when the key has no
    // template. `templateName` replaces the key's own template when given.
    AbsUICanvas* ShowLayer(UICanvasKey key, const std::string& templateName = "");
    // Pushes a created layer on its stack; null for null.
    AbsUICanvas* ShowLayer(AbsUICanvas* layer);
    // Takes the key's layer from the cache or makes it, gives it its name, order and depth and runs
    // StartLayer (when new) and ShowLayer. Not yet on its stack. Null when there is no template.
    AbsUICanvas* CreateLayer(UICanvasKey key, const std::string& templateName = "");
    void HideLayer(UICanvasKey key);
    // Takes a layer off its stack and closes it (nothing when it is not on its stack).
    void HideLayer(AbsUICanvas* layer);
    // Keeps a hidden layer deactivated for reuse, or destroys it when allowDestroy.
    void CacheLayer(AbsUICanvas* layer);

    // The message popups. The texts, type and action are the popup's own from the moment it shows.
    AbsUICanvas* ShowPopUpOption(const std::string& tittle, const std::string& content,
                                 std::function<void()> OnTrue);
    AbsUICanvas* ShowPopUpWarning(const std::string& tittle, const std::string& content);
    AbsUICanvas* ShowCratePopUp(const std::string& tittle, const std::string& content,
                                std::function<void()> OnTrue);

    // The first shown layer of a key (or class), searching Bottom, Middle, Top, each from index 0.
    AbsUICanvas* GetLayer(UICanvasKey key) const;
    template <class T>
    T* GetLayer() const {
        for (const auto& stack : layersDict)
            for (AbsUICanvas* layer : stack)
                if (auto* t = dynamic_cast<T*>(layer)) return t;
        return nullptr;
    }
    AbsUICanvas* GetCurrentLayer(Position position) const;
    bool IsCurrentLayer(UICanvasKey key) const;
    bool IsLayerExisted(UICanvasKey key) const;
    // True when the cache has a list for the key, even an empty one.
    bool IsCachedLayer(UICanvasKey key) const { return layerCachesDict.count(key) > 0; }
    void CloseAllPopupBottom();
    // Destroys every cached layer marked isGameLayer.
    void RemoveLayerGame();
    // Runs RemoveLayerGame once `layer` is gone or inactive.
    void WaitRemoveLayerGame(AbsUICanvas* layer);
    // Keeps only the lowest Bottom layer and shows it again; everything else is hidden.
    void GotoLogin();
    // Hides every Middle and Top layer.
    void BackToLogin();

    void ShowLoading(bool autoHide = true);
    void HideLoading();
    bool IsLayerLoadingActive() const;

    // The three stacks as key names, lowest first: {"Bottom": [...], "Middle": [...], "Top": [...]}.
    nlohmann::json DumpStacks() const;

    // The member name of a key ("END_GAME"); "NONE" for a value that is not a member.
    static std::string_view GetKeyName(UICanvasKey key);

    // A layer deactivated in the middle of its close: cached at the end of this frame.
    void CacheLayerLater(AbsUICanvas* layer);
    // A layer being destroyed leaves every stack and cache.
    void ForgetLayer(AbsUICanvas* layer);

    UICanvasController();
    ~UICanvasController() override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<AbsUICanvas*>& StackOf(const AbsUICanvas& layer) {
        return layersDict[static_cast<size_t>(layer.position)];
    }
    AbsUICanvas* Instantiate(UICanvasKey key, const std::string& templateName);
    void HideOutsideStack(AbsUICanvas* layer);
    void DestroyLayerObject(AbsUICanvas* layer);
    ks::Routine I_WaitRemoveLayerGame(ks::Ref<AbsUICanvas> layer);

    std::unique_ptr<ks::BackKeyRouter> backKey_;
    std::vector<ks::Ref<AbsUICanvas>> cacheLater_;
};
