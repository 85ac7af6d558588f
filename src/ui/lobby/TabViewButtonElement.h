#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TabViewController;
namespace ks {
class Button;
class Image;
class OpacityGroup;
class RectTransform;
class Tween;
}  // namespace ks

// One button of the lobby's tab bar: narrow while another tab is chosen, half as wide again (and
// see-through, the cursor showing over it) while its own tab is.
class TabViewButtonElement : public ks::Behaviour {
public:
    ks::Ref<ks::Button> btnClicker;
    ks::Ref<ks::Image> imgIcon;
    ks::Ref<ks::Image> imgBG;
    ks::Ref<ks::RectTransform> transIcon;
    ks::Ref<ks::RectTransform> recTransform;
    ks::Ref<ks::OpacityGroup> canvasGroup;
    bool isInit = false;
    int index = 0;
    static float defaultWidthValue;
    float choosedWidthValue = 0.0f;
    bool isBeChoosed = false;
    TabViewController* tabVewController = nullptr;

    // Seconds the width change takes.
    static constexpr float kResizeSeconds = 0.1f;

    // Takes its place in the bar: the index, the icon, the default width, and a tap that swipes
    // to its page.
    void InitConstant(int index, const std::string& sprIcon, TabViewController* controller);
    void OnBeChoose();
    void OnBeUnChoose();
    static void SetDefaultWidth(float width) { defaultWidthValue = width; }
    static void ResetStatics() { defaultWidthValue = 131.0f; }

private:
    void ResizeTo(float width);
    std::shared_ptr<ks::Tween> resize_;
};
