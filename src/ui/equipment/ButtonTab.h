#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace ks

// A small tab button: an index, a chosen and an unchosen look, and an action on tap. The chosen
// tab is wider and taller, and its highlight child (if any) is scaled up.
class ButtonTab : public ks::Behaviour {
public:
    static constexpr float normalPreferWidth = 120.0f;
    static constexpr float highlightPreferWidth = 150.0f;
    static constexpr float normalHeight = 50.0f;
    static constexpr float highlightHeight = 60.0f;

    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::Image> imgButton;
    ks::Ref<ks::GameObject> objChildHighLight;
    // The rectangle that takes the preferred width (the button's own when not set).
    ks::Ref<ks::RectTransform> layoutElement;
    std::string sprTabItemBechoose = "ui/tab_on";
    std::string sprTabItemBeUnchoose = "ui/tab_off";
    float scaleValueNormal = 1.0f;
    float scaleValueHighLight = 1.1f;
    // Scales the four sizes above (the screens draw tabs larger than the base sizes).
    float sizeScale = 1.0f;
    int index = 0;
    std::function<void()> actionOnClick;

    // Takes the button, image and rectangle of its object when not set, and makes a tap run
    // `action` (replacing the one it had).
    void Init(std::function<void()> action);
    // The chosen or unchosen look.
    void SetBeChoosed(bool isBeChoosed);
    bool IsBeChoosed() const { return chosen_; }

private:
    bool bound_ = false;
    bool chosen_ = false;
};
