#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/layers/UICanvasKey.h"

namespace ks {
class Canvas;
class ClipAnimator;
class GameObject;
class OpacityGroup;
class UiInputReceiver;
}  // namespace ks

class UICanvasController;
class UIChildCanvas;

// The base of every screen and popup. The layer manager creates a layer from its key's template,
// pushes it on one of three stacks and calls the hooks below in a fixed order:
//   create: InitLayer -> (order, distance) -> StartLayer (first time only) -> ShowLayer
//   push:   DisableLayer on the layer beneath -> EnableLayer -> open animation
//   hide:   ReloadLayer / EnableLayer on the layer beneath -> BeforeHideLayer -> close animation ->
//           HideLayer -> cached (inactive) or destroyed
// Every close ends in OnLayerCloseDone, also when the layer has no animation controller or is
// deactivated or destroyed before its closing clip ends, so a closed layer never stays drawn.
class AbsUICanvas : public ks::Behaviour {
public:
    enum class Position { Bottom = 0, Middle = 1, Top = 2 };
    enum class AnimType { None = 0, Popup = 1 };
    enum class AnimKey { OpenPopup = 0, ClosePopup = 1 };

    // The content root: scaled, moved and faded by the layer's animations.
    ks::Ref<ks::GameObject> gContentAll;
    AnimType layerAnimType = AnimType::None;
    // Destroy the layer when hidden instead of caching it.
    bool allowDestroy = false;
    // The layer belongs to a level; its cached copies go with RemoveLayerGame.
    bool isGameLayer = false;
    // Kept with the layer; nothing reads it.
    bool lockCanvasScale = false;
    // When shown, deactivate the layer directly beneath it.
    bool hideBehindLayers = false;
    Position position = Position::Bottom;
    std::vector<ks::Ref<UIChildCanvas>> childOrders;
    ks::Ref<ks::ClipAnimator> anim;
    ks::Ref<ks::Canvas> canvas;
    ks::Ref<ks::UiInputReceiver> inputReceiver;
    int layerIndex = 0;
    UICanvasKey layerKey = UICanvasKey::NONE;
    bool isAllowBack = true;
    bool isLayerAnimOpenDone = false;
    // Depth of the layer behind the camera; deeper stacks draw further back.
    int planeDistance = 0;

    // The fallback that finishes an opening clip that never reached its end (real seconds).
    static constexpr float kOpenFallbackSeconds = 0.5f;

    virtual void StartLayer();
    virtual void FirstLoadLayer() {}
    virtual void ShowLayer() {}
    virtual void EnableLayer();
    virtual void ReloadLayer() {}
    virtual void UpdateLayer() {}
    virtual void BeforeHideLayer() {}
    virtual void DisableLayer();
    virtual void HideLayer() {}
    virtual void DestroyLayer() {}
    // Closes the layer as its close button does: no more input, hidden by the manager, touch sound.
    virtual void Close();
    // The back key: Close when isAllowBack, nothing otherwise.
    virtual void ProcessBackButton();
    // End of the opening clip: the content root back at rest.
    virtual void OnLayerOpenDone();
    // End of the closing clip: HideLayer, then cached or destroyed.
    virtual void OnLayerCloseDone();

    // Sets the key, forgets the open state and takes the canvas, animator and input receiver.
    void InitLayer(UICanvasKey key);
    void SetLayerIndex(int index) { layerIndex = index; }
    // Sets the canvas order and the order of every child canvas after it.
    void SetSortOrder(int order);
    int GetSortOrder() const;
    // The content root back at its place.
    void ResetPosition();
    // The content root at rest: scale 1, position zero, opacity 1.
    void ResetAfterAnim();
    void PlayAnimation(AnimKey key);
    // True between the start of a close and its end.
    bool IsClosing() const { return closing_; }

    // The manager that shows this layer (set when it is created).
    ks::Ref<UICanvasController> controller;

    void Update() override { UpdateLayer(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UICanvasController;
    ks::Routine I_OpenFallback();
    void BeginClose() { closing_ = true; }
    float GetContentAlpha() const;
    void SetContentAlpha(float alpha);

    bool closing_ = false;
    ks::RoutineId openFallback_ = 0;
};
