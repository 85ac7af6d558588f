#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {

enum class AttachmentType { Rect, Circle, Polygon, Region };

// What a slot shows: a coloured shape or a named sprite region, placed in its bone's space. A plain
// value, so a skin can copy one and change, say, the region it draws (a gun sprite for the hand).
struct Attachment {
    AttachmentType type = AttachmentType::Rect;
    std::string name;       // key under which skins store it ("gun", "body"...)
    std::string region;     // sprite region name, for Region attachments
    Vec2 offset;            // centre in bone space (rect, circle, region)
    float rotation = 0.0f;  // degrees, in bone space (rect, region)
    float width = 0.0f;     // rect and region size in skeleton units
    float height = 0.0f;
    float radius = 0.0f;       // circle
    int segments = 16;         // circle outline points
    std::vector<Vec2> points;  // polygon, bone space, counter-clockwise
    Color color = Color::White();
};

}  // namespace ks
