#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class Image;
}  // namespace ks

// An item picture that can be shown and hidden.
class ButtonItemElementBase : public ks::Behaviour {
public:
    ks::Ref<ks::Image> imgItem;

    // Shows this sprite (kept inside the element's box, its proportions kept).
    virtual void SetImageItem(const std::string& imageItem);
    void SetActiveState(bool isActive);
    bool IsActive() const;
};

// An item picture that runs one action when tapped.
class ButtonItemElement : public ButtonItemElementBase {
public:
    ks::Ref<ks::Button> btnOnClick;
    std::function<void()> actionOnClick;

    // Makes a tap run `inputAction` (replacing the previous one; none: taps do nothing).
    virtual void Init(std::function<void()> inputAction);

private:
    bool bound_ = false;
};
