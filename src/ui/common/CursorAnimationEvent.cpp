/*
 * Passes a clip event on to the tutorial layer. Awake settles the target, first among the parents,
 * then from the canvas controller's TUTORIAL layer, and hooks the event.
 */
#include "ui/common/CursorAnimationEvent.h"

#include "platform/anim/ClipAnimator.h"
#include "platform/core/GameObject.h"
#include "ui/layers/UICanvasController.h"

void CursorAnimationEvent::Awake() {
    if (!tutoUI) tutoUI = gameObject().GetComponentInParent<AbsUICanvas>();
    if (!tutoUI && UICanvasController::Instance)
        tutoUI = UICanvasController::Instance->GetLayer(UICanvasKey::TUTORIAL);
    if (auto* animator = gameObject().GetComponent<ks::ClipAnimator>())
        animator->SetEventHandler("OnEventAnimation", [this](const ks::ClipEvent&) { OnEventAnimation(); });
}

void CursorAnimationEvent::OnEventAnimation() {
    // A layer that doesn't implement TutorialTouchTarget is skipped, since the cast gives null.
    if (auto* tutorial = dynamic_cast<TutorialTouchTarget*>(tutoUI.Get())) tutorial->OnTouchTutorial();
}
