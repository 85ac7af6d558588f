/*
 * Lays children out in equal cells, row by row. ColumnCount settles the columns for both methods.
 * Arrange stores the width it is given, and CalculatePreferred, which receives none, reads that
 * stored width, so a flexible grid's preferred size follows the latest Arrange.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ks {

int GridLayoutGroup::ColumnCount(int count, float width) const {
    if (count <= 0) return 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return fixed;
    // Rounds up so that no child is left over: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount) return (count + fixed - 1) / fixed;
    // A row has one gap fewer than cells, so one gap is added to the room: width 320, cell 100 and
    // spacing 10 without padding give 330 / 110 = 3 columns.
    const float room = width - padding.left - padding.right + spacing.x;
    const float step = cellSize.x + spacing.x;
    // The small addition keeps float rounding from flooring an exact fit down by one column.
    const int fit = step > 0 ? static_cast<int>(std::floor(room / step + 1e-4f)) : count;
    return std::clamp(fit, 1, count);
}

Vec2 GridLayoutGroup::CalculatePreferred(const std::vector<RectTransform*>& children) const {
    const int n = static_cast<int>(children.size());
    const int cols = ColumnCount(n, lastWidth_);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.left + padding.right;
    const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
    return {w, h};
}

void GridLayoutGroup::Arrange(Vec2 size, const std::vector<RectTransform*>& children) const {
    lastWidth_ = size.x;
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int cols = ColumnCount(n, size.x);
    const int rows = (n + cols - 1) / cols;
    const float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vec2 align = AlignmentFraction();
    // Without the clamp, content larger than the group would be shifted out past the left or top
    // padding.
    const float x0 = padding.left + std::max(0.0f, size.x - padding.left - padding.right - usedW) * align.x;
    const float y0 = padding.top + std::max(0.0f, size.y - padding.top - padding.bottom - usedH) * align.y;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        SetChildRect(*children[i], {x0 + c * (cellSize.x + spacing.x), y0 + r * (cellSize.y + spacing.y)},
                     cellSize);
    }
}

}  // namespace ks
