#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Color.h"

namespace ks {

// The kinds of custom property a level designer can give a map, layer, tile or object.
enum class PropertyType { String, Int, Float, Bool, Color, File, Object };

// One custom property value. File values are paths as written in the map; Object values are the id
// of another object of the same map.
struct PropertyValue {
    PropertyType type = PropertyType::String;
    std::variant<std::string, int, float, bool, Color> value;

    static PropertyValue String(std::string v) { return {PropertyType::String, std::move(v)}; }
    static PropertyValue Int(int v) { return {PropertyType::Int, v}; }
    static PropertyValue Float(float v) { return {PropertyType::Float, v}; }
    static PropertyValue Bool(bool v) { return {PropertyType::Bool, v}; }
    static PropertyValue MakeColor(ks::Color v) { return {PropertyType::Color, v}; }
    static PropertyValue File(std::string v) { return {PropertyType::File, std::move(v)}; }
    static PropertyValue Object(int id) { return {PropertyType::Object, id}; }
};

// Custom properties by name. Getters return the fallback when the property is missing or of a
// kind that does not fit, so game code reading authored values never fails on a bad one; the
// content validator is what reports such values.
class PropertyMap {
public:
    // Sets or replaces a property.
    void Set(std::string name, PropertyValue value);
    // True when a property of this name exists (of any kind).
    bool Has(std::string_view name) const;
    // The property, or null when there is none.
    const PropertyValue* Find(std::string_view name) const;

    // An Int or Object property; else the fallback.
    int GetInt(std::string_view name, int fallback = 0) const;
    // A Float or Int property; else the fallback.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    // A Bool property; else the fallback.
    bool GetBool(std::string_view name, bool fallback = false) const;
    // A String or File property; else the fallback.
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    // A Color property; else the fallback.
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;

    // Number of properties.
    std::size_t Size() const { return values_.size(); }
    // All properties, ordered by name.
    const std::map<std::string, PropertyValue, std::less<>>& All() const { return values_; }

private:
    std::map<std::string, PropertyValue, std::less<>> values_;
};

}  // namespace ks
