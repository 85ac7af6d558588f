#pragma once
#include <string_view>

#include "platform/core/Color.h"
#include "platform/tilemap/JsonField.h"
#include "platform/tilemap/PropertyMap.h"

namespace ks {

// Reading of the editor's custom properties and colours; failures throw ContentError naming the field.
class TiledProperties {
public:
    // The "properties" array of a map, layer, tile or object (empty when it has none).
    static PropertyMap Read(const JsonField& owner);
    // A colour written as "#AARRGGBB" or "#RRGGBB"; "" (an unset colour) reads as clear.
    static Color ParseColor(const JsonField& field);
};

}  // namespace ks
