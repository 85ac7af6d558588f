#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerReceiver.h"
#include "platform/ui/UiPointerHandler.h"

namespace ks {

class Component;
class GameObject;
class UISystem;

// The interface's pointer receiver: takes a press when it lands on a shown element that takes
// input (anything else falls through to the world), then drives that element's handlers.
class UiPointerRouter final : public PointerReceiver {
public:
    explicit UiPointerRouter(UISystem& system) : system_(system) {}

    bool AcceptsPointer(Vec2 screen) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // The element the current gesture went down on (null outside a gesture or once destroyed).
    GameObject* GetPressedObject() const { return hit_.Get(); }

private:
    struct Handle {
        Ref<Component> component;
        UiPointerHandler* handler = nullptr;
        UiPointerHandler* Get() const { return component ? handler : nullptr; }
    };
    Handle FindHandler(bool press, Vec2 dragDelta) const;
    UiPointerEvent Convert(const PointerEvent& e) const;

    UISystem& system_;
    Ref<GameObject> hit_;
    float ppu_ = 1.0f;
    float screenHeight_ = 0.0f;
    Handle press_;
    Handle drag_;
};

}  // namespace ks
