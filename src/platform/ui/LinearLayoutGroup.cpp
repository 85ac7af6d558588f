/*
 * Places children in a line, with one algorithm for rows and columns: `vertical_` decides which
 * coordinate is the main axis and which the cross axis. CalculatePreferred adds up the main sizes
 * and takes the largest cross size. Arrange measures the main sizes again the same way, shares out
 * or aligns the spare room, and moves a pen from child to child. Both read the children's
 * layoutPreferred, which must be current by then.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace ks {
namespace {

float Axis(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

float LinearLayoutGroup::MainSize(RectTransform& child) const {
    const bool control = vertical_ ? childControlHeight : childControlWidth;
    return Axis(control ? child.layoutPreferred() : child.GetSize(), vertical_);
}

float LinearLayoutGroup::CrossSize(RectTransform& child, float room) const {
    const bool control = vertical_ ? childControlWidth : childControlHeight;
    const bool expand = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    // Force-expand has no effect across the line unless the group controls that size.
    if (!control) return Axis(child.GetSize(), !vertical_);
    return expand ? room : Axis(child.layoutPreferred(), !vertical_);
}

Vec2 LinearLayoutGroup::CalculatePreferred(const std::vector<RectTransform*>& children) const {
    float main = 0, cross = 0;
    for (RectTransform* c : children) {
        main += MainSize(*c);
        const bool control = vertical_ ? childControlWidth : childControlHeight;
        // CrossSize is not used here because the room is not known yet, so force-expand does not
        // affect the preferred size.
        cross = std::max(cross, Axis(control ? c->layoutPreferred() : c->GetSize(), !vertical_));
    }
    // The check matters because size() is unsigned and 0 - 1 would wrap to a huge count.
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    const float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    const float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void LinearLayoutGroup::Arrange(Vec2 size, const std::vector<RectTransform*>& children) const {
    if (children.empty()) return;
    const float roomMain =
        vertical_ ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
    const float roomCross =
        vertical_ ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool control = vertical_ ? childControlHeight : childControlWidth;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) total += MainSize(*c);
    // Children that need more than the room are not shrunk; they run on past the end.
    const float spare = std::max(0.0f, roomMain - total);
    // Two children of 80 with spacing 20 in a room of 300 total 180, so 120 is spare and each slot
    // grows by 60 to 140.
    const float extra = expand ? spare / static_cast<float>(children.size()) : 0.0f;
    const Vec2 align = AlignmentFraction();
    const float alignMain = vertical_ ? align.y : align.x, alignCross = vertical_ ? align.x : align.y;
    // When expanding, the spare room is already inside the slots, so adding it here would count it
    // twice.
    float pen = (vertical_ ? padding.top : padding.left) + (expand ? 0.0f : spare * alignMain);
    for (RectTransform* c : children) {
        const float base = MainSize(*c);
        const float slot = base + extra;
        const float main = control ? slot : base;
        const float cross = CrossSize(*c, roomCross);
        // A child whose size is not controlled keeps it and is aligned within its wider slot.
        const float inSlot = pen + (slot - main) * alignMain;
        const float crossAt = (vertical_ ? padding.left : padding.top) + (roomCross - cross) * alignCross;
        if (vertical_)
            SetChildRect(*c, {crossAt, inSlot}, {cross, main});
        else
            SetChildRect(*c, {inSlot, crossAt}, {main, cross});
        pen += slot + spacing;
    }
}

}  // namespace ks
