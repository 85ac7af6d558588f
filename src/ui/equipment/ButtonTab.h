#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class Image;
class Text;
}  // namespace ks

// One tab of a row of section tabs: a button that reports its index when tapped and shows whether
// its section is the chosen one.
class ButtonTab : public ks::Behaviour {
public:
    int index = 0;
    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::Image> imgBG;
    ks::Ref<ks::Text> txtName;
    std::string sprChoosed = "ui/tab_on";
    std::string sprNotChoosed = "ui/tab_off";
    bool isChoosed = false;

    // Remembers the index and calls `onClick(index)` on every tap (one binding, however often
    // Init runs).
    void Init(int tabIndex, std::function<void(int)> onClick);
    // The chosen look, or the plain one.
    void SetBeChoosed(bool chosen);

private:
    std::function<void(int)> onClick_;
    bool bound_ = false;
};
