#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ks {
class Transform;
}

// A reward shown as an icon, an amount and a first-time mark. It sits on the data resource's
// reward-element template (a named part) and fills the template's Icon, Amount and FirstTime
// children; the end screen and the online bonus show rewards with it.
class UI_ItemElement : public ks::Behaviour {
public:
    // The name of the part that puts this component on the reward-element template.
    static constexpr const char* kPartName = "ui.item-element";

    // Shows `icon`, `text` and the first-time mark when `isFirstTime`. Missing children are skipped.
    void SetUpData(const std::string& icon, const std::string& text, bool isFirstTime);
    // Hangs the element under `parent` (a list that lays its children out).
    void SetParent(ks::Transform& parent);

    // The amount text as shown ("x30"), empty when the element has no Amount child.
    std::string GetAmountText() const;
    bool IsFirstTimeShown() const;
};
