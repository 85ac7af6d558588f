#pragma once
#include "platform/ui/LayoutGroup.h"

namespace ks {

// Children in one row (horizontal) or one column (vertical), first child at the left / top.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

    // Gap between neighbouring children.
    float spacing = 0;
    // The group sets the children's width / height to their preferred size (or to a full share of
    // the room when force-expanded); otherwise their own size stands.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Spare room is shared out to the children along that axis.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    bool vertical() const { return vertical_; }
    Vec2 CalculatePreferred(const std::vector<RectTransform*>& children) const override;
    void Arrange(Vec2 size, const std::vector<RectTransform*>& children) const override;

private:
    float MainSize(RectTransform& child) const;
    float CrossSize(RectTransform& child, float room) const;
    bool vertical_;
};

// A row of children.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// A column of children.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace ks
