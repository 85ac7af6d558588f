/*
 * Reads custom properties into a typed map, with the type string of each entry choosing how its
 * value is read. Colours go through the same parser that other readers can call directly. An
 * unknown type or malformed colour fails on the field that holds it.
 */
#include "platform/tilemap/TiledProperties.h"

#include <cctype>

namespace ks {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

PropertyValue ReadValue(const JsonField& value, std::string_view type) {
    if (type == "string") return PropertyValue::String(value.String());
    if (type == "int") return PropertyValue::Int(value.Int());
    if (type == "float") return PropertyValue::Float(value.Float());
    if (type == "bool") return PropertyValue::Bool(value.Bool());
    if (type == "color") return PropertyValue::MakeColor(TiledProperties::ParseColor(value));
    if (type == "file") return PropertyValue::File(value.String());
    if (type == "object") return PropertyValue::Object(value.Int());
    value.Fail("unsupported property type '" + std::string(type) + "'");
}

}  // namespace

Color TiledProperties::ParseColor(const JsonField& field) {
    std::string text = field.String();
    if (text.empty()) return Color::Clear();
    bool shapeOk = text[0] == '#' && (text.size() == 7 || text.size() == 9);
    int bytes[4] = {255, 0, 0, 0};  // a, r, g, b
    // The short form starts at slot 1 and leaves alpha at 255: "#FF8000" gives 255, 255, 128, 0 in
    // a, r, g, b order.
    int first = text.size() == 9 ? 0 : 1;
    for (int i = first; shapeOk && i < 4; ++i) {
        std::size_t at = 1 + static_cast<std::size_t>(i - first) * 2;
        int hi = HexDigit(text[at]), lo = HexDigit(text[at + 1]);
        // A bad digit ends the loop through shapeOk; the value stored below is then never used,
        // because the failure comes before the colour is built.
        if (hi < 0 || lo < 0) shapeOk = false;
        bytes[i] = hi * 16 + lo;
    }
    if (!shapeOk) field.Fail("bad colour '" + text + "' (expected #AARRGGBB or #RRGGBB)");
    return Color::FromBytes(static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
                            static_cast<uint8_t>(bytes[3]), static_cast<uint8_t>(bytes[0]));
}

PropertyMap TiledProperties::Read(const JsonField& owner) {
    PropertyMap map;
    std::optional<JsonField> list = owner.Find("properties");
    if (!list) return map;
    for (std::size_t i = 0, n = list->ArraySize(); i < n; ++i) {
        JsonField entry = list->At(i);
        std::string name = entry.Get("name").String();
        if (name.empty()) entry.Get("name").Fail("empty property name");
        // The editor leaves the type out of plain string properties in some versions.
        std::string type = entry.StringOr("type", "string");
        map.Set(std::move(name), ReadValue(entry.Get("value"), type));
    }
    return map;
}

}  // namespace ks
