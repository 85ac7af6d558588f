#pragma once
#include "platform/ui/LayoutGroup.h"

namespace ks {

// Children in cells of one size, filled row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    // Flexible fits as many columns as the width allows; the fixed kinds use constraintCount.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns for `count` children in a group `width` wide.
    int ColumnCount(int count, float width) const;
    Vec2 CalculatePreferred(const std::vector<RectTransform*>& children) const override;
    void Arrange(Vec2 size, const std::vector<RectTransform*>& children) const override;

private:
    // The width last arranged in, which a flexible grid needs to know its rows.
    mutable float lastWidth_ = 0;
};

}  // namespace ks
