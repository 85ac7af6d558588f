#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AbsUICanvas;

// What the tutorial layer offers its animated hand: the touch the hand mimes.
class TutorialTouchTarget {
public:
    virtual ~TutorialTouchTarget() = default;
    virtual void OnTouchTutorial() = 0;
};

// The bridge that lets the tutorial's hand animation press the tutorial's button: the clip's event
// "OnEventAnimation" calls the tutorial layer's touch handler.
class CursorAnimationEvent : public ks::Behaviour {
public:
    // The tutorial layer, found when the bridge wakes.
    ks::Ref<AbsUICanvas> tutoUI;

    // Calls the tutorial's touch handler (nothing without a tutorial layer).
    void OnEventAnimation();

    void Awake() override;
};
