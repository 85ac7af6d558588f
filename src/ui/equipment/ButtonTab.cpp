#include "ui/equipment/ButtonTab.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonTab::Init(int tabIndex, std::function<void(int)> onClick) {
    index = tabIndex;
    onClick_ = std::move(onClick);
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    btnOnClick->onClick.AddListener([this] {
        if (onClick_) onClick_(index);
    });
}

void ButtonTab::SetBeChoosed(bool chosen) {
    isChoosed = chosen;
    if (imgBG) imgBG->SetSprite(chosen ? sprChoosed : sprNotChoosed);
    if (txtName)
        txtName->color = chosen ? ks::Color::FromBytes(255, 244, 214) : ks::Color::FromBytes(190, 196, 210);
}
