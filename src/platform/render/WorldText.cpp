#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace ks {

void WorldText::CollectCommands(const RenderContext& ctx) {
    if (text.empty() || color.a <= 0.0f) return;
    const Vec2 p = transform().position();
    const float size = fontSize * std::fabs(transform().lossyScale().y);
    if (size <= 0.0f) return;
    // Text width is unknown until the font measures it; a generous margin keeps edge text from culling.
    const float margin = size * static_cast<float>(text.size());
    if (!ctx.visible.Expanded(margin).Contains(p)) return;
    PushWorld(ctx, p, TextCommand{text, p, size, color, alignment, bold});
}

}  // namespace ks
